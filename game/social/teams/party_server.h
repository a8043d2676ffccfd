#pragma once

#include "game/core/backend/backend_error.h"
#include "game/core/enum_names.h"
#include "game/slot/manager.h"
#include "game/social/teams/gifts/gift_errand.h"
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

    engine::Task<std::vector<DonateGiftData>> DonateGetByState(int state);
    engine::Task<std::vector<DonateGiftData>> DonateGetRejectedBySender();
    engine::Task<bool> DonateReject(int64_t giftId);

    // The server knows the repeat of an errand: it answers as before, and does nothing more.
    engine::Task<RpcResponse> Reply(const GiftErrand& errand);
    engine::Task<Json> SendGift(const GiftErrand& errand);
    engine::Task<bool> DonateConsume(const GiftErrand& errand) { return Take("donate_consume", errand); }
    engine::Task<bool> DonateConsumeRejected(const GiftErrand& errand) {
        return Take("donate_consume_rejected", errand);
    }

private:
    engine::Task<bool> Take(const std::string& function, const GiftErrand& errand);
    Json OwnTeam() const { return {{"p_party_id", Save().partyId}}; }
    Json MemberOfOwnTeam(const std::string& userId) const;
};

}  // namespace game
