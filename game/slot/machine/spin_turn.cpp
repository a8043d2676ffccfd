/*
 * Turns presses of the spin button into spins and runs each from stake to payout. A press starts a
 * timer: release before it ends gives one spin, and its end starts an automatic run. Play holds
 * the pages and repeats Spin, which books the stake, moves the reels, pays the result and shows
 * what follows. The automaticStart flag ties these together, since clearing it lets the running
 * spin finish but stops the next.
 */
#include "game/slot/machine/spin_turn.h"

#include "game/slot/machine/machine_manager.h"
#include "game/slot/machine/mode_manager.h"
#include "game/slot/machine/payout.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/help_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/shop/shop.h"

namespace game {
namespace {

constexpr auto holdForAutoSpin = 2s;
constexpr auto pauseBetweenAutoSpins = 0.39s;
constexpr int lastSpinWithHand = 15;
constexpr int autoSpinHelpSpin = 36;
constexpr auto autoSpinHelpAfter = 2.14s;
constexpr int leaderBoardHelpSpin = 90;

}  // namespace

SpinTurn::SpinTurn(slotManager& hub)
    : Manager(hub, "SpinTurn"), spinButton(In(Get<MainPages>().slotPanel), "spinButton") {
    spinButton.onPress = [this] { DownCall(); };
    spinButton.onRelease = [this] { UpCall(); };
}

void SpinTurn::StopAutoSpin() {
    if (std::exchange(automaticStart, false)) spinButton.SetState("spinning");
}

void SpinTurn::DownCall() {
    downChecker = true;
    PlaySound("spin_press");
    if (automaticStart) Log("Click down detected while auto-spin is active. Auto mode turned off.");
    StopAutoSpin();
    // No timer starts during a turn, so the release of a press that stops an automatic run finds
    // none running and begins nothing.
    if (!spinning) holdTimer = After(holdForAutoSpin, [this] { Begin(true); });
}

void SpinTurn::UpCall() {
    downChecker = false;
    if (!holdTimer.Running()) return;
    holdTimer.Cancel();
    Begin(false);
}

void SpinTurn::Begin(bool automatic) {
    if (!Get<MainPages>().Free() || Get<MainPages>().Current() != Page::Slot) return;
    if (CanAfford()) {
        // Set before Play starts, because MoveStateSet picks the button's state from it.
        automaticStart = automatic;
        Start(Play());
    } else {
        Get<Shop>().Show();
    }
}

engine::Task<> SpinTurn::Play() {
    const auto pagesBusy = Get<MainPages>().Hold();
    spinning = true;
    try {
        do {
            co_await Spin(slManager.Bet());
            // Tested before the pause and again after it, since a press can end the run or the
            // elixir can change meanwhile.
            if (!automaticStart || !CanAfford()) break;
            co_await engine::GameTime(pauseBetweenAutoSpins);
            co_await engine::Until([this] { return !runtime.stage.TopModal(); });
        } while (automaticStart && CanAfford());
    } catch (const std::exception& error) {
        // A fault ends the loop but not the function, so the reset below still makes the button
        // ready.
        Log("MoveStateSet failed: {}", error.what());
        runtime.clock.Report(std::current_exception());
    }
    spinButtonActive();
    if (!CanAfford()) Get<ActivePanelManager>().EndProcess();
}

engine::Task<> SpinTurn::Spin(int bet) {
    auto& machine = Get<MachineManager>();
    auto& payout = Get<Payout>();

    MoveStateSet(bet);
    payout.Clear();
    co_await machine.MoveSlots();
    co_await engine::RealTime(150ms);

    // Reads the result before PrepareNext lays the next one ready; the sequel carries what PlayOut
    // still needs.
    const Payout::Sequel sequel = payout.SlotGiftProcess(machine.Result(), bet);
    // At once, so that no tap is quick enough to spin before its result lies ready.
    machine.PrepareNext(Save().CurrentSpineCount);
    co_await payout.PlayOut(sequel, bet);
    QueueHelps();
}

void SpinTurn::MoveStateSet(int bet) {
    Get<HelpManager>().HelpDeActive();
    spinTouchHelp.Hide();
    holdHint.Hide();
    spinButton.SetState(automaticStart ? "auto" : "spinning");
    spinText.Set(Text("spinStop"));
    Get<ModeManager>().SetEnabled(false);

    // Counted before the reels move, so PrepareNext and QueueHelps later see a count that includes
    // this spin.
    Increase(Save().CurrentSpineCount);
    Increase(Save().SpineCountFactor, bet);
    slManager.WR(bet);

    Get<hooks::ScoreTakers>().ForEach([=](hooks::ScoreTaker& taker) { taker.AddElixirUse(bet); });
    AddMissionScore(MissionType::SpinSlot, bet);
    AddTask(TaskItemType::Spin);
    for (const auto& listener : listeners) runtime.stage.Call(listener);
    Get<ModeManager>().ModeChecker();

    Analytics().ResourceEvent(ResourceFlow::Sink, "Elixir", bet, "Main", "Slot");
    Analytics().DesignEvent("spineSlotMachin", bet);
    Analytics().Event("spineSlotMachine");
}

void SpinTurn::spinButtonActive() {
    const int spinCount = Save().CurrentSpineCount;
    spinning = automaticStart = false;
    spinButton.SetState("ready");
    spinText.Set(Text("spinStart"));
    // Counts 16 to 35 show neither hint: the hand goes after 15 and the hold hint comes at 36.
    holdHint.SetShown(spinCount >= autoSpinHelpSpin);
    spinTouchHelp.SetShown(spinCount <= lastSpinWithHand);

    auto& bets = Get<ModeManager>();
    bets.SetEnabled(true);
    // Comes before Play's last CanAfford test, which thus sees the bet as ModeProcess leaves it.
    if (bets.Bet() > 1 && !CanAfford()) bets.ModeProcess();
}

void SpinTurn::QueueHelps() {
    auto& helps = Get<HelpManager>();
    const int spinCount = Save().CurrentSpineCount;
    // The test is for equality, so a player who is auto-spinning at 36 is not offered this help at
    // 37.
    if (spinCount == autoSpinHelpSpin && !automaticStart) Start(AutoSpinHelpLater());
    if (spinCount == leaderBoardHelpSpin) {
        StopAutoSpin();
        Get<ActivePanelManager>().AddHelp(helps.leaderBoardHelp);
    }
}

engine::Task<> SpinTurn::AutoSpinHelpLater() {
    // The pages stay busy until the help comes, so that no spin starts under it.
    const auto pagesBusy = Get<MainPages>().Hold();
    co_await engine::RealTime(autoSpinHelpAfter);
    Get<ActivePanelManager>().AddHelp(Get<HelpManager>().autoSpinHelp);
}

}  // namespace game
