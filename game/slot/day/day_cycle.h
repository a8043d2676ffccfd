#pragma once

#include "game/slot/manager.h"

namespace game {

/// Counts the days on which the game is played. A day is 24 hours of server time from the moment that it was noticed,
/// and an absence of any length adds one.
class DayCycle : public Manager {
public:
    explicit DayCycle(slotManager& hub) : Manager(hub, "DayCycle") {}

    /// Looks at the day now, and from then on watches for the next. Needs a reading of the server's clock.
    void DaysProcess();
    /// When the present day began and when it ends, once DaysProcess has run.
    DateTime DayStart() const { return MireUtility::StrToDateTime(Save().LastDaysOpen); }
    DateTime DayEnd() const { return DayStart() + 24h; }

    /// Runs when a day has begun, the first one too, whether that is found at the start or happens during play.
    void OnNewDay(std::function<void()> listener) { newDayListeners.push_back(std::move(listener)); }
    /// Runs once the day is known at the start, and again after the listeners of each new day: to show a day's state.
    void OnDay(std::function<void()> listener) { dayListeners.push_back(std::move(listener)); }

private:
    using Listeners = std::vector<std::function<void()>>;

    void BeginDay(int number);
    engine::Task<> DayTimer();
    void Tell(const Listeners& listeners) const;

    Listeners newDayListeners;
    Listeners dayListeners;
    bool dayProcessState = false;
};

}  // namespace game
