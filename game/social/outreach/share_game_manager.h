#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"
#include "game/social/outreach/invitations.h"

namespace game {

struct UserReferralData;

/// Referral codes: the player's own with its ladder of rewards, and the one code of another's that they may enter.
/// Rewards are charge credit in the player's currency. The rows that make a code and record its use go through the
/// outbox: each is stored once, and the use is paid once, when its answer comes, also at a later start.
class ShareGameManager : public Manager {
public:
    explicit ShareGameManager(slotManager& hub);

    void Open();
    void OnStart() override { Start(StartProcess()); }

private:
    engine::Task<> StartProcess();
    int64_t Credit(int thousands) const;
    int64_t InviteRewardCode() const;
    std::vector<ReferralStep> Ladder() const;
    std::string AvatarJson() const;

    engine::Task<> SetupReferralCode();
    void TakeCode(const Outbox::Letter& letter, const Outbox::Answer& answer);
    void TakeUse(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// Counts the uses of the player's code and pays for them. False when they could not be read.
    engine::Task<bool> GetShareData();
    void Process();
    void ShowStanding();
    void ShareGame() const;

    engine::Task<> CheckGetReward();
    engine::Task<> InviteCodeCheck();
    engine::Task<> SetupShareRow(UserReferralData owner);
    void RefuseCode(std::string_view tag);
    void CodeAccepted();
    void Announce(int64_t reward);

    ui::Dialog invitePanel{*this, "invitePanel", "social/outreach/Invite"};
    ui::Label codeText{invitePanel, "codeText"};
    ui::Label codeRewardText{invitePanel, "codeRewardText"};
    ui::Bar sliderImage{invitePanel, "sliderImage"};
    ui::Label goalText{invitePanel, "goalText"};
    ui::Label rewardAmountText{invitePanel, "rewardAmountText"};
    ui::Button shareButton{invitePanel, "shareButton", [this] { ShareGame(); }};
    ui::Button enterCodeButton{invitePanel, "enterCodeButton", [this] { inviteCheckPanel.Show(); }};
    ui::Panel inviterGetBox{invitePanel, "inviterGetBox"};

    ui::Dialog inviteCheckPanel{*this, "inviteCheckPanel", "social/outreach/InviteCode"};
    ui::Input inviteCode{inviteCheckPanel, "inviteCode"};
    ui::Label errorInput{inviteCheckPanel, "errorInput"};
    ui::Button checkButton{inviteCheckPanel, "checkButton", [this] { Start(InviteCodeCheck()); }};

    ui::Dialog inviteGetPanel{*this, "inviteGetPanel", "social/outreach/InviteReward"};
    ui::Label rewardGetText{inviteGetPanel, "rewardGetText"};

    Outbox::Subscription codes;
    Outbox::Subscription uses;
};

}  // namespace game
