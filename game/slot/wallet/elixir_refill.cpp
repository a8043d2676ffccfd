/*
 * Pays elixir by the hour, online and after an absence. Two values describe the next step:
 * timeElixirFull, a due time on the server's clock that is kept in the save, and timerElixir, the
 * seconds that ElixirTimer counts down. ElixirCounter brings them together on return to the game,
 * and pays what is overdue through CatchUp. Each payment changes the balance, which calls
 * ElixirProcess back through the wallet's listener; there the timer is started or stopped. None of
 * this schedules anything until ElixirCounter has set counting.
 */
#include "game/slot/wallet/elixir_refill.h"

#include "game/slot/outside/notifier.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"
#include "game/slot/wallet/wallets.h"

namespace game {
namespace {

constexpr int secondsPerStep = 3600;
constexpr int64_t mostStepsMadeUp = 10;
constexpr int lastImplausibleYear = 2014;

}  // namespace

ElixirRefill::ElixirRefill(slotManager& hub)
    : Manager(hub, "ElixirRefill"), elixirExtraCountText(In(Get<MainPages>().slotPanel), "elixirExtraCountText") {
    Get<Wallets>().OnElixirChanged([this] { ElixirProcess(); });
    Get<ServerClock>().OnReading([this] { Reading(); });
    constexpr int afterTheOffers = 50;
    Get<ActivePanelManager>().AddElixirEndPanel(afterTheOffers,
                                                [this] { notElixirPanel.SetShown(slManager.Elixir() == 0); });
}

// Reading the clock also writes it to the save. If a reading falls behind the stored one, the
// stored one is returned, so time stands still until the server has passed it.
DateTime ElixirRefill::Clock() {
    const DateTime clock = std::max(Seen(), Now());
    Save().ElixirClockSeen = clock.ToString();
    return clock;
}

DateTime ElixirRefill::Seen() const {
    return DateTime::TryParse(Save().ElixirClockSeen).value_or(DateTime::Min());
}

void ElixirRefill::ElixirCounter() {
    timer.Cancel();
    counting = true;
    // At the maximum too, this reading is one that the refill has gone by.
    Clock();
    if (Room() <= 0) return;

    timeElixirFull = ReadDueTime();
    const TimeSpan ahead = timeElixirFull - Clock();
    // CatchUp does not start the timer itself. Its payment reaches ElixirProcess, which finds
    // counting set and no timer running, and schedules the next step.
    if (ahead <= 0s) return CatchUp(-ahead);
    if (ahead > 59min) SetDueTime(Clock() + 59min);
    // Odd seconds are dropped: 42:30 ahead becomes 2520 s. Less than a minute gives 0, and the
    // timer then pays after one second.
    timerElixir = (timeElixirFull - Clock()).Minutes() * 60;
    timer = Start(ElixirTimer());
}

void ElixirRefill::Reading() {
    if (!counting) return;
    // Has to be read before Clock(), which overwrites the stored reading.
    const DateTime before = Seen();
    const DateTime latest = Clock();
    // The countdown goes by the game's own clock, and is right unless the server's has jumped past the due time.
    const std::optional<DateTime> due = DateTime::TryParse(Save().TimeElixir);
    if (latest > before && Room() > 0 && due && *due <= latest) ElixirCounter();
}

void ElixirRefill::OnFocus(bool focused) {
    // Coming back can call this twice, by focus and by the end of a pause; the running task makes
    // the second call harmless.
    if (focused && !refresh.Running()) refresh = Start(ElTiSet());
}

void ElixirRefill::OnPause(bool paused) {
    if (!paused) return OnFocus(true);
    Log("pause tollbrisk");
    counting = false;
    timer.Cancel();
}

int64_t ElixirRefill::Room() const {
    return Get<Wallets>().CurrentCaps().elixirMax - slManager.Elixir();
}

int ElixirRefill::Step() const {
    return Get<Wallets>().CurrentCaps().elixirOffset;
}

void ElixirRefill::ElixirProcess() {
    RemindWhenFull(Room() > 0);
    if (Room() > 0) {
        // Seconds left over from a stopped timer are used up first. If a gain filled the elixir
        // with 1200 s to go, the next spending resumes at 1200 s, not at a full hour.
        if (timerElixir <= 0) timerElixir = secondsPerStep;
        ShowCountdown();
        if (!counting || timer.Running()) return;
        // Time spent at the maximum earns nothing, and what is scheduled now must survive quitting.
        SetDueTime(Clock() + std::chrono::seconds(timerElixir));
        timer = Start(ElixirTimer());
        return;
    }
    timer.Cancel();
    // Elixir beyond the maximum shows as a surplus: 62 with a maximum of 50 gives "+12".
    elixirExtraCountText.Set(Room() == 0 ? Text("fullNotify1") : "+" + MireUtility::DigitNumber(-Room()));
    // A due time already past while the elixir is full is moved ahead, or a later ElixirCounter
    // would pay the full hours as overdue.
    if (counting && timeElixirFull < Clock()) SetDueTime(Clock() + 55min);
}

void ElixirRefill::CatchUp(TimeSpan overdue) {
    // The missed due time itself earns a step, hence the + 1. At 2 h 20 min overdue with a step of
    // 5, three steps pay 15 and the next follows in 40 minutes. Ten steps are the limit, and
    // Room() cuts the payment further.
    const int64_t earned = Step() * std::min(overdue.WholeHours() + 1, mostStepsMadeUp);
    timerElixir = (60 - overdue.Minutes()) * 60;
    Pay(std::min(earned, Room()));
}

void ElixirRefill::Pay(int64_t amount) {
    slManager.WA(amount);
    Increase(Save().ElixirAddTime, amount);
    Analytics().ResourceEvent(ResourceFlow::Source, "Elixir", amount, "Main", "Time");
}

DateTime ElixirRefill::ReadDueTime() {
    if (Save().TimeElixir.size() <= 1) SetDueTime(Clock() + 57min);
    const std::optional<DateTime> due = DateTime::TryParse(Save().TimeElixir);
    if (!due) Log(" full elixir timer error : {}", Save().TimeElixir);
    // Unreadable text or the minimum date counts as due this moment, which makes CatchUp pay one
    // step. Text of at most one character means that nothing was scheduled yet, and starts a wait
    // of 57 minutes instead.
    if (!due || *due == DateTime::Min()) return Clock();
    if (due->Year() > lastImplausibleYear) return *due;
    SetDueTime(Clock() + 56min);
    return timeElixirFull;
}

void ElixirRefill::SetDueTime(DateTime due) {
    timeElixirFull = due;
    Save().TimeElixir = due.ToString();
}

engine::Task<> ElixirRefill::ElixirTimer() {
    for (;;) {
        ShowCountdown();
        co_await engine::GameTime(1s);
        if (--timerElixir > 0) continue;
        timerElixir = secondsPerStep;
        // The new due time is set before the payment, so the save does not hold the new balance
        // with an hour that is still owed. Adding to the old due time, not to the present, keeps
        // the steps from drifting.
        SetDueTime(timeElixirFull + 1h);
        Pay(std::min<int64_t>(Room(), Step()));
        if (Room() <= 0) co_return;
    }
}

engine::Task<> ElixirRefill::ElTiSet() {
    auto& clock = Get<ServerClock>();
    clock.GetTimer();
    co_await engine::RealTime(2.1s);
    co_await clock.FirstReading();
    ElixirCounter();
}

void ElixirRefill::ShowCountdown() {
    const int minutes = timerElixir / 60;
    elixirExtraCountText.Set(fmt::format("{}  {} {:02}:{:02}", Step(), Text("nextElixir1"), minutes, timerElixir % 60));
    elixirOfferTimerMin.Set(Localize().Format("outOfElixirWait", Step(), std::max(minutes, 1)));
}

void ElixirRefill::RemindWhenFull(bool wanted) {
    // Acts on a change alone, so the many balance updates below the maximum do not schedule the
    // reminder again and again.
    if (std::exchange(reminded, wanted) == wanted) return;
    constexpr int hoursToFill = 10;
    if (wanted) return Get<Notifier>().SendNotificationElixir(hoursToFill);
    Get<Notifier>().CancelNotificationElixir();
}

}  // namespace game
