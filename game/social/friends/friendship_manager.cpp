/*
 * Talks to the friendship service in two ways. Changes go through Command, which posts a letter to
 * the outbox and waits for its first answer, while the handler set up in the constructor logs the
 * outcome. Reads go straight to the backend, and turn an exception into a log line and a plain
 * value: an empty list or "error".
 */
#include "game/social/friends/friendship_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/game.h"

namespace game {
namespace {

// Command posts and the constructor reads under this one name, so a single handler serves the
// different commands.
constexpr const char* FriendshipLetter = "friendship";

}  // namespace

FriendshipManager::FriendshipManager(slotManager& hub)
    : Manager(hub, "FriendshipManager"),
      answers(
          hub.game.Outbox().Read(FriendshipLetter, [this](const Outbox::Letter& letter, const Outbox::Answer& answer) {
              // The wording comes from the letter's own note, so nothing of the task that posted
              // it is needed here. The refusal is read only once Ok has ruled out success.
              if (answer.Ok()) return Log("✅ {}: {}", letter.Note["done"].As<std::string>(), answer.body);
              Log("❌ Error {}: {}", letter.Note["doing"].As<std::string>(), answer.refusal->what());
          })) {}

std::string FriendshipManager::UserId() const {
    return Client().UserId();
}

// The strings are taken by value because the callers return the task at once, while it may still
// be waiting. Blocking and then unblocking player ab posts two letters under "friend:ab", which
// keeps them in that order.
engine::Task<> FriendshipManager::Command(std::string function, std::string other, Json parameters, std::string done,
                                          std::string doing) {
    const std::string id = slManager.game.Outbox().Post(FriendshipLetter, "friend:" + other, "/function/" + function,
                                                        parameters, {{"done", done}, {"doing", doing}});
    co_await slManager.game.Outbox().FirstAnswer(id);
}

// The service functions differ in what they call the player's id, hence ownIdParameter. Parsing
// stands inside the try, so an answer that makes it throw also ends as an empty list, which a
// caller cannot tell from having no rows.
template <class Row>
engine::Task<std::vector<Row>> FriendshipManager::List(std::string function, std::string ownIdParameter) {
    try {
        const Json parameters{{ownIdParameter, UserId()}};
        const std::string answer = co_await Client().Rpc(function, parameters);
        Log("✅ {} Result: {}", function, answer);
        co_return FromJson<std::vector<Row>>(answer);
    } catch (const std::exception& error) {
        Log("❌ Error in {}: {}", function, error.what());
        co_return std::vector<Row>();
    }
}

engine::Task<> FriendshipManager::SendFriendRequest(std::string receiverId) {
    // Copied when the request is made, as is the time below, so a letter sent again later carries
    // the same values.
    const Json userData{
        {"username", Save().VillageName}, {"avatar_index", Save().AvatarIndex}, {"vip_level", Save().UserVipType}};
    return Command("friendships_send_request", receiverId,
                   {{"p_sender_id", UserId()},
                    {"p_receiver_id", receiverId},
                    {"p_request_time", Now().ToString()},
                    {"p_user_data", userData}},
                   "Friend request sent", "sending friend request");
}

engine::Task<> FriendshipManager::CancelFriendRequest(std::string targetUserId) {
    return Command("friendships_cancel_request", targetUserId, {{"p_requester", UserId()}, {"p_target", targetUserId}},
                   "Friend request canceled", "canceling friend request");
}

engine::Task<> FriendshipManager::RemoveFriend(std::string friendUserId) {
    return Command("friendships_remove_friend", friendUserId, {{"user1", UserId()}, {"user2", friendUserId}},
                   "Friend removed", "removing friend");
}

engine::Task<> FriendshipManager::BlockUser(std::string blockedUserId) {
    return Command("friendships_block_user", blockedUserId,
                   {{"blocker", UserId()}, {"blocked", blockedUserId}, {"block_time", Now().ToString()}},
                   "User blocked", "blocking user");
}

engine::Task<> FriendshipManager::UnblockUser(std::string blockedUserId) {
    return Command("friendships_unblock_user", blockedUserId, {{"blocker", UserId()}, {"blocked", blockedUserId}},
                   "User unblocked", "unblocking user");
}

engine::Task<std::string> FriendshipManager::GetFriendshipStatus(std::string otherUserId) {
    try {
        const Json parameters{{"user1", UserId()}, {"user2", otherUserId}};
        const std::string status = co_await Client().Rpc<std::string>("friendships_get_status", parameters);
        Log("✅ Friendship status: {}", status);
        // An empty status is a real answer and stays apart from "error", where nothing is known.
        co_return status.empty() ? "none" : status;
    } catch (const std::exception& error) {
        Log("❌ Error getting friendship status: {}", error.what());
        co_return "error";
    }
}

engine::Task<std::vector<FriendshipManager::FriendshipData>> FriendshipManager::GetAllFriendships() {
    return List<FriendshipData>("friendships_get_all", "p_user_id");
}

engine::Task<std::vector<FriendshipManager::FriendshipData>> FriendshipManager::GetFriendsList() {
    // This function takes the id as user_id, where the other lists use p_user_id.
    return List<FriendshipData>("friendships_get_friends", "user_id");
}

engine::Task<std::vector<FriendshipManager::IncomingFriendRequestData>> FriendshipManager::GetIncomingFriendRequests() {
    return List<IncomingFriendRequestData>("friendships_get_pending_requests", "p_user_id");
}

engine::Task<std::vector<FriendshipManager::SentFriendRequestData>> FriendshipManager::GetSentFriendRequests() {
    return List<SentFriendRequestData>("friendships_get_sent_requests", "p_user_id");
}

}  // namespace game
