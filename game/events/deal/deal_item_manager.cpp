/*
 * Fills the card of one deal from its table row: number, rockets, price and reward slots. Fill
 * sets the whole card and leaves SetPrice to tell goods, real money and free deals apart;
 * ShowRockets later rewrites just the rocket count while the rockets fly. No payment is taken
 * here: the balance is read from DealTrader for display.
 */
#include "game/events/deal/deal_item_manager.h"

#include <cmath>

#include "game/events/deal/deal_trader.h"
#include "game/store/cards/chest_shop.h"
#include "game/store/store_manager.h"

namespace game {

void DealItemManager::Fill(const DealData& deal, int itemIndex, bool open) {
    SetState(open ? "open" : "locked");
    numberText.Set(std::to_string(itemIndex + 1));
    rocketText.Set(MireUtility::DigitNumber(deal.RocketCount));
    rocketText.SetShown(deal.RocketCount > 0);
    SetPrice(deal);

    rewardItems.Clear();
    for (const Reward& reward : RewardsOf(deal)) {
        DealRewardItem& slot = rewardItems.Add();
        slot.Set(owner, reward);
        slot.helpIcon.SetShown(reward.kind == RewardKind::Chest);
        // The reward is captured by copy, since the vector that holds it is gone when the loop
        // ends, before a click can come.
        slot.helpIcon.onClick = [this, reward] {
            owner.Get<ChestShop>().SetupHelp(static_cast<ChestType>(reward.variant));
        };
    }
}

void DealItemManager::ShowRockets(int64_t rockets) {
    rocketText.Set(MireUtility::DigitNumber(rockets));
}

void DealItemManager::SetPrice(const DealData& deal) {
    const DealRewardType priceType = SetType(deal.PriceType);
    // Free and the purchases give no goods, and so no balance line either.
    const auto price = GoodsOf(priceType, deal.PriceCount);
    const auto balance = price ? owner.Get<DealTrader>().Balance(price->kind) : std::nullopt;
    priceButton.SetPicture(price ? PictureOf(*price) : "");
    balanceText.SetShown(balance.has_value());
    if (balance) balanceText.Set(owner.Localize().Format("dealYouHave", MireUtility::DigitNumber(*balance)));

    if (const auto product = ProductOf(priceType)) {
        const auto& store = owner.Get<StoreManager>();
        // In Persian the row's own PriceCount is shown, otherwise the store's price rounded up:
        // 1.99 reads as 2.
        priceButton.SetText(store.MoneyText(owner.Localize().IsPersian() ? static_cast<double>(deal.PriceCount)
                                                                         : std::ceil(store.Price(*product))));
    } else {
        priceButton.SetText(price ? owner.AmountStr(price->amount) : owner.Text("freeDeal1"));
    }
}

}  // namespace game
