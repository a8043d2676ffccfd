#pragma once

#include "game/events/deal/deal_rules.h"
#include "game/slot/rewards.h"

namespace game {

/// One deal on the page. Its state is "locked", "open" or "bought".
class DealItemManager : public ui::Group {
public:
    DealItemManager(ui::Place place, std::string_view name, const Manager& owner) : Group(place, name), owner(owner) {}

    void Fill(const DealData& deal, int itemIndex, bool open);
    /// The rockets that it has still to send to the track.
    void ShowRockets(int64_t rockets);

    ui::Button priceButton{*this, "priceButton"};
    ui::Cue rocketSpawner{*this, "rocketSpawner"};

private:
    /// A reward slot. That of a chest has a help, which shows its odds.
    struct DealRewardItem : RewardView {
        using RewardView::RewardView;
        ui::Button helpIcon{*this, "helpIcon"};
    };

    void SetPrice(const DealData& deal);

    const Manager& owner;
    ui::Label numberText{*this, "numberText"};
    ui::Label rocketText{*this, "rocketText"};
    ui::Label balanceText{*this, "balanceText"};
    ui::List<DealRewardItem> rewardItems{*this, "rewardItems"};
};

}  // namespace game
