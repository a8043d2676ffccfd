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
    /// Pays the gift and queues the panel that offers it: the opening has moved the time that an absence counts from,
    /// so a game that ends before the panel is closed must not lose the gift.
    void Offer(ComebackAmounts base);
    int64_t SetRewardReturn(int64_t amount) const;
    /// Keeps the gift's coins out of the shown balance until the panel has been closed.
    engine::Task<> KeepBack(int64_t coins);
    void CreateMixPop();

    bool following = false;
    /// What was paid, for the pop-up after the panel.
    std::optional<std::vector<Reward>> unshown;

    // Closing the panel collects too, so that every way out of it shows the gift.
    ui::Dialog returnGiftPanel{*this, "returnGiftPanel", "slot/day/Comeback", [this] { CreateMixPop(); }};
    ui::List<RewardView> gifts{returnGiftPanel, "gifts"};
    ui::Button collectButton{returnGiftPanel, "collectButton", [this] { CreateMixPop(); }};
};

}  // namespace game
