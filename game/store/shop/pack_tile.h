#pragma once

#include "game/store/store_manager.h"

namespace game {

/// A pack with its price on a button, as screens/store/PackTile.qml shows it.
struct PackTile : ui::Group {
    using Group::Group;

    void Sell(StoreManager& store, Order order, std::string amountText) {
        amount.Set(std::move(amountText));
        buy.SetText(store.PriceText(order.index));
        buy.onClick = [&store, order = std::move(order)] { store.PurchaseProduct(order); };
    }

    ui::Label amount{*this, "amount"};
    /// What it holds without the coupon, crossed out.
    ui::Label plainAmount{*this, "plainAmount"};
    /// What comes on top.
    ui::Label bonus{*this, "bonus"};
    ui::Button buy{*this, "buy"};
};

}  // namespace game
