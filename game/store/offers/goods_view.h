#pragma once

#include "game/slot/rewards.h"
#include "game/store/purchase/order.h"

namespace game {

/// The goods of an order, for the layout store/OfferGoods, or any other few rewards.
struct GoodsView : ui::List<RewardView> {
    explicit GoodsView(ui::Place place, std::string_view name = "goods") : List(place, name) {}

    void Set(const Manager& owner, const Order& order, int multiple = 1, UnitWords words = UnitWords::Short) {
        SetRewards(owner, order.goods, multiple, words);
    }
    void SetRewards(const Manager& owner, const std::vector<Reward>& goods, int multiple = 1,
                    UnitWords words = UnitWords::Short) {
        Clear();
        for (const Reward& good : goods) {
            Add().Set(owner, {good.kind, SaturatingMultiply(good.amount, multiple)}, words);
        }
    }
};

}  // namespace game
