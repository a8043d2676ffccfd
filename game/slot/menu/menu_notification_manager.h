#pragma once

#include "game/slot/manager.h"

namespace game {

/// Counts what waits for the player behind each entry of the menu. Every count starts at 0 with the scene.
class MenuNotificationManager : public Manager {
public:
    explicit MenuNotificationManager(slotManager& hub);

    /// The number of buildings that can be upgraded now.
    void AddVillageNotify(int count) { Set(villageShopNotifyCount, count); }
    void NewsNotifyAdd() { Set(newsNotifyCount, newsNotifyCount + 1); }
    void NewsSeen() { Set(newsNotifyCount, 0); }

    void ShopNotifyActive() { Set(shopDailyGiftNotifyCount, 1); }
    void ShopNotifySeen() { Set(shopDailyGiftNotifyCount, 0); }
    /// The daily wheel's badge is on its page button, and does not count for the menu.
    void DailyGiftActive() { dailyGiftNotify.Show(); }
    void DailyNotifySeen() { dailyGiftNotify.Hide(); }

    void HeartGiftNotifyAdd() { Set(heartGiftNotifyCount, 1); }
    void HeartGiftNotifyReduce() { Set(heartGiftNotifyCount, 0); }
    void HeartSendNotifyAdd() { Set(heartSendNotifyCount, 1); }
    void HeartSendNotifyReduce() { Set(heartSendNotifyCount, 0); }

    void GiftsNotifyReduce() { SetGiftsNotify(giftsNotifyCount - 1); }
    void SetGiftsNotify(int count) { Set(giftsNotifyCount, count); }

    int CountOf(hooks::Destination destination) const;
    /// The number on the menu's button.
    int NotifyCount() const;

    /// Runs after a count has changed.
    std::function<void()> onUpdate;

private:
    void Set(int& counter, int count);
    void UpdateNotify();
    int HeartCount() const { return std::max(heartGiftNotifyCount, heartSendNotifyCount); }

    int shopDailyGiftNotifyCount = 0;
    int heartGiftNotifyCount = 0;
    int heartSendNotifyCount = 0;
    int villageShopNotifyCount = 0;
    int giftsNotifyCount = 0;
    int newsNotifyCount = 0;

    ui::Panel dailyGiftNotify;
};

}  // namespace game
