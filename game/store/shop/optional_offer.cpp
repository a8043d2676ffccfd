/*
 * Offers one pack of coins, elixir or pet experience, sized to what the player is short of. The
 * public setters work out the shortfall, and Open scales the configured amounts, picks a pack and
 * fills the panel. The three kinds share the same product indexes and prices, so the order itself
 * has to say which goods are bought.
 */
#include "game/store/shop/optional_offer.h"

#include "game/slot/level/reward_factor.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/store/catalogue/store_rules.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {

OptionalOffer::OptionalOffer(slotManager& hub) : Manager(hub, "OptionalOffer") {
    SetupPrice();
    constexpr int first = 0;
    // The bet is read when the callback runs, not when it is registered.
    Get<ActivePanelManager>().AddElixirEndPanel(first, [this] { SetElixirEnd(slManager.Bet()); });
    Get<PurchaseGrants>().OnGranted([this](const Purchase& purchase) {
        // Closes the offer after a grant from this family only; other purchases leave it open.
        if (products::InFamily(purchase.order.index, products::OptionalPacks)) optionalPanel.Hide();
    });
}

// With 5,000,000 required and 3,200,000 in hand, the pack has to cover 1,800,000.
void OptionalOffer::SetCoinPack(int64_t coinRequire) {
    Open({RewardKind::Coin, &OptionalOfferConfig::coin, 1'000'000, "coin", "optionalCoin1"},
         SaturatingAdd(coinRequire, -slManager.Coins()));
}

void OptionalOffer::SetElixirPack(int64_t elixirRequire) {
    Open({RewardKind::Elixir, &OptionalOfferConfig::elixir, 1, "elixir", "optionalElixir1"},
         SaturatingAdd(elixirRequire, -slManager.Elixir()));
}

void OptionalOffer::SetElixirEnd(int mode) {
    constexpr int64_t spins = 50;
    // A bet of 20 asks for 1,000 elixir, from which SetElixirPack then subtracts the balance.
    SetElixirPack(mode * spins);
}

void OptionalOffer::SetXpOffer(int64_t xpRequire) {
    Open({RewardKind::Xp, &OptionalOfferConfig::xp, 1, "pet", "optionalXp1"}, xpRequire);
}

void OptionalOffer::SetupPrice() {
    const std::string text = OptionalOfferConfig::Read(Prefs()).prices;
    Log("Optional Offer Price Data : {}", text);
    const std::vector<int> pricesList = MireUtility::StrToIntList(text);
    // Prices beyond the family's size are ignored, so they cannot overwrite the products that
    // follow it.
    for (int position = 0; position < std::min<int64_t>(std::ssize(pricesList), products::PackCount); ++position) {
        Get<StoreManager>().SetTomanPrice(products::OptionalPacks + position, pricesList[position]);
    }
}

int64_t OptionalOffer::SetReward(int64_t amount) const {
    const VipRewardFactor growth = StoredRewardFactor(Prefs(), reward_factors::Optional, {5, 1.4F});
    return growth.GrowAndRound(amount, Save().UserVipType);
}

void OptionalOffer::Open(const Currency& currency, int64_t missing) {
    std::vector<int64_t> amounts = MireUtility::StrToLongList(OptionalOfferConfig::Read(Prefs()).*currency.amounts);
    if (amounts.empty()) return;
    // Keeps the chosen position inside the family's product indexes.
    amounts.resize(std::min<size_t>(amounts.size(), products::PackCount));
    // Amounts are scaled and grown before the choice, so the pack is picked by what the player
    // would receive. If 1, 2 and 5 million remain after growth, a shortfall of 1,800,000 leads to
    // the second pack.
    for (int64_t& amount : amounts) amount = SetReward(CheckedMultiply(amount, currency.unit));
    const int position = JustEnoughPack(amounts, missing);
    // An amount of zero or less leaves the panel as it was, with nothing offered.
    if (amounts[position] <= 0) return;

    auto& store = Get<StoreManager>();
    const Order order{products::OptionalPacks + position, {{currency.kind, amounts[position]}}};
    descriptionText.Set(Text(currency.descriptionTag));
    amountText.Set(
        AmountStr(amounts[position], currency.kind == RewardKind::Coin ? UnitWords::Short : UnitWords::Long));
    optionalItem.SetText(store.PriceText(order.index));
    // The order is copied into the handler because the local one is gone by the time of the click.
    optionalItem.onClick = [&store, order] { store.PurchaseProduct(order); };
    optionalPanel.SetState(std::string(currency.state));
    optionalPanel.BringToFront();
}

}  // namespace game
