#pragma once

#include "game/slot/rewards.h"

namespace game {

/// The three mixed packs that page sideways at the top of the shop.
class DayOffers : public Manager {
public:
    explicit DayOffers(slotManager& hub);

    void OnStart() override;

private:
    struct Card : ui::Group {
        using Group::Group;
        ui::Label name{*this, "name"};
        ui::Picture picture{*this, "picture"};
        ui::List<RewardView> goods{*this, "goods"};
        ui::Button buy{*this, "buy"};
    };

    void SetDailyOffer();
    /// Throws when the offer's setting is unfit.
    void Fill(Card& card, int position);

    ui::Screen dailyOfferPanel;
    ui::List<Card> dayOffers{dailyOfferPanel, "dayOffers"};
    /// Its value is the page that shows first.
    ui::Label firstPage{dailyOfferPanel, "firstPage"};
};

}  // namespace game
