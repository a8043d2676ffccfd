/*
 * Decides once at the start whether a new day has begun, then checks again every second. Both
 * paths go through BeginDay, which resets the daily state before any listener runs.
 */
#include "game/slot/day/day_cycle.h"

namespace game {

void DayCycle::DaysProcess() {
    // A second call would start a second DayTimer beside the first.
    if (std::exchange(dayProcessState, true)) return;
    Log(" call day process & serverDateTime : {}", Now().ToString());
    Log("Last Day Open : {}", Save().LastDaysOpen);

    if (Save().LastDaysOpen.size() < 2) {
        Log(" Days Process First Day Start");
        BeginDay(1);
    } else if (DayStart() == DateTime::Min()) {
        // The day starts over uncounted; left as it is, the date would stop the days for good.
        Log(" Days Process timer error : {}", Save().LastDaysOpen);
        Analytics().DesignEvent("ErrorLastTimeGet");
        Save().LastDaysOpen = Now().ToString();
    } else if (Now() >= DayEnd()) {
        // A day begun on Monday at 10:00 as number 4 is followed by number 5 on Thursday at 09:00,
        // which ends on Friday at 09:00.
        BeginDay(SaturatingAdd(Save().DaysCount, 1));
    } else {
        Log(" Days Process Return Day");
    }
    Tell(dayListeners);
    Start(DayTimer());
}

void DayCycle::BeginDay(int number) {
    Log(" Days Process New Day Start");
    MainSaveData& save = Save();
    // Moving the start also moves DayEnd, which keeps DayTimer from beginning another day a second
    // later.
    save.LastDaysOpen = Now().ToString();
    save.DaysCount = number;
    save.DayHeart = 0;
    save.DailyShoGiftState = 0;
    Tell(newDayListeners);
}

engine::Task<> DayCycle::DayTimer() {
    for (;;) {
        co_await engine::RealTime(1s);
        if (Now() < DayEnd()) continue;
        BeginDay(SaturatingAdd(Save().DaysCount, 1));
        Tell(dayListeners);
    }
}

void DayCycle::Tell(const Listeners& listeners) const {
    for (const auto& listener : listeners) runtime.stage.Call(listener);
}

}  // namespace game
