#include "game/social/teams/membership/team_membership.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/membership/party_info_panel.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"

namespace game {
namespace {

std::string_view JoinRefusalTag(std::string_view refusal) {
    if (Contains(refusal, "You already have a pending request for this team")) return "duplicateRequestDes";
    if (Contains(refusal, "Team not found, deleted, or not open")) return "teamNotAvailableDes";
    return "sendRequestDes2";
}

}  // namespace

engine::Task<> TeamMembership::RequestJoinParty(PartyData party) {
    auto& team = Get<PartyManager>();
    if (team.InTeam()) co_return MessageSet(Text("teamDes2"));
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Get<PartyServer>().RequestJoin(party);
    } catch (const std::runtime_error& error) {
        co_return Fail("request to join", error, JoinRefusalTag(error.what()));
    }
    Log("✅ Join request sent to team {}", party.Id);
    // A team of rivals lets the player in at once.
    co_await team.FindOwnTeam();
    MessageSet(Text(team.InTeam() ? "teamWelcome" : "sendRequestDes1"));
    if (team.InTeam()) co_await team.EnterTeam();
}

engine::Task<> TeamMembership::ChangeMemberRole(PartyMemberData member) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        const std::string role = co_await Get<PartyServer>().ToggleAdmin(member.UserId);
        Announce(member, role == roleAdmin ? "teamAddData1" : "teamAddData2");
    } catch (const std::runtime_error& error) {
        co_return Fail("toggle admin role", error, "sendRequestDes4");
    }
    MessageSet(Text("sendRequestDes3"));
    co_await Get<PartyInfoPanel>().Refresh();
}

engine::Task<> TeamMembership::RemoveMemberFromParty(PartyMemberData member) {
    if (member.UserId == Save().uId) co_return MessageSet("You cannot remove yourself from the team.");
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Get<PartyServer>().RemoveMember(member.UserId);
    } catch (const std::runtime_error& error) {
        co_return Fail("remove member", error, "sendRequestDes4");
    }
    Log("✅ Member {} removed from team {}", member.UserId, Save().partyId);
    MessageSet(Text("teamDes21"));
    Announce(member, "teamDes22");
    co_await Get<PartyInfoPanel>().Refresh();
}

engine::Task<> TeamMembership::LeaveParty() {
    if (Save().partyRole == roleCreator) {
        co_return MessageSet("As the team creator, you cannot leave. Please delete the team instead.");
    }
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Get<PartyServer>().Leave();
    } catch (const std::runtime_error& error) {
        co_return Fail("leave team", error, "teamChat5");
    }
    Log("✅ Left the team successfully!");
    Get<TeamChat>().MessageNewsSend(Text("sendRequestDes5"));
    co_await Get<PartyManager>().ExitTeam();
    MessageSet(Text("sendRequestDes5"));
}

engine::Task<> TeamMembership::DeleteParty() {
    if (Save().partyRole != roleCreator) co_return MessageSet("Only the team creator can delete the team.");
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Get<PartyServer>().Delete();
    } catch (const std::runtime_error& error) {
        co_return Fail("delete team", error, "teamChat5");
    }
    MessageSet(Text("teamDes21"));
    co_await Get<TeamChat>().SendPartyChatMessage(chatTypeDeleteTeam, Text("teamDes29"));
    co_await Get<PartyManager>().ExitTeam();
}

void TeamMembership::Announce(const PartyMemberData& member, std::string_view tag) const {
    Get<TeamChat>().MessageNewsSend(IsolateName(member.Username) + " " + Text(tag));
}

void TeamMembership::Fail(std::string_view step, const std::exception& error, std::string_view tag) const {
    Log("❌ Error to {}: {}", step, error.what());
    MessageSet(Text(tag));
}

}  // namespace game
