/*
 * On arrival at the slot page, compares the saved time of the daily gift with a configured wait in
 * minutes, and marks the menu when it has passed.
 */
#include "game/slot/day/daily_wheel_badge.h"

#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/server_clock.h"

namespace game {

DailyWheelBadge::DailyWheelBadge(slotManager& hub) : Manager(hub, "DailyWheelBadge") {
    Get<MainPages>().OnArrival([this](Page page) {
        if (page == Page::Slot) DailyTimer();
    });
}

void DailyWheelBadge::DailyTimer() {
    constexpr int firstVillage = 2;
    if (Save().VillageNumber < firstVillage || !Get<ServerClock>().HasReading()) return;

    std::string& stored = Save().TimeDailyGift;
    // Long but unreadable text is replaced by the present time, so the wait starts over.
    if (stored.size() > 1 && !DateTime::TryParse(stored)) {
        Log(" DailyTimer timer error : {}", stored);
        stored = Now().ToString();
    }
    // Text too short to hold a date stays stored and counts as the earliest instant, which makes a
    // turn due.
    const DateTime nextTimeDGift = DateTime::TryParse(stored).value_or(DateTime::Min());
    const std::chrono::minutes changeTimeMin(Prefs().GetInt("pChangTimer"));
    if (nextTimeDGift <= Now() - changeTimeMin) Get<MenuNotificationManager>().DailyGiftActive();
}

}  // namespace game
