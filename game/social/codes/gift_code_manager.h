#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/rewards.h"

namespace game {

/// Redeems the codes that the operator hands out. Their charge credit is in tomans, whatever the player's language.
/// A code goes through the outbox, and its gift is paid on the first answer to that one request: the server tells a
/// later request for a code that the player has used, so no gift is paid twice whatever the save still remembers.
class GiftCodeManager : public Manager {
public:
    explicit GiftCodeManager(slotManager& hub);

    ui::Dialog giftCodePanel{*this, "giftCodePanel", "social/codes/GiftCode"};

private:
    struct GiftCodeResponse;

    engine::Task<> UseGiftCode();
    /// Takes the server's answer into the save, whenever it comes.
    void Read(const Outbox::Answer& answer);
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
    Outbox::Subscription answers;
};

}  // namespace game
