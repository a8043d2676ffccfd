#pragma once

#include "game/slot/rewards.h"

namespace game {

/// The gift for linking an account, which waits at the next start.
class GiftItemManager : public Manager {
public:
    explicit GiftItemManager(slotManager& hub) : Manager(hub, "GiftItemManager") {}

    void OnStart() override;

private:
    /// The values of the stored setting "pLoginGiftState".
    enum class Due { Never, WhenElixirEnds, AtStart };

    Due State() const { return static_cast<Due>(Prefs().GetInt("pLoginGiftState")); }
    void LoginStateSet() { Prefs().SetInt("pLoginGiftState", static_cast<int>(Due::Never)); }
    void GetReward();

    /// Closing it collects the gift.
    ui::Dialog loginGiftPanel{*this, "loginGiftPanel", "social/codes/LoginGift", [this] { GetReward(); }};
    ui::List<RewardView> items{loginGiftPanel, "items"};
};

}  // namespace game
