/*
 * Turns a paid purchase into goods: ConsumePurchase multiplies the order's goods, pays and shows
 * them, runs the seller's handler where the order has one, and then passes the purchase to
 * PurchaseRecord and the listeners. An order that cannot be delivered becomes credit in the same
 * call, yet is recorded and announced too. The present for coming back shares GrantSources, but
 * leaves the pop-up to its caller.
 */
#include "game/store/purchase/purchase_grants.h"

#include "game/slot/reward_report.h"
#include "game/slot/rewards.h"
#include "game/store/purchase/purchase_record.h"
#include "game/store/wallets/charge_manager.h"

namespace game {

void PurchaseGrants::ConsumePurchase(const Purchase& purchase) {
    Log("Consume Purchase: {} ,mNumber: {}", purchase.productId, purchase.multipleNumber);
    const Order& order = purchase.order;
    const auto seller = sellers.find(order.seller);
    // An order without a seller needs goods of its own; one that names a seller needs that key
    // registered, and its goods may be empty.
    const bool deliverable = order.seller.empty() ? !order.goods.empty() : seller != sellers.end();
    if (deliverable) {
        std::vector<Reward> goods = order.goods;
        for (Reward& good : goods) {
            // 500 coins with a multiplier of 3 pay 1500. The multiplier has to be at least 1 by
            // now: with 0 the amounts become 0, which GrantSources skips.
            good.amount = SaturatingMultiply(good.amount, purchase.multipleNumber);
            if (good.kind == RewardKind::Elixir) Increase(Save().ElixirAddBuy, good.amount);
        }
        AddSources(goods, {"Buy", "Purchase", "storeThanks"});
        if (seller != sellers.end()) runtime.stage.Call([&] { seller->second(purchase); });
    } else {
        RefundAsCredit(purchase);
    }
    PlaySound("purchase");
    runtime.stage.Call([&] { Get<PurchaseRecord>().Record(purchase); });
    for (const auto& listener : listeners) runtime.stage.Call([&] { listener(purchase); });
}

void PurchaseGrants::RefundAsCredit(const Purchase& purchase) {
    // Payments count here, the multiplier does not: two payments of 5 give back 10, whatever the
    // wheel drew.
    const double paid = purchase.price * static_cast<double>(purchase.payments.size());
    Get<ChargeManager>().ChA(paid);
    MessageSet(Localize().Format("storeCredited", Get<StoreManager>().MoneyText(paid)));
}

std::vector<Reward> PurchaseGrants::AddSourcesR(int64_t elixirs, int64_t coins, int64_t foods, int64_t xps) {
    using enum RewardKind;
    Increase(Save().ElixirAddDaily, elixirs);
    std::vector<Reward> goods{{Elixir, elixirs}, {Coin, coins}, {Food, foods}, {Xp, xps}};
    // Pays without a pop-up. The list returned still holds kinds with an amount of 0, which were
    // not paid.
    GrantSources(goods, {"Main", "Return", "congratulations"});
    return goods;
}

void PurchaseGrants::PresentSources(const std::vector<Reward>& goods, std::string_view titleTag) {
    Get<Rewards>().Present(goods, titleTag);
}

void PurchaseGrants::AddSources(const std::vector<Reward>& goods, const Source& source) {
    GrantSources(goods, source);
    Get<Rewards>().Present(goods, source.titleTag);
}

void PurchaseGrants::GrantSources(const std::vector<Reward>& goods, const Source& source) {
    for (const Reward& good : goods) {
        if (good.amount <= 0) continue;
        // One kind that fails must not cost the player the others.
        runtime.stage.Call([&] { Get<Rewards>().Grant(good); });
        // The save's total counts all experience that comes this road, the present for coming back's too.
        if (good.kind == RewardKind::Xp) Increase(Save().XpAddBuy, good.amount);
        ReportGain(Analytics(), good, source.itemType, source.itemId);
    }
}

}  // namespace game
