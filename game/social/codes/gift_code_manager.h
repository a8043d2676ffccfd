#pragma once

#include "game/slot/rewards.h"

namespace game {

/// Redeems the codes that the operator hands out. Their charge credit is in tomans, whatever the player's language.
class GiftCodeManager : public Manager {
public:
    explicit GiftCodeManager(slotManager& hub);

    ui::Dialog giftCodePanel{*this, "giftCodePanel", "social/codes/GiftCode"};

private:
    struct GiftCodeResponse;

    engine::Task<> UseGiftCode();
    void Answer(const GiftCodeResponse& response);
    void Take(const GiftCodeResponse& gift);
    std::vector<Reward> RewardsOf(const GiftCodeResponse& gift) const;
    void RewardProcess(const Reward& reward);
    void ShowGift(const std::vector<Reward>& rewardList);

    ui::Input giftCodeInput{giftCodePanel, "giftCodeInput"};
    ui::Button sendButton{giftCodePanel, "sendButton", [this] { Start(UseGiftCode()); }};

    ui::Dialog giftPanel{*this, "giftPanel", "slot/Rewards"};
    ui::Label title{giftPanel, "title"};
    ui::List<RewardView> items{giftPanel, "items"};
};

}  // namespace game
