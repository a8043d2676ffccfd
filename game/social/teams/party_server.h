#pragma once

#include "game/core/backend/backend_error.h"
#include "game/core/backend/outbox.h"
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

/// The lane of the team's requests. A news line that tells of a step is posted by the step's reader, and so leaves
/// after it, as the server asks of a farewell.
inline constexpr auto TeamLane = "team";
/// The kinds of the steps of a gift, which the courier reads. A take, whose answer pays into the save, has its own.
inline constexpr auto GiftLetter = "team_gift";
/// Gifts go apart from the chat, so that a gift is not held up by a post; a gift's push goes in its lane too.
inline constexpr auto GiftLane = "team-gift";
inline constexpr auto GiftTakeLetter = "team_gift_take";

/// The backend's team functions, called as this player and, unless one is named, for the team in the save. Their
/// parameters are read at the call. The queries throw BackendError, or JsonError for an unfit answer.
///
/// Every request that grants, counts or records is a letter of the outbox instead: it is written into the save with
/// whatever it costs, and sent again under its id until an answer comes, also after a restart. Such a function gives
/// the letter's id. The letter's kind is its function's name; the manager that owns the step reads the answer into
/// the save (`Read`), and a screen that waits for it shows what it says (`Answer`).
class PartyServer : public Manager {
public:
    explicit PartyServer(slotManager& hub) : Manager(hub, "PartyServer") {}

    /// Empty for a player without a team.
    engine::Task<std::string> GetUserActivePartyId();
    engine::Task<PartyUserInfoResult> GetUserPartyInfo();
    engine::Task<PartyFullInfoResult> GetPartyFullInfo(const std::string& partyId);
    engine::Task<std::vector<PartyData>> PartyGetTopTeams(int limit, std::string_view orderBy);
    engine::Task<std::vector<PartyJoinRequestData>> GetPendingJoinRequests();
    /// The newest first.
    engine::Task<std::vector<PartyChatData>> GetMessages(int limit);
    engine::Task<std::vector<DonateGiftData>> DonateGetByState(int state);
    engine::Task<std::vector<DonateGiftData>> DonateGetRejectedBySender();

    /// Answered with the team, a `PartyData`.
    std::string Create(const TeamDraft& draft, Json note);
    std::string UpdateInfo(const TeamDraft& draft, Json note);
    /// Answered with a `PartyTotalsResult`. It stands for the row updates that have not left yet.
    std::string UpdateMemberAndTotals();

    std::string RequestJoin(const PartyData& party);
    std::string AcceptJoinRequest(const PartyJoinRequestData& request);
    std::string RejectJoinRequest(const PartyJoinRequestData& request);
    /// Answered with the member's new role.
    std::string ToggleAdmin(const PartyMemberData& member);
    std::string RemoveMember(const PartyMemberData& member);
    std::string Leave();
    std::string Delete();

    /// A post to the team in the save, answered with the message's id. `kind` names its reader.
    std::string Post(std::string_view kind, std::string_view chatType, const std::string& message, Json note);

    /// Answered with a boolean: whether the gift is now refused.
    std::string DonateReject(int64_t giftId);
    /// The steps of a gift, all read by the courier: the reply to a request is answered with an `RpcResponse`, the
    /// send with nothing, a take with a boolean. The server knows the repeat of an errand by its key, too.
    std::string Reply(const GiftErrand& errand, Json note);
    std::string SendGift(const GiftErrand& errand, Json note);
    std::string Take(std::string_view function, const GiftErrand& errand, Json note);

    /// Reads the answers to the letters of one function.
    [[nodiscard]] Outbox::Subscription Read(std::string_view function, Outbox::Reader reader,
                                            Outbox::Charge charge = {});
    /// The answer to a letter, once its reader has taken it in. The loading cover is shown while the first attempt
    /// runs; when that gets no answer, the letter is sent again, and the answer is the one that comes then.
    engine::Task<Outbox::Answer> Answer(std::string id);

private:
    std::string Send(std::string_view function, Json parameters, Json note = Json(), std::string_view kind = {},
                     std::string lane = TeamLane, Outbox::Posting posting = Outbox::Posting::Append);
    Json OwnTeam() const { return {{"p_party_id", Save().partyId}}; }
    Json MemberOfOwnTeam(const std::string& userId) const;
    Outbox& Letters() const { return slManager.game.Outbox(); }
};

}  // namespace game
