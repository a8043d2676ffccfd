#pragma once

#include "game/hooks/purchase_gifts.h"
#include "game/slot/manager.h"
#include "game/store/purchase/order.h"

namespace game {

/// Offers to pass a pack that was just bought on to a friend or a team mate.
class GiftBox : public Manager {
public:
    explicit GiftBox(slotManager& hub);

    void Offer(PurchaseGift offered, std::string picture, std::string countText);
    /// The gift has been sent.
    void Close() { giftBoxPanel.Hide(); }

private:
    enum class Receiver { TeamMate, Friend };

    void OfferPack(const Purchase& purchase);
    engine::Task<> ShowAfterGoods();
    engine::Task<> SetupGift(Receiver receiver);

    PurchaseGift gift;

    ui::Dialog giftBoxPanel{*this, "giftBoxPanel", "store/GiftBox"};
    ui::Picture giftIcon{giftBoxPanel, "giftIcon"};
    ui::Label giftCountText{giftBoxPanel, "giftCountText"};
    ui::Button friendButton{giftBoxPanel, "friendButton", [this] { Start(SetupGift(Receiver::Friend)); }};
    ui::Button teamButton{giftBoxPanel, "teamButton", [this] { Start(SetupGift(Receiver::TeamMate)); }};
    ui::Button keepButton{giftBoxPanel, "keepButton", [this] { Close(); }};
};

}  // namespace game
