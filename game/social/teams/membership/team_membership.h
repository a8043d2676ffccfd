#pragma once

#include "game/slot/manager.h"
#include "game/social/teams/team_records.h"

namespace game {

/// Applying, roles, removing, leaving and deleting. The save changes only once the server has agreed.
class TeamMembership : public Manager {
public:
    explicit TeamMembership(slotManager& hub) : Manager(hub, "TeamMembership") {}

    engine::Task<> RequestJoinParty(PartyData party);
    engine::Task<> ChangeMemberRole(PartyMemberData member);
    engine::Task<> RemoveMemberFromParty(PartyMemberData member);
    engine::Task<> LeaveParty();
    engine::Task<> DeleteParty();

private:
    void Announce(const PartyMemberData& member, std::string_view tag) const;
    void Fail(std::string_view step, const std::exception& error, std::string_view tag) const;
};

}  // namespace game
