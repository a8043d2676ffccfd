#pragma once

#include "game/core/record.h"

namespace game {

/// A player's save as the server keeps it. JsonData1 is the device's name and JsonData2 the text of the save record.
/// An upload gives in Revision the revision that it replaces (0 for none), and is answered with the one it was given.
struct UserSave {
    static constexpr std::string_view Table = "user_saves";
    RECORD(UserSave,
        Column(std::string, UserId, "user_id"),
        Column(std::string, UserName, "user_name"),
        Column(std::string, PhoneNumber, "phone_number"),
        Column(std::string, Gmail, "gmail"),
        Column(int, PurchaseAmount, "purchase_amount"),
        Column(int, PurchaseCount, "purchase_count"),
        Column(float, Version, "version"),
        Column(std::string, Store, "store"),
        Column(int, BanState, "ban_state"),
        Column(std::string, JsonData1, "json_data_1"),
        Column(std::string, JsonData2, "json_data_2"),
        Column(std::string, JsonData3, "json_data_3"),
        Column(DateTime, UpdatedAt, "updated_at"),
        Column(int64_t, Revision, "revision"),
        Column(std::string, UploadDevice, "upload_device"),
        Column(int64_t, UploadNumber, "upload_number"),
        /// The save's `LedgerCursor`, so that the server knows which entries its row holds.
        Column(int64_t, LedgerCursor, "ledger_cursor"))
};

/// A player's public profile: what others see on the profile card.
struct GlobalData {
    RECORD(GlobalData,
        Field(int, avatarIndex),
        Field(int, userVipType),
        Field(int, duelState),
        Field(int64_t, duelScore),
        Field(int64_t, currentStar),
        Field(std::string, teamId),
        Field(std::string, teamName),
        Field(int, teamLogo),
        Field(int, medalDay),
        Field(int, medalAct),
        Field(int, medalBuy),
        Field(int, medalGift),
        Field(int, medalBalloon),
        Field(int, medalPower),
        Field(int, medalVask),
        Field(int, medalPet),
        Field(int, medalDeal),
        Field(int, medalSideLeague),
        Field(int64_t, medalCard),
        Field(int, medalTeamAct),
        Field(std::string, pushPoleId))

    /// "key ==> value | key ==> value", for the log.
    std::string ToString() const;
};

/// A player's public statistics, read by others for profile cards and to find targets.
struct UserSortableData {
    static constexpr std::string_view Table = "user_sortable_data";
    RECORD(UserSortableData,
        Column(std::string, UserId, "userid"),
        Column(std::string, Username, "username"),
        Column(std::optional<std::string>, DeviceId, "device_id"),
        Column(std::optional<std::string>, Email, "email"),
        Column(std::string, OnlineTime, "onlinetime", "01/01/2024 21:59:00"),
        Column(std::string, BuildData, "builddata", "0-0-0-0-0\n0-0-0-0-0"),
        Column(int64_t, AvatarIndex, "avatarindex"),
        Column(int64_t, ShieldCount, "shieldcount"),
        Column(int64_t, PetIndex, "petindex"),
        Column(std::string, CowTime, "cowtime", "01/01/2024 21:59:00"),
        Column(int64_t, Coin, "coin"),
        Column(int64_t, Elixir, "elixir"),
        Column(int64_t, Xp, "xp"),
        Column(int64_t, Food, "food"),
        Column(int64_t, Token, "token"),
        Column(int64_t, Star, "star"),
        Column(int64_t, Village, "village"),
        Column(int64_t, BuyValue, "buyvalue"),
        Column(int64_t, BuyCount, "buycount"),
        Column(int64_t, Charge, "charge"),
        Column(int64_t, ChargeBuyValue, "chargebuyvalue"),
        Column(int64_t, Day, "day"),
        Column(int64_t, Vip, "vip"),
        Column(int64_t, Ban, "ban"),
        Column(int64_t, Otter, "otter"),
        Column(int64_t, Lion, "lion"),
        Column(int64_t, Cow, "cow"),
        Column(int64_t, Chest, "chest"),
        Column(int64_t, CardTotal, "cardtotal"),
        Column(int64_t, Balloon, "balloon"),
        Column(int64_t, Duel, "duel"),
        Column(int64_t, DuelTeem, "duelteem"),
        Column(int64_t, TopEvent, "topevent"),
        Column(int64_t, TopLeague, "topleague"),
        Column(int64_t, GiftSend, "giftsend"),
        Column(int64_t, Spin, "spin"),
        Column(int64_t, ReferalCount, "referalcount"),
        Column(int64_t, Attack, "attack"),
        Column(int64_t, Raid, "raid"),
        Column(int64_t, Def, "def"),
        Column(int64_t, PlayTime, "playtime"),
        Column(int64_t, RubyCount, "rubycount"),
        Column(int64_t, GemCount, "gemcount"),
        Column(int64_t, DealCount, "dealcount"),
        Column(int64_t, GuaranteeUse, "guaranteeuse"),
        Column(game::GlobalData, GlobalData, "global_data"))
};

}  // namespace game
