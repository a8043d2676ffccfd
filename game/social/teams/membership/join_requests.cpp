/*
 * Shows officers the pending requests to join the party and sends their verdicts as letters. Each
 * verdict is handled twice: the waiting coroutine updates the panel through Answered, while the
 * outbox reader calls Announce to put the news in the team chat. Announce works from the letter
 * alone, so it needs neither the panel nor the loaded list.
 */
#include "game/social/teams/membership/join_requests.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"

namespace game {

JoinRequests::JoinRequests(slotManager& hub)
    : Manager(hub, "JoinRequests"),
      accepts(Get<PartyServer>().Read("party_accept_join_request",
                                      [this](const auto& letter, const auto& answer) {
                                          Announce(letter, answer, {"accept", "accepted", "teamDes16"});
                                      })),
      rejects(Get<PartyServer>().Read("party_reject_join_request", [this](const auto& letter, const auto& answer) {
          Announce(letter, answer, {"reject", "rejected", "teamDes19"});
      })) {}

void JoinRequests::GetRequest() {
    // For a player who is no officer this does nothing, and the panel stays closed.
    if (IsOfficer(Save().partyRole)) Start(Load());
}

engine::Task<> JoinRequests::Load() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    // Cleared before the read, so a failed load opens an empty panel instead of showing old
    // requests.
    requestDataList.clear();
    try {
        requestDataList = co_await Get<PartyServer>().GetPendingJoinRequests();
        Log("✅ Success to load join Party requests: {}", requestDataList.size());
    } catch (const std::runtime_error& error) {
        Log("❌ Get  Party requests Error : {}", error.what());
    }
    Redraw();
    requestPanel.Show();
}

void JoinRequests::Redraw() {
    requestItemList.Clear();
    for (const PartyJoinRequestData& request : requestDataList) {
        PartyRequestItem& row = requestItemList.Add();
        row.SetPlayer(*this, request);
        row.scoreText.Set(AmountStr(request.Score));
        // Each handler copies its request, because Answered erases the entry from the list and
        // rebuilds the rows.
        row.acceptButton.onClick = [this, request] { Start(AcceptJoinRequest(request)); };
        row.rejectButton.onClick = [this, request] { Start(RejectJoinRequest(request)); };
    }
}

engine::Task<> JoinRequests::AcceptJoinRequest(PartyJoinRequestData request) {
    const PartyData& party = Get<PartyManager>().MyPartyData();
    // A full party is turned away before the server is asked: with a cap of 30 and 30 members no
    // letter is posted. A refusal by the server shows the same message.
    if (party.CurrentMembers >= LadderOf(Config()).MemberCap(party.Ruby)) co_return MessageSet(Text("teamDes17"));
    auto& server = Get<PartyServer>();
    if (!(co_await server.Answer(server.AcceptJoinRequest(request))).Ok()) co_return MessageSet(Text("teamDes17"));
    Answered(request, "teamDes16");
    // An accept changes the membership, so the party's data is fetched anew.
    co_await Get<PartyManager>().GetUserPartyInfo();
}

engine::Task<> JoinRequests::RejectJoinRequest(PartyJoinRequestData request) {
    auto& server = Get<PartyServer>();
    // Without a yes the row stays in the list, and the officer can try again.
    if ((co_await server.Answer(server.RejectJoinRequest(request))).Ok()) Answered(request, "teamDes19");
}

void JoinRequests::Announce(const Outbox::Letter& letter, const Outbox::Answer& answer, const Verdict& verdict) {
    // Read before the answer is checked, since both log lines name the request. The id comes from
    // the body that was sent, the name from the note.
    const int64_t id = Json::Parse(letter.Body)["p_request_id"].As<int64_t>();
    if (!answer.Ok()) return Log("❌ Error to {} join request {}: {}", verdict.verb, id, answer.refusal->what());
    Log("✅ Join request {} {} successfully!", id, verdict.done);
    const std::string name = IsolateName(letter.Note["username"].As<std::string>());
    // Each language has the name where its own sentence wants it.
    Get<TeamChat>().NewsAfter(letter, Localize().Format("teamJoinNews", name, Text(verdict.tag)));
}

void JoinRequests::Answered(const PartyJoinRequestData& request, std::string_view verdictTag) {
    MessageSet(Text("teamDes15") + " " + Text(verdictTag));
    // Erased before the Redraw, which builds its rows from this list.
    std::erase(requestDataList, request);
    Redraw();
}

}  // namespace game
