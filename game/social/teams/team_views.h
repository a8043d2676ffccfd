#pragma once

#include "game/slot/manager.h"
#include "game/social/teams/team_records.h"
#include "game/social/teams/team_rules.h"

namespace game {

inline constexpr int TeamLogoCount = 12;

/// An index from another player's row may be anything; one out of range gives the first logo.
std::string TeamLogoPicture(int logoIndex);

TeamLadder LadderOf(const ConfigSaveData& config);

/// What every screen tells of a team, laid out as `social/teams/TeamHeader`.
class TeamHeader : public ui::Group {
public:
    using Group::Group;
    void Set(const Manager& owner, const PartyData& party);

private:
    ui::Picture logoImage{*this, "logoImage"};
    ui::Label teamNameText{*this, "teamNameText"};
    ui::Label teamDescriptionText{*this, "teamDescriptionText"};
    ui::Label levelText{*this, "levelText"};
    ui::Label scoreText{*this, "scoreText"};
    ui::Label memberText{*this, "memberText"};
    ui::Label vipNeedText{*this, "vipNeedText"};
};

/// A row about a player: the name, and the face that opens their profile, laid out as `social/teams/Face`.
class TeamPlayerRow : public ui::Group {
public:
    using Group::Group;

    /// Takes any record of a member, an applicant or a poster.
    void SetPlayer(const Manager& owner, const auto& row) {
        SetPlayer(owner, row.UserId, row.Username, row.AvatarIndex, row.VipLevel);
    }

private:
    void SetPlayer(const Manager& owner, const std::string& userId, const std::string& name, int avatarIndex,
                   int vipLevel);

    ui::Label userNameText{*this, "userNameText"};
    ui::Picture avatar{*this, "avatar"};
    ui::Picture frame{*this, "frame"};
    ui::Button profileButton{*this, "profileButton"};
};

}  // namespace game
