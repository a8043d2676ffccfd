/*
 * Fills the shared team widgets from team or player data. TeamHeader::Set derives the level and
 * the member cap from the team's rubies through the ladder that LadderOf takes from the config.
 */
#include "game/social/teams/team_views.h"

#include "game/core/texts.h"
#include "game/hooks/profile_cards.h"
#include "game/slot/avatars.h"
#include "game/slot/level/vip_manager.h"
#include "game/startup/config_save_data.h"

namespace game {

// An index outside the range falls back to logo 0, so -1 gives team/logo_0.
std::string TeamLogoPicture(int logoIndex) {
    return fmt::format("team/logo_{}", logoIndex >= 0 && logoIndex < TeamLogoCount ? logoIndex : 0);
}

// The ladder merely views the config's lists and must not outlive them.
TeamLadder LadderOf(const ConfigSaveData& config) {
    return {config.teamMemberMaxList, config.teamRubyCountList};
}

void TeamHeader::Set(const Manager& owner, const PartyData& party) {
    const TeamLadder ladder = LadderOf(owner.Config());
    logoImage.Set(TeamLogoPicture(party.LogoIndex));
    teamNameText.Set(party.Name);
    teamDescriptionText.Set(party.Description.empty() ? "-" : IsolateName(party.Description));
    levelText.Set(std::to_string(ladder.ProcessTeamLevel(party.Ruby)));
    scoreText.Set(owner.AmountStr(party.Score));
    memberText.Set(fmt::format("{} / {}", ladder.MemberCap(party.Ruby), party.CurrentMembers));
    vipNeedText.Set(std::to_string(party.RequiredVipLevel));
}

void TeamPlayerRow::SetPlayer(const Manager& owner, const std::string& userId, const std::string& name, int avatarIndex,
                              int vipLevel) {
    userNameText.Set(name);
    avatar.Set(AvatarListManager::Picture(avatarIndex));
    frame.Set(owner.Get<VipManager>().FrameOf(vipLevel));
    // The id is copied, but owner is held by reference and must outlive the button's handler.
    // Where Find gives no ProfileCards, a click does nothing.
    profileButton.onClick = [&owner, userId] {
        if (auto* cards = owner.Find<hooks::ProfileCards>()) cards->LoadUserData(userId);
    };
}

}  // namespace game
