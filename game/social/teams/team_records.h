/*
 * Plain records that carry the server's answers into the game, and a few small JSON bodies back
 * out. PartyServer has answers parsed into them; a Column pairs a member with the key written
 * beside it, while a Field names no separate key. Some columns hold numbers or JSON as text, which
 * their reader has to convert.
 */
#pragma once

#include "game/core/record.h"

// What the game reads of the answers of the team functions.
namespace game {

// PartyChatData spells the same text out as the default of EventType, so the two must change
// together.
inline constexpr std::string_view chatTypeMessage = "user_message";
inline constexpr std::string_view chatTypeNews = "news_message";
inline constexpr std::string_view chatTypeDeleteTeam = "DeleteTeam_message";
inline constexpr std::string_view chatTypeItemRequest = "item_request";
inline constexpr std::string_view chatTypeCardRequest = "card_request";

// A deleted team can still arrive as a filled record, which is why GetUserPartyInfo tests
// IsDeleted as well as Exists. Ruby decides the level and the member cap through TeamLadder.
struct PartyData {
    RECORD(PartyData,
        Column(std::string, Id, "id"),
        Column(std::string, Name, "name"),
        Column(std::string, Description, "description"),
        Column(int, LogoIndex, "logo_index"),
        Column(int, CurrentMembers, "current_members"),
        Column(int64_t, Score, "score"),
        Column(int64_t, Ruby, "ruby"),
        Column(int, RequiredVipLevel, "required_vip_level"),
        Column(bool, IsDeleted, "is_deleted"))
};

// A role that is not given counts as a plain member, the one rank that an admin may kick.
struct PartyMemberData {
    RECORD(PartyMemberData,
        Column(std::string, UserId, "user_id"),
        Column(std::string, Username, "username"),
        Column(std::string, Role, "role", "member"),
        Column(int64_t, Score, "score"),
        Column(int, Ruby, "ruby"),
        Column(int, VipLevel, "vipLevel"),
        Column(int, AvatarIndex, "avatar_index"))
};

// Id is the number of the request, which accepting and rejecting send; the applicant is UserId.
struct PartyJoinRequestData {
    RECORD(PartyJoinRequestData,
        Column(int64_t, Id, "id"),
        Column(std::string, UserId, "user_id"),
        Column(std::string, Username, "username"),
        Column(int, VipLevel, "vipLevel"),
        Column(int, AvatarIndex, "avatar_index"),
        Column(int64_t, Score, "score"))
};

struct PartyChatData {
    RECORD(PartyChatData,
        Column(int64_t, Id, "id"),
        Column(std::string, UserId, "user_id"),
        Column(std::string, Username, "username"),
        Column(int, AvatarIndex, "avatar_index"),
        Column(int, VipLevel, "vipLevel"),
        Column(std::string, Message, "message"),  // of a request: the material's or the card's number
        Column(std::string, EventType, "event_type", "user_message"),
        Column(std::string, ReplyData, "reply_data"),  // a ReplayData as JSON, once a request is answered
        Column(std::string, CreatedAt, "created_at"))
};

/// The player's own team, and their role in it.
struct PartyUserInfoResult {
    // GetUserPartyInfo fills these three by position, so their order matters.
    PartyData Party;
    std::string UserRole;
    bool Exists = false;
};

struct PartyFullInfoResult {
    RECORD(PartyFullInfoResult,
        Column(std::optional<PartyData>, Party, "party"),
        Column(std::vector<PartyMemberData>, Members, "members"))
};

// Whole totals, not gains: Published puts them in place of the old ones.
struct PartyTotalsResult {
    RECORD(PartyTotalsResult,
        Column(int64_t, PartyScore, "party_score"),
        Column(int64_t, PartyRuby, "party_ruby"))
};

// SendGift fills it by position; avatarIndex and userVipType are both ints, so swapping them here
// would compile and mix them up.
struct SenderData {
    RECORD(SenderData,
        Field(std::string, villageName),
        Field(int, avatarIndex),
        Field(int, userVipType))
};

// Success is the exact text "000"; "0" or an empty code counts as failure.
struct RpcResponse {
    RECORD(RpcResponse,
        Field(std::string, error_code),
        Field(std::string, message))

    bool Succeeded() const { return error_code == "000"; }
};

/// A donor's answer to a request.
struct ReplayData {
    RECORD(ReplayData,
        Field(std::string, userId),
        Field(std::string, userName),
        Field(std::string, type),
        Field(int, value, 1),
        Field(int, index))
};

// Inside this struct SenderData is the text column, not the record of that name above.
struct DonateGiftData {
    RECORD(DonateGiftData,
        Column(int64_t, Id, "id"),
        Column(std::string, SenderId, "senderid"),
        Column(std::string, SenderData, "senderdata"),
        Column(std::string, GetterName, "gettername"),
        Column(std::string, DonateType, "donatetype"),
        Column(std::string, MainData, "maindata"),    // the amount
        Column(std::string, OtherData, "otherdata"))  // the material's or the card's number, or
                                                                           // the product
};

}  // namespace game
