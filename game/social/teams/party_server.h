#pragma once

#include "game/core/backend/backend_error.h"
#include "game/core/enum_names.h"
#include "game/hooks/purchase_gifts.h"
#include "game/slot/manager.h"
#include "game/social/teams/team_records.h"

namespace game {

inline constexpr auto GiftTypeNames = NamesOf<GiftType>("Elixir", "Coin", "Xp", "Charge", "Item", "Card");

/// What founders and editors choose about a team.
struct TeamDraft {
    std::string name;
    std::string description;
    int logoIndex = 0;
    int vipLevelRequired = 0;
    int maxMembers = 0;
};

struct OutgoingGift {
    std::string getterId;
    std::string getterName;
    GiftType type = GiftType::Elixir;
    int64_t amount = 1;
    std::string otherData;
};

/// The backend's team functions, called as this player and, unless one is named, for the team in the save. Their
/// parameters are read at the call. Every task throws BackendError, or JsonError for an unfit answer.
class PartyServer : public Manager {
public:
    explicit PartyServer(slotManager& hub) : Manager(hub, "PartyServer") {}

    /// Empty for a player without a team.
    engine::Task<std::string> GetUserActivePartyId();
    engine::Task<PartyUserInfoResult> GetUserPartyInfo();
    engine::Task<PartyFullInfoResult> GetPartyFullInfo(const std::string& partyId);
    engine::Task<std::vector<PartyData>> PartyGetTopTeams(int limit, std::string_view orderBy);
    engine::Task<PartyData> Create(const TeamDraft& draft);
    engine::Task<Json> UpdateInfo(const TeamDraft& draft);
    engine::Task<PartyTotalsResult> UpdateMemberAndTotals();

    engine::Task<Json> RequestJoin(const PartyData& party);
    engine::Task<std::vector<PartyJoinRequestData>> GetPendingJoinRequests();
    engine::Task<Json> AcceptJoinRequest(int64_t requestId);
    engine::Task<Json> RejectJoinRequest(int64_t requestId);
    /// Gives the member's new role.
    engine::Task<std::string> ToggleAdmin(const std::string& userId);
    engine::Task<Json> RemoveMember(const std::string& userId);
    engine::Task<Json> Leave();
    engine::Task<Json> Delete();

    /// Gives the message's id.
    engine::Task<int64_t> Post(std::string_view chatType, const std::string& message);
    /// The newest first.
    engine::Task<std::vector<PartyChatData>> GetMessages(int limit);
    engine::Task<RpcResponse> Reply(int64_t messageId, const ReplayData& reply);

    /// Asks once more when no answer comes; the server knows the repeat and sends one gift.
    engine::Task<> SendGift(OutgoingGift gift);
    engine::Task<std::vector<DonateGiftData>> DonateGetByState(int state);
    engine::Task<std::vector<DonateGiftData>> DonateGetRejectedBySender();
    // Each of these is true at most once for a gift.
    engine::Task<bool> DonateConsume(int64_t giftId) { return Settle("donate_consume", giftId); }
    engine::Task<bool> DonateReject(int64_t giftId) { return Settle("donate_reject", giftId); }
    engine::Task<bool> DonateConsumeRejected(int64_t giftId) { return Settle("donate_consume_rejected", giftId); }

private:
    engine::Task<bool> Settle(const std::string& function, int64_t giftId);
    Json OwnTeam() const { return {{"p_party_id", Save().partyId}}; }
    Json MemberOfOwnTeam(const std::string& userId) const;
};

}  // namespace game
