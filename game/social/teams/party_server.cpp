/*
 * Calls the backend's team functions in two ways. Queries go through Client().Rpc and hand back a
 * task with the parsed answer, while requests that change something go through Send, which posts a
 * letter to the outbox and returns its id. A manager subscribes to the answers with Read, and a
 * screen can pass the id to Answer and wait. Most functions take the player and team from the
 * save, so it must hold the right team at the call.
 */
#include "game/social/teams/party_server.h"

#include "game/core/backend/backend_client.h"
#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

/// Row updates go apart from the other requests: a newer one stands for those that wait.
constexpr auto rowLane = "team-row";

}  // namespace

using engine::Task;

Json PartyServer::MemberOfOwnTeam(const std::string& userId) const {
    return {{"p_party_id", Save().partyId}, {"p_user_id", userId}};
}

Task<std::string> PartyServer::GetUserActivePartyId() {
    return Client().Rpc<std::string>("party_get_user_active_party_id", {{"p_user_id", Save().uId}});
}

// The answer is one flat object: the team's columns, user_role and exists sit side by side, so the
// team is read from the whole answer. Callers must check Exists before they use Party.
Task<PartyUserInfoResult> PartyServer::GetUserPartyInfo() {
    const auto answer = co_await Client().Rpc<Json>("party_get_user_party_info", MemberOfOwnTeam(Save().uId));
    co_return {answer.As<PartyData>(), answer["user_role"].As<std::string>(), answer["exists"].As<bool>()};
}

Task<PartyFullInfoResult> PartyServer::GetPartyFullInfo(const std::string& partyId) {
    return Client().Rpc<PartyFullInfoResult>("party_get_full_info", {{"p_party_id", partyId}});
}

Task<std::vector<PartyData>> PartyServer::PartyGetTopTeams(int limit, std::string_view orderBy) {
    Log("[PartyManager] Fetching top {} teams by {}...", limit, orderBy);
    return Client().Rpc<std::vector<PartyData>>("party_get_top_teams",
                                                {{"limit_count", limit}, {"order_by_field", orderBy}});
}

Task<std::vector<PartyJoinRequestData>> PartyServer::GetPendingJoinRequests() {
    return Client().Rpc<std::vector<PartyJoinRequestData>>("party_get_pending_join_requests", OwnTeam());
}

Task<std::vector<PartyChatData>> PartyServer::GetMessages(int limit) {
    return Client().Rpc<std::vector<PartyChatData>>("party_chat_get_messages",
                                                    {{"p_party_id", Save().partyId}, {"p_limit_count", limit}});
}

Task<std::vector<DonateGiftData>> PartyServer::DonateGetByState(int state) {
    return Client().Rpc<std::vector<DonateGiftData>>("donate_get_by_state",
                                                     {{"p_user_id", Save().uId}, {"p_state", state}});
}

Task<std::vector<DonateGiftData>> PartyServer::DonateGetRejectedBySender() {
    return Client().Rpc<std::vector<DonateGiftData>>("donate_get_rejected_by_sender", {{"p_user_id", Save().uId}});
}

// The founder has no row in the team yet, so the data that UpdateMemberAndTotals would bring comes
// along here. Now() is read once, at posting, so a letter that is sent again keeps its first time.
std::string PartyServer::Create(const TeamDraft& draft, Json note) {
    const MainSaveData& save = Save();
    return Send("party_create_new",
                {{"p_name", draft.name},
                 {"p_description", draft.description},
                 {"p_logo_index", draft.logoIndex},
                 {"p_max_members", draft.maxMembers},
                 {"p_required_vip_level", draft.vipLevelRequired},
                 {"p_creator_id", save.uId},
                 {"p_creator_username", save.VillageName},
                 {"p_initial_score", save.CurrentStar},
                 {"p_initial_ruby", save.RubyCount},
                 {"p_creator_viplevel", save.UserVipType},
                 {"p_creator_avatar_index", save.AvatarIndex},
                 {"p_created_at", Now().ToString()}},
                std::move(note));
}

// The whole draft is sent, not just what changed, so the caller must fill in every field: a
// maxMembers left at its default would go out as 0.
std::string PartyServer::UpdateInfo(const TeamDraft& draft, Json note) {
    return Send("party_update_info",
                {{"p_party_id", Save().partyId},
                 {"p_name", draft.name},
                 {"p_description", draft.description},
                 {"p_logo_index", draft.logoIndex},
                 {"p_status", "open"},
                 {"p_required_vip_level", draft.vipLevelRequired},
                 {"p_max_members", draft.maxMembers}},
                std::move(note));
}

// The row holds present values, not differences, so a waiting one can be dropped without loss: if
// a row with 100 stars waits and one with 120 follows, sending the second is enough. The empty
// kind makes Send use the function's name, under which PartyManager reads the answer.
std::string PartyServer::UpdateMemberAndTotals() {
    const MainSaveData& save = Save();
    return Send("party_update_member_and_totals",
                {{"p_user_id", save.uId},
                 {"p_party_id", save.partyId},
                 {"p_username", save.VillageName},
                 {"p_party_name", save.partyName},
                 {"p_role", save.partyRole},
                 {"p_score", save.CurrentStar},
                 {"p_ruby", save.RubyCount},
                 {"p_viplevel", save.UserVipType},
                 {"p_avatar_index", save.AvatarIndex}},
                {}, {}, rowLane, Outbox::Posting::ReplaceWaiting);
}

// The team is taken from the argument, because the applicant's save does not hold it yet.
std::string PartyServer::RequestJoin(const PartyData& party) {
    const MainSaveData& save = Save();
    return Send("party_request_join", {{"p_party_id", party.Id},
                                       {"p_user_id", save.uId},
                                       {"p_username", save.VillageName},
                                       {"p_party_name", party.Name},
                                       {"p_viplevel", save.UserVipType},
                                       {"p_avatar_index", save.AvatarIndex},
                                       {"p_score", save.CurrentStar}});
}

std::string PartyServer::AcceptJoinRequest(const PartyJoinRequestData& request) {
    return Send("party_accept_join_request", {{"p_request_id", request.Id}}, {{"username", request.Username}});
}

std::string PartyServer::RejectJoinRequest(const PartyJoinRequestData& request) {
    return Send("party_reject_join_request", {{"p_request_id", request.Id}}, {{"username", request.Username}});
}

std::string PartyServer::ToggleAdmin(const PartyMemberData& member) {
    return Send("party_toggle_member_admin", MemberOfOwnTeam(member.UserId), {{"username", member.Username}});
}

std::string PartyServer::RemoveMember(const PartyMemberData& member) {
    return Send("party_remove_member", MemberOfOwnTeam(member.UserId), {{"username", member.Username}});
}

// The note keeps the id of the team being left, since the save may hold another by the time the
// answer comes; PartyManager::LeftTeam compares such an id.
std::string PartyServer::Leave() {
    return Send("party_leave_team", MemberOfOwnTeam(Save().uId), {{"party", Save().partyId}});
}

std::string PartyServer::Delete() {
    return Send("party_delete_team", OwnTeam(), {{"party", Save().partyId}});
}

// Chat posts share one server function, so the kind, not the function's name, decides who reads
// the answer. The reply data starts as null, because a new request has not been answered yet.
std::string PartyServer::Post(std::string_view kind, std::string_view chatType, const std::string& message, Json note) {
    const MainSaveData& save = Save();
    return Send("party_chat_send_message",
                {{"p_party_id", save.partyId},
                 {"p_user_id", save.uId},
                 {"p_username", save.VillageName},
                 {"p_avatar_index", save.AvatarIndex},
                 {"p_viplevel", save.UserVipType},
                 {"p_role", save.partyRole},
                 {"p_message", message},
                 {"p_event_type", chatType},
                 {"p_created_at", Now().ToString()},
                 {"p_reply_data", std::nullopt},
                 {"p_is_visible", true}},
                std::move(note), kind);
}

std::string PartyServer::DonateReject(int64_t giftId) {
    return Send("donate_reject", {{"p_gift_id", giftId}, {"p_user_id", Save().uId}});
}

std::string PartyServer::Reply(const GiftErrand& errand, Json note) {
    // The fields are filled by position. For a card errand with otherData "7" the reply says
    // Card_send, value 1, index 7; any other gift type goes out as Mine_item_send.
    const ReplayData reply{Save().uId, Save().VillageName,
                           errand.type == GiftType::Card ? "Card_send" : "Mine_item_send", 1,
                           MireUtility::StrToInt(errand.otherData)};
    return Send("party_chat_reply",
                {{"p_message_id", errand.id}, {"p_reply_data", ToJson(reply)}, {"p_send_key", errand.key}},
                std::move(note), GiftLetter, GiftLane);
}

// The amount goes out as text, as DonateGiftData reads it back, and the type by its name in
// GiftTypeNames.
std::string PartyServer::SendGift(const GiftErrand& errand, Json note) {
    const MainSaveData& save = Save();
    const SenderData sender{save.VillageName, save.AvatarIndex, save.UserVipType};
    return Send("party_gift_send",
                {{"p_sender_id", save.uId},
                 {"p_sender_data", ToJson(sender)},
                 {"p_getter_id", errand.mateId},
                 {"p_getter_name", errand.mateName},
                 {"p_donate_type", GiftTypeNames.Name(errand.type)},
                 {"p_main_data", std::to_string(errand.goods.amount)},
                 {"p_other_data", errand.otherData},
                 {"p_time_send", Now().ToString()},
                 {"p_send_key", errand.key}},
                std::move(note), GiftLetter, GiftLane);
}

// The caller picks the function, yet the kind stays the same, so one reader gets the answers to
// the different takes.
std::string PartyServer::Take(std::string_view function, const GiftErrand& errand, Json note) {
    return Send(function, {{"p_gift_id", errand.id}, {"p_user_id", Save().uId}, {"p_take_key", errand.key}},
                std::move(note), GiftTakeLetter, GiftLane);
}

// The name is matched with the letter's kind. For chat posts, gift sends and takes that is the
// kind given to Send, and subscribing under the server function's name would miss them.
Outbox::Subscription PartyServer::Read(std::string_view function, Outbox::Reader reader, Outbox::Charge charge) {
    return Letters().Read(std::string(function), std::move(reader), std::move(charge));
}

Task<Outbox::Answer> PartyServer::Answer(std::string id) {
    {
        // The inner block ends the cover before the open-ended wait below; otherwise the screen
        // would stay covered until a later attempt is answered.
        const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
        if (std::optional<Outbox::Answer> first = co_await Letters().FirstAnswer(id)) co_return std::move(*first);
    }
    // Not a failure: the request may well have been carried out, and only its next attempt can tell.
    Log("Team request {} : no answer yet, it is sent again", id);
    co_return co_await Letters().Settled(id);
}

// The views are turned into owned strings, as the letter outlasts the call. Leave, for example,
// passes no kind and gets the kind party_leave_team and the path /function/party_leave_team, while
// a take has the kind team_gift_take and the path of its own function.
std::string PartyServer::Send(std::string_view function, Json parameters, Json note, std::string_view kind,
                              std::string lane, Outbox::Posting posting) {
    return Letters().Post(std::string(kind.empty() ? function : kind), std::move(lane),
                          fmt::format("/function/{}", function), std::move(parameters), std::move(note), posting);
}

}  // namespace game
