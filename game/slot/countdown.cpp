/*
 * Drives a text label from an estimate of the server's time, but lets an actual reading decide the
 * end. RunUntil stores the instant and starts one Tick task, which rewrites the text until a
 * reading has reached that instant.
 */
#include "game/slot/countdown.h"

#include "game/slot/server_clock.h"

namespace game {

Countdown::Countdown(const Manager& owner, ui::Place place, std::string_view name)
    : Label(place, name), owner(owner), tasks(owner.runtime.clock) {}

void Countdown::RunUntil(DateTime instant, std::function<void()> onEnd) {
    Stop();
    end = instant;
    ticking = tasks.Start(Tick(std::move(onEnd)));
}

TimeSpan Countdown::Left() const {
    // The clamp matters beyond display: Tick compares this with exactly zero.
    return std::max(end - owner.Get<ServerClock>().Estimate(), TimeSpan());
}

std::string Countdown::Wording() const {
    constexpr int longestClock = 48;
    const TimeSpan left = Left();
    // At 48 whole hours the clock text still shows; at 49 a label set to Days tells 2 days and 1
    // hour.
    if (words == Words::Clock || left.WholeHours() <= longestClock) return left.CountdownText();
    // The "and" text brings its own blank, where the language wants one, before the hours.
    const std::string joint = words == Words::DaysAndHours ? owner.Text("and") : std::string();
    return fmt::format("{} {} {}{} {}", left.Days(), owner.Text("deltaTimeDay1"), joint, left.Hours(),
                       owner.Text("deltaTimeHours"));
}

engine::Task<> Countdown::Tick(std::function<void()> onEnd) {
    auto& clock = owner.Get<ServerClock>();
    if (!clock.HasReading()) co_await clock.FirstReading();
    for (engine::Duration wait = firstWait;; wait = 1s) {
        Set(Wording());
        if (onTick) onTick(Left());
        if (Left() == TimeSpan() && clock.LastReading() < end) clock.GetTimer();
        co_await engine::RealTime(wait);
        if (clock.LastReading() >= end) break;
    }

    Set(Wording());
    // Cleared before onEnd, since clearing afterwards would wipe the handle of a run started
    // there.
    ticking = {};
    if (onEnd) onEnd();
}

}  // namespace game
