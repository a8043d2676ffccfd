#pragma once

#include "game/core/record.h"

namespace game {

/// A completed purchase.
struct PurchaseData {
    static constexpr std::string_view Table = "purchase_list";
    RECORD(PurchaseData,
        Column(std::string, BuyerName, "buyer_name"),
        Column(std::string, BuyerId, "buyer_id"),
        Column(std::string, ProductId, "product_id"),
        Column(std::string, PurchaseType, "purchase_type"),
        Column(std::string, Store, "store"),
        Column(std::optional<int>, Price, "price"),
        Column(std::optional<int>, Multiple, "multiple"),
        Column(std::optional<int>, BuyNumber, "buy_number"),
        Column(std::optional<int64_t>, BuyAmount, "buy_amount"),
        Column(std::optional<int>, DateDay, "date_day"),
        Column(std::optional<int>, DateYear, "date_year"),
        Column(std::string, Mail, "mail"),
        Column(std::string, Phone, "phone"),
        Column(Json, UserData, "user_data"),
        Column(Json, OtherData, "otherdata"),
        Column(std::string, Time, "time"),
        Column(float, Version, "version"),
        /// The order of the payment that the row reports, or for credit its drawn id: the server keeps one row of a
        /// payment, whatever request reports it. None for a payment that the operator entered.
        Column(std::optional<std::string>, Payment, "payment"))
};

/// A player's Golden Way mission scores of one day.
struct UserDataWayMission {
    static constexpr std::string_view Table = "UserDataWayMission";
    RECORD(UserDataWayMission,
        Column(std::string, UserId, "userid"),
        Column(std::string, Username, "username"),
        Column(std::string, UserData, "userdata"),
        Column(std::optional<int>, LeagueNumber, "league_number"),
        Column(std::optional<int>, DayOfYear, "day_of_year"),
        Column(std::optional<int>, Year, "year"),
        Column(std::optional<int64_t>, Mission1, "mission1"),
        Column(std::optional<int64_t>, Mission2, "mission2"),
        Column(std::optional<int64_t>, Mission3, "mission3"),
        Column(std::optional<int64_t>, Mission4, "mission4"),
        Column(std::optional<int64_t>, Mission5, "mission5"),
        Column(std::optional<int64_t>, Mission6, "mission6"),
        Column(std::optional<int64_t>, Mission7, "mission7"),
        Column(std::optional<int64_t>, Mission8, "mission8"),
        Column(std::optional<int64_t>, Mission9, "mission9"),
        Column(std::optional<int64_t>, Mission10, "mission10"),
        Column(std::optional<int64_t>, Mission11, "mission11"),
        Column(std::optional<int64_t>, Mission12, "mission12"),
        Column(std::optional<int64_t>, Mission13, "mission13"),
        Column(std::optional<int64_t>, Mission14, "mission14"))
};

/// A winner's claim of a money prize.
struct WinnerData {
    static constexpr std::string_view Table = "WinnerData";
    RECORD(WinnerData,
        Column(std::string, UserId, "userid"),
        Column(std::string, UserName, "username"),
        Column(std::string, CardData, "carddata"),
        Column(std::string, CardOwnerName, "card_owner_name"),
        Column(std::string, BankName, "bank_name"),
        Column(std::string, RequestCharge, "requestcharge"),
        Column(int, Rank, "rank"),
        Column(int, RewardAmount, "rewardamount"),
        Column(std::string, LeagueType, "leaguetype"),
        Column(int, LeagueNumber, "leaguenumber"),
        Column(std::string, DeviceData, "devicedata"),
        Column(std::string, TimeData, "timedata"),
        Column(int, RewardAdd, "rewardadd"),
        Column(std::string, Version, "version"))

    /// For the log: without the card number, its owner and the bank.
    std::string ToString() const;
};

/// A player's request to have the account deleted.
struct DeleteAccountRequests {
    static constexpr std::string_view Table = "DeleteAccountRequests";
    RECORD(DeleteAccountRequests,
        Column(std::string, UserId, "userid"),
        Column(std::string, UserName, "username"),
        Column(std::string, MobileNumber, "mobile_number"),
        Column(std::string, Email, "email"),
        Column(std::optional<std::string>, DeleteReason, "delete_reason"),
        Column(std::string, DeviceData, "devicedata"),
        Column(std::string, TimeData, "timedata"),
        Column(std::string, Version, "version"))

    std::string ToString() const;
};

/// A message to support, and the reply to it.
struct SupportMessage {
    static constexpr std::string_view Table = "support_messages";
    RECORD(SupportMessage,
        Generated(int, Id, "id"),
        Column(std::string, UserId, "user_id"),
        Column(std::string, Username, "username"),
        Column(std::string, UserMessage, "user_message"),
        Generated(std::string, AdminReply, "admin_reply"),
        Column(std::string, SendTime, "send_time"),
        Column(std::string, Version, "version"),
        Column(std::string, Store, "store"))
};

/// A message from one player to another: an attack notice, a raid notice or a direct message.
struct UserMessageClass {
    static constexpr std::string_view Table = "user_messages";
    RECORD(UserMessageClass,
        Generated(int64_t, Id, "id"),
        Column(std::string, SenderId, "sender_id"),
        Column(std::string, SenderUsername, "sender_username"),
        Column(std::string, SenderUserData, "sender_userdata"),
        Column(std::string, ReceiverId, "receiver_id"),
        Column(std::string, ReceiverUsername, "receiver_username"),
        Column(std::string, ReceiverUserData, "receiver_userdata"),
        Column(std::string, Message, "message"),
        Column(std::string, MessageType, "message_type"),
        Column(std::optional<int64_t>, ReplyToId, "reply_to_id"),
        Column(std::optional<bool>, Read, "read"),
        Column(DateTime, CreatedAt, "created_at"))
};

/// A player's referral code, which is the row's id.
struct UserReferralData {
    static constexpr std::string_view Table = "user_referrals";
    RECORD(UserReferralData,
        Generated(int64_t, Id, "id"),
        Column(std::string, UserId, "user_id"),
        Column(std::string, Username, "username"),
        Column(std::optional<int>, VillageNumber, "village_number"),
        Column(std::string, UserData, "user_data"),
        Column(std::optional<DateTime>, CreatedAt, "created_at"))
};

/// One use of a referral code; the target is the code's owner.
struct UserReferralHistory {
    static constexpr std::string_view Table = "user_referral_history";
    RECORD(UserReferralHistory,
        Column(std::string, UserId, "user_id"),
        Column(std::string, UserName, "user_name"),
        Column(std::string, TargetUserId, "target_user_id"),
        Column(std::string, TargetUserName, "target_user_name"),
        Column(std::string, OtherData, "other_data"),
        Column(std::optional<std::string>, DateTime, "date_time"),
        Column(std::optional<std::string>, RewardState, "reward_state"),
        Column(std::string, DeviceData, "device_data"),
        Column(std::string, CreatedAt, "created_at"))
};

/// How a player is pictured in referral rows.
struct AvatarData {
    RECORD(AvatarData,
        Field(int, avatarIndex),
        Field(int, userVipType))
};

}  // namespace game
