#include "game/social/teams/membership/join_requests.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/social/teams/chat/team_chat.h"
#include "game/social/teams/party_manager.h"
#include "game/social/teams/party_server.h"

namespace game {

void JoinRequests::GetRequest() {
    if (IsOfficer(Save().partyRole)) Start(Load());
}

engine::Task<> JoinRequests::Load() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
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
        row.acceptButton.onClick = [this, request] { Start(AcceptJoinRequest(request)); };
        row.rejectButton.onClick = [this, request] { Start(RejectJoinRequest(request)); };
    }
}

engine::Task<> JoinRequests::AcceptJoinRequest(PartyJoinRequestData request) {
    const PartyData& party = Get<PartyManager>().MyPartyData();
    if (party.CurrentMembers >= LadderOf(Config()).MemberCap(party.Ruby)) co_return MessageSet(Text("teamDes17"));
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Get<PartyServer>().AcceptJoinRequest(request.Id);
    } catch (const std::runtime_error& error) {
        Log("❌ Error to accept join request {}: {}", request.Id, error.what());
        co_return MessageSet(Text("teamDes17"));
    }
    Log("✅ Join request {} accepted successfully!", request.Id);
    Answered(request, "teamDes16");
    co_await Get<PartyManager>().GetUserPartyInfo();
}

engine::Task<> JoinRequests::RejectJoinRequest(PartyJoinRequestData request) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Get<PartyServer>().RejectJoinRequest(request.Id);
    } catch (const std::runtime_error& error) {
        co_return Log("❌ Error to reject join request {}: {}", request.Id, error.what());
    }
    Log("✅ Join request {} rejected successfully!", request.Id);
    Answered(request, "teamDes19");
}

void JoinRequests::Answered(const PartyJoinRequestData& request, std::string_view verdictTag) {
    const std::string subject = Text("teamDes15");
    MessageSet(subject + " " + Text(verdictTag));
    Get<TeamChat>().MessageNewsSend(fmt::format("{} {} {}", subject, IsolateName(request.Username), Text(verdictTag)));
    std::erase(requestDataList, request);
    Redraw();
}

}  // namespace game
