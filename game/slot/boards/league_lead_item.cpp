/*
 * Draws one board line from a standing, onto which the board's owner may then put prizes, a ticket
 * or a claim button. Lines are reused for other players, so Fill sets or hides what the previous
 * standing left behind, and must run before the owner adds anything.
 */
#include "game/slot/boards/league_lead_item.h"

#include "game/hooks/profile_cards.h"
#include "game/slot/avatars.h"
#include "game/slot/level/vip_manager.h"

namespace game {

void LeagueLeadItem::Fill(Standing next) {
    standing = std::move(next);
    const bool ranked = standing.rank > 0;
    SetState(standing.isMe ? "own" : "");
    leadRankText.Set(ranked ? std::to_string(standing.rank) : "");
    const std::string nameless = standing.isMe ? owner.Text("boardYou") : owner.Text("boardNameless");
    leadNameText.Set(standing.leadName.empty() ? nameless : standing.leadName);
    leadScoreText.Set(MireUtility::DigitNumber(standing.leadScore), standing.leadScore);
    leadScoreText.SetShown(ranked);
    // The player's own avatar and VIP level come from the save record, which may be newer than
    // what the board holds.
    if (standing.isMe) {
        SetAvatarDataMe();
    } else {
        SetAvatarData(standing.avatarIndex, standing.vipLevel);
    }
    leadRewardBox.Hide();
    prizes.Clear();
    ticketIcon.Hide();
    setDataButton.Hide();
}

void LeagueLeadItem::SetPrize(std::string text, std::string picture) {
    leadRewardText.Set(std::move(text));
    leadRewardIcon.Set(std::move(picture));
    leadRewardBox.Show();
}

void LeagueLeadItem::SetPrizes(const std::vector<Reward>& rewards) {
    prizes.Clear();
    for (const Reward& reward : rewards) {
        if (reward.amount > 0) prizes.Add().Set(owner, reward);
    }
}

void LeagueLeadItem::AddPrize(std::string picture, int64_t amount) {
    if (amount <= 0) return;
    RewardView& prize = prizes.Add();
    prize.icon.Set(std::move(picture));
    prize.text.Set(owner.AmountStr(amount, UnitWords::Short), amount);
}

void LeagueLeadItem::OfferClaim(std::function<void()> claim) {
    setDataButton.onClick = std::move(claim);
    setDataButton.Show();
}

void LeagueLeadItem::SetAvatarData(int avatarIndex, int vipLevel) {
    // An index outside the avatar list gets the frame of VIP level 0, whatever level came with it.
    const bool known = avatarIndex >= 0 && avatarIndex < AvatarListManager::Count();
    leadLogo.Set(AvatarListManager::Picture(avatarIndex));
    leadFrame.Set(owner.Get<VipManager>().FrameOf(known ? vipLevel : 0));
}

void LeagueLeadItem::SetAvatarDataMe() {
    SetAvatarData(owner.Save().AvatarIndex, owner.Save().UserVipType);
}

void LeagueLeadItem::ProfileLoader() const {
    // ProfileCards is an optional feature: when Find returns null, a tap on the line does nothing.
    if (auto* cards = owner.Find<hooks::ProfileCards>()) cards->LoadUserData(standing.leadId);
}

}  // namespace game
