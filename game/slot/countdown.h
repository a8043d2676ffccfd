#pragma once

#include "game/slot/manager.h"

namespace game {

/// A label that counts down to an instant of the server's clock, as "26:05:09". Every timer in the game is one.
class Countdown : public ui::Label {
public:
    Countdown(const Manager& owner, ui::Place place, std::string_view name);

    /// Replaces any earlier run. `onEnd` runs once, never within this call, and only when the server's clock has
    /// confirmed the end: a feature may test its window again there.
    void RunUntil(DateTime end, std::function<void()> onEnd = {});
    void Stop() { tasks.CancelAll(); }
    bool Running() const { return ticking.Running(); }
    /// 0 once it has run out.
    TimeSpan Left() const;
    void CancelTasks() override { Stop(); }

    /// How the label words more than 48 whole hours: most timers say "2 d and 1 h", a few leave the "and" out.
    enum class Words { Clock, Days, DaysAndHours };
    Words words = Words::Clock;
    /// How long the first text stays before the label starts to count.
    engine::Duration firstWait = 1s;
    /// Runs each second after the text is set, to copy it elsewhere or to word it differently.
    std::function<void(TimeSpan left)> onTick;

private:
    std::string Wording() const;
    engine::Task<> Tick(std::function<void()> onEnd);

    const Manager& owner;
    DateTime end;
    engine::TaskGroup tasks;
    engine::TaskHandle ticking;
};

}  // namespace game
