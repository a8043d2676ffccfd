#pragma once

#include "game/store/offers/goods_view.h"

namespace game {

/// Sells the pass that opens the golden line of the Golden Way for one season.
class GoldenPass : public Manager {
public:
    explicit GoldenPass(slotManager& hub);

    /// Shows the offer, while there is a pass to buy.
    void Offer();
    /// Queues the offer for a good customer who has yet to pass a level.
    void OfferAtStart();
    void Withdraw() { goldenPanel.Hide(); }

private:
    void SetupPrice();
    void SetGoldPack();
    void Buy();
    void Grant(const Purchase& purchase);

    ui::Dialog goldenPanel{*this, "goldenPanel", "events/way/Pass"};
    ui::Label headerText{goldenPanel, "headerText"};
    GoodsView packItems{goldenPanel, "packItems"};
    ui::Button buyButton{goldenPanel, "buyButton", [this] { Buy(); }};
};

}  // namespace game
