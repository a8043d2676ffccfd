#pragma once

#include "game/slot/rewards.h"

namespace game {

/// One player's place on a board, or a winner of its lottery, who has no rank.
struct Standing {
    std::string leadId;
    std::string leadName;
    int64_t leadScore = 0;
    int rank = 0;
    int avatarIndex = 0;
    int vipLevel = 0;
    bool isMe = false;
};

/// One line of any board. Filling it takes off its prizes, ticket and claim button, which its owner then puts on.
class LeagueLeadItem : public ui::Group {
public:
    LeagueLeadItem(ui::Place place, std::string_view name, const Manager& owner) : Group(place, name), owner(owner) {}

    void Fill(Standing standing);
    const Standing& Who() const { return standing; }

    /// A prize in words, such as a sum of money.
    void SetPrize(std::string text, std::string picture = {});
    /// A prize of up to four goods.
    void SetPrizes(const std::vector<Reward>& rewards);
    /// One more beside them that is no Reward, such as stars.
    void AddPrize(std::string picture, int64_t amount);
    /// Marks a place that takes part in the lottery.
    void ShowTicket() { ticketIcon.Show(); }
    void OfferClaim(std::function<void()> claim);

private:
    void SetAvatarData(int avatarIndex, int vipLevel);
    void SetAvatarDataMe();
    void ProfileLoader() const;

    const Manager& owner;
    Standing standing;

    ui::Button profileButton{*this, "profileButton", [this] { ProfileLoader(); }};
    ui::Label leadRankText{*this, "leadRankText"};
    ui::Picture leadLogo{*this, "leadLogo"};
    ui::Picture leadFrame{*this, "leadFrame"};
    ui::Label leadNameText{*this, "leadNameText"};
    ui::Label leadScoreText{*this, "leadScoreText"};
    ui::Panel leadRewardBox{*this, "leadRewardBox"};
    ui::Picture leadRewardIcon{leadRewardBox, "leadRewardIcon"};
    ui::Label leadRewardText{leadRewardBox, "leadRewardText"};
    ui::List<RewardView> prizes{*this, "prizes"};
    ui::Panel ticketIcon{*this, "ticketIcon"};
    ui::Button setDataButton{*this, "setDataButton"};
};

}  // namespace game
