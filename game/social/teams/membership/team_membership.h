#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"
#include "game/social/teams/team_records.h"

namespace game {

/// Applying, roles, removing, leaving and deleting. The save changes, and the team hears of it, once the server has
/// agreed, whenever that answer comes.
class TeamMembership : public Manager {
public:
    explicit TeamMembership(slotManager& hub);

    engine::Task<> RequestJoinParty(PartyData party);
    engine::Task<> ChangeMemberRole(PartyMemberData member);
    engine::Task<> RemoveMemberFromParty(PartyMemberData member);
    engine::Task<> LeaveParty();
    engine::Task<> DeleteParty();

private:
    /// Posts the news of a step about a member, named in the letter's note.
    void Announce(const Outbox::Letter& step, std::string_view tag);
    void Fail(std::string_view step, const std::exception& error, std::string_view tag) const;

    std::vector<Outbox::Subscription> readers;
};

}  // namespace game
