/*
 * Applies the day rules to the saved level whenever the day is known or changes, and writes the
 * days left and the day's starting time to the level panel.
 */
#include "game/slot/day/day_level.h"

#include "game/slot/day/day_cycle.h"
#include "game/slot/day/day_rules.h"
#include "game/slot/level/vip_manager.h"

namespace game {

DayLevel::DayLevel(slotManager& hub) : Manager(hub, "DayLevel") {
    Get<DayCycle>().OnDay([this] { VipProcess(Save().DaysCount); });
}

void DayLevel::VipProcess(int days) {
    Log(" Vip Day Process , Day : {}", days);
    auto& levels = Get<VipManager>();
    const DayLevelStep step = LevelStepOfDay(levels.Level(), Save().LatsVipGetDay != 0, days);
    // The stored flag keeps a restart on the same thirtieth day from raising the level twice.
    Save().LatsVipGetDay = step.given;
    levels.dayCounterText.Set(std::to_string(step.daysToNext));
    levels.dayCountTimeText.Set(Get<DayCycle>().DayStart().TimeOfDay().CountdownText());
    Log("{} Days To Upgrade Next Vip Level ", step.daysToNext);
    // Rise is false at the top level, so no pop-up is queued there.
    if (!step.rises || !levels.Rise()) return;

    Log(" Upgrade Vip Level , {}", levels.Level());
    levels.PopUpVip();
}

}  // namespace game
