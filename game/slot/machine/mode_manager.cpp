/*
 * Holds the ladder of bets and the player's place on it. ModeSetter builds the ladder from the
 * village, the configuration and the accelerator; ModeChecker finds how far the balance opens it.
 * A press or a delayed ModeProcess goes through SetModeCount to Choose, which sets the bet and
 * tells onBetChanged.
 */
#include "game/slot/machine/mode_manager.h"

#include "game/core/config/game_config.h"
#include "game/core/texts.h"
#include "game/slot/machine/machine_manager.h"
#include "game/slot/panels/main_pages.h"

namespace game {
namespace {

constexpr int firstConfiguredVillage = 4;
constexpr const char* defaultBets = "1-2-3-5-10-20-50-100-250-1000-2500-5000-15000-45000-85000-195000-330000";
constexpr const char* defaultLevels =
    "5-10-20-50-100-300-900-1500-2000-4000-8000-10000-20000-40000-150000-950000-9500000";

std::vector<int> ReadList(const std::string& stored, const char* fallback) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(IsBlank(stored) ? fallback : TrimEnd(stored), "-")) {
        numbers.push_back(MireUtility::StrToInt(piece));
    }
    return numbers;
}

}  // namespace

ModeManager::ModeManager(slotManager& hub)
    : Manager(hub, "ModeManager"),
      modeButton(In(Get<MainPages>().slotPanel), "modeButton", [this] { SetModeCount(); }) {
    modeText.Set("1");
}

void ModeManager::OnStart() {
    ModeSetter();
    ModeChecker();
}

void ModeManager::SetEnabled(bool enabled) {
    modeButton.SetEnabled(enabled);
    if (!enabled) steppingBack.Cancel();
}

void ModeManager::ModeSetter() {
    const bool configured = Save().VillageNumber >= firstConfiguredVillage;
    // The accelerator works on the configured ladder alone; below village 4 the built-in bets stay
    // as they are.
    ladder = configured ? ModeConfigSetup() : BetLadder{{1, 2, 3, 5, 10}, {5, 20, 50, 150, 500, 1500}};
}

void ModeManager::VillageOneActive() {
    // The levels may stay longer than the bets, since MaxMode stops at the last bet, here index 2.
    // Another ModeSetter would undo the narrowing.
    ladder.modeState = {1, 2, 3};
}

void ModeManager::Accelerate(BetAcceleration acceleration) {
    accelerator = std::move(acceleration);
    ModeSetter();
    if (accelerator.tier == 0) return Choose(0);
    Log(" Accelerator Mode Set , Index : {}", accelerator.tier);
}

std::vector<int> ModeManager::PlainBets() const {
    return ReadList(SlotConfig::Read(Prefs()).festivalBets, defaultBets);
}

void ModeManager::ModeChecker() {
    if (Save().VillageNumber == 0) return;
    // Set before the early return, because SetModeCount needs the current limit even when nothing
    // is announced.
    maxMode = ladder.MaxMode(slManager.Elixir());
    // The first finding is the state in which the scene began, and no news.
    if (lastMode >= maxMode || ++firstOpenModeHelp < 2) return;
    lastMode = maxMode;
    modeNotifText.Set(Localize().Format("betOpened", MireUtility::DigitNumber(ladder.modeState.at(lastMode))));
    modeNotif.Flash(4s);
}

void ModeManager::ModeProcess() {
    Log("Call Mode Process");
    // Each call restarts the wait, and the balance is read when it ends, so a refill within 0.8 s
    // keeps the bet.
    steppingBack.Cancel();
    steppingBack = After(0.8s, [this] {
        if (modeCounter > slManager.Elixir()) SetModeCount();
    });
}

void ModeManager::SetModeCount() {
    Get<MachineManager>().RedrawCadence();
    if (Save().VillageNumber == 0) return popUpMessage.Show();
    ModeChecker();
    // At or above the limit the bet wraps to the first: on the built-in ladder, bet 10 with 4
    // elixir left has limit 0 and returns to 1.
    Choose(modePhase < maxMode ? modePhase + 1 : 0);
    modeMessage.Play("×" + modeText.Text());
}

void ModeManager::Choose(int phase) {
    modePhase = phase;
    // A misread ladder must not make spins free.
    modeCounter = std::max(ladder.modeState.at(phase), 1);
    modeText.Set(MireUtility::DigitNumber(modeCounter));
    // Called last, so that a listener reading Bet() gets the new value.
    if (onBetChanged) onBetChanged();
}

BetLadder ModeManager::ModeConfigSetup() const {
    BetLadder configured{PlainBets(), ReadList(SlotConfig::Read(Prefs()).festivalLevels, defaultLevels)};
    // Only the bets are raised. The unlock levels stay, so a balance opens the same index as
    // without the accelerator.
    for (int& bet : configured.modeState) bet = accelerator.Raise(bet);
    return configured;
}

}  // namespace game
