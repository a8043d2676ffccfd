#pragma once

#include "game/slot/countdown.h"
#include "game/slot/reward.h"

namespace game {

/// The free gift that the shop holds once on each day.
class DailyShopGift : public Manager {
public:
    explicit DailyShopGift(slotManager& hub);

    /// Shows the gift as it stands now, for instance after a village has unlocked it.
    void Refresh();

private:
    bool Offered() const;
    void DailyShoGiftSet();
    Reward Draw();
    int64_t SetReward(int64_t amount) const;

    ui::Screen card;
    ui::Panel dailyShopGiftOn{card, "dailyShopGiftOn"};
    ui::Button giftButton{dailyShopGiftOn, "giftButton", [this] { DailyShoGiftSet(); }};
    ui::Panel dailyShopGiftOff{card, "dailyShopGiftOff"};
    Countdown dailyShopGiftTimer{*this, dailyShopGiftOff, "dailyShopGiftTimer"};
};

}  // namespace game
