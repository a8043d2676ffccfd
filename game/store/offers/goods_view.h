#pragma once

#include "game/slot/rewards.h"
#include "game/store/purchase/order.h"

namespace game {

/// The goods of an order, for the layout store/OfferGoods.
struct GoodsView : ui::List<RewardView> {
    explicit GoodsView(ui::Place place) : List(place, "goods") {}

    void Set(const Manager& owner, const Order& order, int multiple = 1) {
        Clear();
        for (const Reward& good : order.goods) Add().Set(owner, {good.kind, SaturatingMultiply(good.amount, multiple)});
    }
};

}  // namespace game
