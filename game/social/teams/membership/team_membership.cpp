/*
 * Sends the requests that change who belongs to a team and in which role, and acts on their
 * answers in two places. The readers set up in the constructor do what must follow whenever an
 * answer arrives: team news and the change to the player's own membership. The coroutines check
 * what can be checked beforehand, send the letter, wait, and then show a message and bring the
 * screen up to date. Anything that must not be lost when nobody is waiting therefore belongs in a
 * reader.
 */
#include "game/social/teams/membership/team_membership.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/membership/party_info_panel.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"

namespace game {
namespace {

// The server's refusals are told apart by their wording, so a change to these sentences there
// would make both cases fall through to the general message.
std::string_view JoinRefusalTag(std::string_view refusal) {
    if (Contains(refusal, "You already have a pending request for this team")) return "duplicateRequestDes";
    if (Contains(refusal, "Team not found, deleted, or not open")) return "teamNotAvailableDes";
    return "sendRequestDes2";
}

}  // namespace

TeamMembership::TeamMembership(slotManager& hub) : Manager(hub, "TeamMembership") {
    auto& server = Get<PartyServer>();
    // Wraps each handler so that a refusal is logged and goes no further; `onAgreed` can rely on
    // an accepted answer. `function` is a view that the stored handler keeps, so it must be given
    // text that lives on, such as the literals below.
    const auto read = [&](std::string_view function, auto onAgreed) {
        readers.push_back(server.Read(
            function, [this, function, onAgreed](const Outbox::Letter& letter, const Outbox::Answer& answer) {
                if (!answer.Ok()) return Log("❌ {} refused: {}", function, answer.refusal->what());
                onAgreed(letter, answer);
            }));
    };
    // Nothing follows from agreement here; the reader is there to log a refusal. RequestJoinParty
    // does the rest.
    read("party_request_join", [](const auto&, const auto&) {});
    read("party_toggle_member_admin", [this](const auto& letter, const auto& answer) {
        // The answer's body is the role after the toggle, so it decides which of the two news
        // lines is posted.
        Announce(letter, FromJson<std::string>(answer.body) == roleAdmin ? "teamAddData1" : "teamAddData2");
    });
    read("party_remove_member", [this](const auto& letter, const auto&) { Announce(letter, "teamDes22"); });
    // The farewell goes to the team just left, while the save still names it and the player's role in it.
    read("party_leave_team", [this](const auto& letter, const auto&) {
        Get<TeamChat>().NewsAfter(letter, Text("sendRequestDes5"));
        Get<PartyManager>().LeftTeam(letter.Note["party"].template As<std::string>());
    });
    read("party_delete_team", [this](const auto& letter, const auto&) {
        // The news comes before LeftTeam for the same reason as in leaving. The team's id is taken
        // from the note, which names the team the request was about.
        Get<TeamChat>().NewsAfter(letter, Text("teamDes29"), chatTypeDeleteTeam);
        Get<PartyManager>().LeftTeam(letter.Note["party"].template As<std::string>());
    });
}

// The team is taken by value, because the coroutine still needs it after waiting, when the panel
// may show another one.
engine::Task<> TeamMembership::RequestJoinParty(PartyData party) {
    auto& team = Get<PartyManager>();
    if (team.InTeam()) co_return MessageSet(Text("teamDes2"));
    auto& server = Get<PartyServer>();
    const Outbox::Answer answer = co_await server.Answer(server.RequestJoin(party));
    if (!answer.Ok()) co_return Fail("request to join", *answer.refusal, JoinRefusalTag(answer.refusal->what()));
    Log("✅ Join request sent to team {}", party.Id);
    // A team of rivals lets the player in at once.
    co_await team.FindOwnTeam();
    // InTeam is asked again after FindOwnTeam: true means that the player was let in and enters
    // now, false that the application is waiting.
    MessageSet(Text(team.InTeam() ? "teamWelcome" : "sendRequestDes1"));
    if (team.InTeam()) co_await team.EnterTeam();
}

engine::Task<> TeamMembership::ChangeMemberRole(PartyMemberData member) {
    auto& server = Get<PartyServer>();
    const Outbox::Answer answer = co_await server.Answer(server.ToggleAdmin(member));
    if (!answer.Ok()) co_return Fail("toggle admin role", *answer.refusal, "sendRequestDes4");
    MessageSet(Text("sendRequestDes3"));
    // The panel is read again from the server, so the row and its buttons follow the new role.
    co_await Get<PartyInfoPanel>().Refresh();
}

engine::Task<> TeamMembership::RemoveMemberFromParty(PartyMemberData member) {
    // Leaving has its own request, with its own farewell and clean-up, so removal refuses the
    // player's own id before anything is sent.
    if (member.UserId == Save().uId) co_return MessageSet("You cannot remove yourself from the team.");
    auto& server = Get<PartyServer>();
    const Outbox::Answer answer = co_await server.Answer(server.RemoveMember(member));
    if (!answer.Ok()) co_return Fail("remove member", *answer.refusal, "sendRequestDes4");
    Log("✅ Member {} removed from team {}", member.UserId, Save().partyId);
    MessageSet(Text("teamDes21"));
    co_await Get<PartyInfoPanel>().Refresh();
}

engine::Task<> TeamMembership::LeaveParty() {
    // A creator has to delete the team instead, and DeleteParty makes the opposite check, so for a
    // given role one of the two goes ahead.
    if (Save().partyRole == roleCreator) {
        co_return MessageSet("As the team creator, you cannot leave. Please delete the team instead.");
    }
    auto& server = Get<PartyServer>();
    const Outbox::Answer answer = co_await server.Answer(server.Leave());
    if (!answer.Ok()) co_return Fail("leave team", *answer.refusal, "teamChat5");
    Log("✅ Left the team successfully!");
    // This is the screen's side of leaving; the save's side is LeftTeam in the reader above.
    co_await Get<PartyManager>().ExitTeam();
    MessageSet(Text("sendRequestDes5"));
}

engine::Task<> TeamMembership::DeleteParty() {
    if (Save().partyRole != roleCreator) co_return MessageSet("Only the team creator can delete the team.");
    auto& server = Get<PartyServer>();
    const Outbox::Answer answer = co_await server.Answer(server.Delete());
    if (!answer.Ok()) co_return Fail("delete team", *answer.refusal, "teamChat5");
    MessageSet(Text("teamDes21"));
    co_await Get<PartyManager>().ExitTeam();
}

void TeamMembership::Announce(const Outbox::Letter& step, std::string_view tag) {
    // The name comes from the note, so the line can be written even if the member is no longer in
    // any list at hand.
    Get<TeamChat>().NewsAfter(step, IsolateName(step.Note["username"].As<std::string>()) + " " + Text(tag));
}

// The log gets the error's own text, while the player sees the translated message for `tag`.
void TeamMembership::Fail(std::string_view step, const std::exception& error, std::string_view tag) const {
    Log("❌ Error to {}: {}", step, error.what());
    MessageSet(Text(tag));
}

}  // namespace game
