/*
 * Keeps the counts behind the menu's badges. The setters pass through Set, and a count that really
 * changes reaches onUpdate, whose receiver can then read one entry with CountOf or the button's
 * sum with NotifyCount.
 */
#include "game/slot/menu/menu_notification_manager.h"

#include "game/hooks/destinations.h"
#include "game/slot/panels/main_pages.h"

namespace game {

MenuNotificationManager::MenuNotificationManager(slotManager& hub)
    : Manager(hub, "MenuNotificationManager"), dailyGiftNotify(In(Get<MainPages>().slotPanel), "dailyGiftNotify") {}

int MenuNotificationManager::CountOf(hooks::Destination destination) const {
    using enum hooks::Destination;
    switch (destination) {
        case Shop: return shopDailyGiftNotifyCount;
        // Hearts received and hearts to send share this entry: HeartCount takes the larger flag,
        // so 1 and 1 show as 1, in the sum too.
        case Friends: return HeartCount();
        case VillageShop: return villageShopNotifyCount;
        case TeamGifts: return giftsNotifyCount;
        case VillageNews: return newsNotifyCount;
        default: return 0;
    }
}

int MenuNotificationManager::NotifyCount() const {
    return shopDailyGiftNotifyCount + HeartCount() + villageShopNotifyCount + giftsNotifyCount + newsNotifyCount;
}

void MenuNotificationManager::Set(int& counter, int count) {
    // A count below 0 would swallow another entry's badge in the sum.
    count = std::max(count, 0);
    // The new count is stored before the callback runs. Setting an equal count stays silent, as
    // does reducing gifts at 0: -1 is raised to 0 first.
    if (std::exchange(counter, count) != count) UpdateNotify();
}

void MenuNotificationManager::UpdateNotify() {
    Log(" Menu UpdateNotify , notifyCount : {}", NotifyCount());
    if (onUpdate) onUpdate();
}

}  // namespace game
