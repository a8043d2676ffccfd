/*
 * Offers a free gift in the shop and shows either a button or the time until the next one. Refresh
 * derives the card and the menu mark from the saved state and runs on a new day, on arrival at a
 * page and after collecting. DailyShoGiftSet draws, grants and presents the gift.
 */
#include "game/slot/day/daily_shop_gift.h"

#include "game/core/config/store_config.h"
#include "game/slot/day/day_cycle.h"
#include "game/slot/level/reward_factor.h"
#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/reward_report.h"
#include "game/slot/rewards.h"
#include "game/store/shop/shop.h"

namespace game {

DailyShopGift::DailyShopGift(slotManager& hub)
    : Manager(hub, "DailyShopGift"), card(*this, "card", "slot/day/ShopGift", Get<Shop>().offerDock) {
    // DayCycle resets DailyShoGiftState before it tells these listeners, so Refresh already finds
    // the gift open again.
    Get<DayCycle>().OnDay([this] { Refresh(); });
    Get<MainPages>().OnArrival([this](Page) { Refresh(); });
}

void DailyShopGift::Refresh() {
    const bool open = Offered() && Save().DailyShoGiftState == 0;
    card.SetShown(Offered());
    dailyShopGiftOn.SetShown(open);
    dailyShopGiftOff.SetShown(!open);
    if (open) return Get<MenuNotificationManager>().ShopNotifyActive();
    Get<MenuNotificationManager>().ShopNotifySeen();
    // The countdown gets no end callback: it merely shows the time, and the day listener brings
    // the gift back.
    if (Offered()) dailyShopGiftTimer.RunUntil(Get<DayCycle>().DayEnd());
}

bool DailyShopGift::Offered() const {
    constexpr int firstVillage = 2;
    return ShopConfig::Read(Prefs()).dailyShopGift == 1 && Save().VillageNumber >= firstVillage;
}

void DailyShopGift::DailyShoGiftSet() {
    if (Save().DailyShoGiftState != 0) return;
    const Reward gift = Draw();
    // The state is set before the grant, so a further press on the same day returns at the check
    // above.
    Save().DailyShoGiftState = 1;
    Get<Rewards>().Grant(gift);

    if (gift.kind == RewardKind::Elixir) Increase(Save().ElixirAddDaily, gift.amount);
    ReportGain(Analytics(), gift, "Gift", "Daily");
    Refresh();
    Get<Rewards>().Present({gift}, "dailyShopGiftTitle");
}

Reward DailyShopGift::Draw() {
    constexpr int64_t elixirUnit = 10;
    constexpr int64_t coinUnit = 100'000;
    const int elixirUnits = Random().Range(2, 50);
    const int coinUnits = Random().Range(5, 500);
    // Growth acts on the units, before the multiplication: 5 coin units that stay 5 pay 500'000,
    // and 2 elixir units that stay 2 pay 20.
    if (Random().Range(1, 5) >= 3) return {RewardKind::Coin, CheckedMultiply(SetReward(coinUnits), coinUnit)};
    return {RewardKind::Elixir, CheckedMultiply(SetReward(elixirUnits), elixirUnit)};
}

int64_t DailyShopGift::SetReward(int64_t amount) const {
    return StoredRewardFactor(Prefs(), reward_factors::Daily).Grow(amount, Save().UserVipType);
}

}  // namespace game
