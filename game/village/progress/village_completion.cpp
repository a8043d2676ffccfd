/*
 * Carries a finished village over to the next one, with the saved numbers VillageNumber and
 * VillageNumberGift as its memory across restarts. CompletPopActive runs the sequence and waits on
 * its dialog, while NextVillage, called by that dialog, makes the step. The step itself makes a
 * reward owed, which CheckVillageGift then shows and cvRewardGet pays. OnStart reads the same
 * saved state and enters the sequence where it was left.
 */
#include "game/village/progress/village_completion.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"
#include "game/slot/wallet/wallets.h"
#include "game/village/map/map_manager.h"
#include "game/village/progress/star_total_process.h"
#include "game/village/progress/unlock_ladder.h"
#include "game/village/village_manager.h"

namespace game {
namespace {

/// In thousands.
constexpr int64_t cvrewardCoinValue = 150;
constexpr int64_t coinsPerVillage = 350;
constexpr int64_t cvrewardElixirValue = 22;
constexpr int64_t elixirPerVillage = 3;
constexpr int liveliestBurst = 250;

}  // namespace

void VillageCompletion::VillageCompleteCheck() {
    // The buildings stay complete until NextVillage clears them, so without the second test
    // another check during the celebration would start a second one.
    if (!Complete() || celebrating.Running()) return;
    Log(" village complete {}", Save().VillageNumber);
    Analytics().DesignEvent("Build_Complete");
    celebrating = Start(CompletPopActive(1.72s));
    Get<UnlockLadder>().ReportProgression(Save().VillageNumber);
}

void VillageCompletion::OnStart() {
    if (Complete()) {
        celebrating = Start(Resume());
    } else if (RewardOwed()) {
        Get<ActivePanelManager>().AddPanel([this] { Start(CheckVillageGift()); });
    }
}

bool VillageCompletion::Complete() const {
    return BuildingsOf(Save()) == FinishedBuildings();
}

// Village number 1 gives (150 + 350) * 1000 = 500,000 coins. The number is the one after the step,
// as the reward is owed only then.
int64_t VillageCompletion::RewardCoins() const {
    return (cvrewardCoinValue + Save().VillageNumber * coinsPerVillage) * 1000;
}

int64_t VillageCompletion::RewardElixir() const {
    return cvrewardElixirValue + Save().VillageNumber * elixirPerVillage;
}

engine::Task<> VillageCompletion::Resume() {
    const auto busy = Get<MainPages>().Hold();
    // The features that the ladder starts need the time.
    if (auto& clock = Get<ServerClock>(); !clock.HasReading()) co_await clock.FirstReading();
    // An owed reward must be collected before the celebration. NextVillage would raise the number
    // first, and cvRewardGet would then settle both villages with a single payment.
    co_await CheckVillageGift();
    co_await CompletPopActive(0.7s);
}

engine::Task<> VillageCompletion::CompletPopActive(engine::Duration delay) {
    const auto busy = Get<MainPages>().Hold();
    auto& village = Get<villageManager>();
    // NextVillage raises the saved number while this task waits for the panel, so the map's
    // animation needs this earlier copy.
    const int completed = Save().VillageNumber;
    Get<UnlockLadder>().Climb(completed);
    Get<MainPages>().MoveALlPanel(Page::Village);
    co_await engine::RealTime(delay);

    completedIcon.Set(village.Art() ? village.Art()->icon : "icon/map");
    // Players count villages from one: number 0 is shown as 1. The sum is made in 64 bits, so it
    // cannot overflow an int.
    completedText.Set(Localize().Format("villageCompleted", completed + int64_t{1}));
    PlaySound("fanfare");
    vCompletPanel.Show();
    co_await vCompletPanel.Closed();

    co_await Get<MapManager>().MapCompleteAnimate(completed);
    co_await village.LoadVillageBundle();
    co_await CheckVillageGift();
}

void VillageCompletion::NextVillage() {
    // Hiding the panel below makes a repeated call stop here, so one celebration raises the number
    // once.
    if (!vCompletPanel.Shown()) return;
    Log(" next Village Worked , villageNumber : {}", Save().VillageNumber);
    vCompletPanel.Hide();
    Increase(Save().VillageNumber);
    StoreBuildings(Save(), {});
    Get<StarTotalProcess>().StarProcess();
    slManager.FuncSaveForce();
}

engine::Task<> VillageCompletion::CheckVillageGift() {
    if (!RewardOwed()) co_return;
    const auto busy = Get<MainPages>().Hold();
    welcomeText.Set(Localize().Format("villageRewardText", Save().VillageNumber));
    completeRewardCoinText.Set(AmountStr(RewardCoins()));
    completeRewardElixirText.Set(MireUtility::DigitNumber(RewardElixir()));
    PlaySound("reward");
    cvRewardPanel.Show();
    co_await cvRewardPanel.Closed();

    Get<MainPages>().MoveALlPanel(Page::Slot);
    co_await engine::RealTime(1.1s);
    Get<Wallets>().ShowElixirGain(RewardElixir());
    co_await engine::RealTime(1.45s);
    // The number has already been raised, so 1 means that the player has just left village 0.
    if (Save().VillageNumber == 1) Get<UnlockLadder>().VillageOneActive();
    Get<Wallets>().CapElixir();
}

void VillageCompletion::cvRewardGet() {
    cvRewardPanel.Hide();
    if (!RewardOwed()) return;
    // The dialog and its button both lead here. Marking the gift first makes a second call return
    // above without paying; the amounts depend on VillageNumber alone and don't change with the
    // mark.
    Save().VillageNumberGift = Save().VillageNumber;
    slManager.CoinPop(liveliestBurst, RewardCoins());
    slManager.WA(RewardElixir());
    Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", RewardElixir(), "Action", "VillageComplete");
}

}  // namespace game
