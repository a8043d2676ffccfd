#pragma once

#include "game/slot/day/day_rules.h"
#include "game/slot/rewards.h"

namespace game {

/// Welcomes a player who has been away for ten hours or more, with a gift that grows with the absence.
class ComebackGift : public Manager {
public:
    explicit ComebackGift(slotManager& hub) : Manager(hub, "ComebackGift") {}

    void ReturnGiftProcess();

private:
    void Offer(ComebackAmounts base);
    int64_t SetRewardReturn(int64_t amount) const;
    void CreateMixPop();

    std::optional<ComebackAmounts> owed;

    // Closing the panel collects too, so that no way out of it loses the gift.
    ui::Dialog returnGiftPanel{*this, "returnGiftPanel", "slot/day/Comeback", [this] { CreateMixPop(); }};
    ui::List<RewardView> gifts{returnGiftPanel, "gifts"};
    ui::Button collectButton{returnGiftPanel, "collectButton", [this] { CreateMixPop(); }};
};

}  // namespace game
