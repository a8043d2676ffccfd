#pragma once

#include "game/core/backend/outbox.h"
#include "game/core/record.h"
#include "game/slot/manager.h"

namespace game {

/// The calls of the backend's friendship service. A failure is logged, and gives an empty result. What changes a
/// friendship goes through the outbox, in order for each other player, so that none is lost and a later one is never
/// overtaken by an earlier one sent again. Each such task ends once its first attempt has been answered or has failed.
class FriendshipManager : public Manager {
public:
    struct FriendshipData {
        RECORD(FriendshipData,
            Column(std::string, FriendId, "friend_id"),
            Column(std::string, Username, "username"),
            Column(int, AvatarIndex, "avatar_index"),
            Column(int, VipLevel, "vip_level"),
            Column(std::string, Status, "status"))
    };
    struct IncomingFriendRequestData {
        RECORD(IncomingFriendRequestData,
            Column(std::string, RequesterId, "requester_id"),
            Column(std::string, RequesterData, "requester_data"))
    };
    struct SentFriendRequestData {
        RECORD(SentFriendRequestData,
            Column(std::string, TargetId, "target_id"),
            Column(std::string, TargetData, "target_data"))
    };

    explicit FriendshipManager(slotManager& hub);

    /// A request to a player who has asked already accepts theirs.
    engine::Task<> SendFriendRequest(std::string receiverId);
    engine::Task<> CancelFriendRequest(std::string targetUserId);
    /// Ends a friendship, or declines a request.
    engine::Task<> RemoveFriend(std::string friendUserId);
    engine::Task<> BlockUser(std::string blockedUserId);
    engine::Task<> UnblockUser(std::string blockedUserId);

    /// "pending", "accepted", "blocked" or "none"; "error" when the call fails.
    engine::Task<std::string> GetFriendshipStatus(std::string otherUserId);
    engine::Task<std::vector<FriendshipData>> GetAllFriendships();
    engine::Task<std::vector<FriendshipData>> GetFriendsList();
    engine::Task<std::vector<IncomingFriendRequestData>> GetIncomingFriendRequests();
    engine::Task<std::vector<SentFriendRequestData>> GetSentFriendRequests();

private:
    std::string UserId() const;
    engine::Task<> Command(std::string function, std::string other, Json parameters, std::string done,
                           std::string doing);
    template <class Row>
    engine::Task<std::vector<Row>> List(std::string function, std::string ownIdParameter);

    Outbox::Subscription answers;
};

}  // namespace game
