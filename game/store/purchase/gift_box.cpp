/*
 * Listens for granted purchases and, for coin, elixir and pet packs paid wholly through the store
 * channel, offers the same goods as a gift. The offer fills one shared gift and its panel, which
 * opens after the rewards have been presented. The panel's buttons then hand that gift to the
 * purchase gifts hook, for a friend or for the party.
 */
#include "game/store/purchase/gift_box.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/rewards.h"
#include "game/store/purchase/purchase_grants.h"

namespace game {

GiftBox::GiftBox(slotManager& hub) : Manager(hub, "GiftBox") {
    Get<PurchaseGrants>().OnGranted([this](const Purchase& purchase) { OfferPack(purchase); });
}

// There is one gift at a time: a later offer replaces the earlier one, and the buttons send
// whatever is held when they are pressed.
void GiftBox::Offer(PurchaseGift offered, std::string picture, std::string countText) {
    gift = std::move(offered);
    giftIcon.Set(std::move(picture));
    giftCountText.Set(std::move(countText));
    friendButton.SetShown(Find<hooks::PurchaseGifts>() != nullptr);
    Start(ShowAfterGoods());
}

void GiftBox::OfferPack(const Purchase& purchase) {
    struct Family {
        int first;
        RewardKind kind;
        GiftType type;
    };
    constexpr Family families[] = {{products::CoinPacks, RewardKind::Coin, GiftType::Coin},
                                   {products::ElixirPacks, RewardKind::Elixir, GiftType::Elixir},
                                   {products::PetPacks, RewardKind::Xp, GiftType::Xp}};
    // One payment with credit is enough to rule the gift out, even if the other went through the
    // channel.
    if (std::ranges::count(purchase.payments, PaymentRoute::ChargeCredit) > 0) return;
    for (const auto& [first, kind, type] : families) {
        const auto good = std::ranges::find(purchase.order.goods, kind, &Reward::kind);
        if (!products::InFamily(purchase.order.index, first) || good == purchase.order.goods.end()) continue;
        const int multiplier = purchase.multipleNumber;
        // A pack of 500 coins at multiplier 3 is offered as 1500 under its product id with _X3
        // added; at 1 the id stays bare.
        const int64_t count = SaturatingMultiply(good->amount, multiplier);
        const std::string suffix = multiplier > 1 ? fmt::format("_X{}", multiplier) : "";
        Offer({purchase.productId + suffix, type, count}, PictureOf(kind), AmountStr(count));
    }
}

engine::Task<> GiftBox::ShowAfterGoods() {
    co_await Get<Rewards>().Presented();
    giftBoxPanel.Show();
}

engine::Task<> GiftBox::SetupGift(Receiver receiver) {
    Log(" Setup Gift Team , Product Id  : {} , Count : {} , Type : {}", gift.giftProductId, gift.giftCount,
        static_cast<int>(gift.giftType));
    auto* gifts = Find<hooks::PurchaseGifts>();
    if (!gifts || (receiver == Receiver::TeamMate && Save().partyId.empty())) {
        MessageSet(Text("storeTeamGift1"));
        co_return;
    }
    // Taken after the refusal above, so that message shows without the loading panel, and held
    // until the hook's call ends, even by an exception.
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    if (receiver == Receiver::Friend) {
        co_await gifts->SetupFriendForGift(gift);
    } else {
        co_await gifts->GetInfoMyPartyForGift(gift);
    }
}

}  // namespace game
