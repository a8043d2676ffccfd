/*
 * Describes the rows that concern accounts and devices. Each struct names its table and lists its
 * columns once in RECORD, which makes the members, the comparison and the visitor that walks the
 * fields in the listed order. The structs hold data only.
 */
#pragma once

#include "game/core/record.h"

namespace game {

/// The profile row of an account.
struct UserData {
    static constexpr std::string_view Table = "users";
    // All columns count as supplied by the game, the id included. A text that is not set stays
    // empty, not null.
    RECORD(UserData,
        Column(std::string, Id, "id"),
        Column(std::string, DeviceId, "device_id"),
        Column(std::string, PhoneNumber, "phone_number"),
        Column(std::string, Gmail, "gmail"),
        Column(std::string, GlobalData, "global_data"),
        Column(std::string, Username, "username"),
        Column(std::string, DeviceData, "device_data"))
};

/// An analytics row: one funnel step, and where the player stood when taking it.
struct GameEvent {
    static constexpr std::string_view Table = "game_events";
    // The optional columns can tell an unknown value (null) from a real 0, while EventValue and
    // Days start at 0. Designated initializers must follow this order, so moving a column can
    // break code that builds the row.
    RECORD(GameEvent,
        Generated(int64_t, Id, "id"),
        Column(std::string, EventName, "event_name"),
        Column(double, EventValue, "event_value"),
        Column(std::string, UserId, "user_id"),
        Column(std::string, UserName, "user_name"),
        Column(std::optional<int>, PlayTime, "play_time"),
        Column(std::optional<int>, VillageNumber, "village_number"),
        Column(std::optional<int>, VipLevel, "vip_level"),
        Column(std::optional<int>, Rolls, "rolls"),
        Column(std::optional<int>, Attacks, "attacks"),
        Column(std::optional<int>, Raids, "raids"),
        Column(std::optional<int64_t>, Dice, "dice"),
        Column(std::optional<int64_t>, Coins, "coins"),
        Column(std::optional<int>, BuyCount, "buy_count"),
        Column(std::optional<int>, BuyAmount, "buy_amount"),
        Column(std::optional<int>, GameOpen, "game_open"),
        Column(int, Days, "days"),
        Column(std::string, Version, "version"),
        Column(std::string, Details, "details"),
        Column(std::optional<std::string>, Description, "description"),
        Column(std::string, FirstLogin, "first_login"),
        Column(std::string, Timestamp, "timestamp"),
        Column(std::string, Store, "store"))
};

/// One start of the game. Written and read through server functions only.
struct OpenGameData {
    static constexpr std::string_view Table = "OpenGameData";
    // The keys "userid" and "deviceid" have no underscore, unlike those of GameEvent, and the key
    // text is what the visitor receives. Time is a text from the game; CreatedAt comes from the
    // database and is empty until read.
    RECORD(OpenGameData,
        Generated(int64_t, Id, "id"),
        Column(std::string, UserId, "userid"),
        Column(std::string, Username, "username"),
        Column(std::string, DeviceId, "deviceid"),
        Column(std::string, Time, "time"),
        Column(std::string, Device, "device"),
        Column(std::string, Version, "version"),
        Generated(std::optional<DateTime>, CreatedAt, "created_at"))
};

/// A device that may not play, by its id or its name.
struct BannedDeviceData {
    static constexpr std::string_view Table = "banned_devices";
    // There is no generated id here, and both texts start empty.
    RECORD(BannedDeviceData,
        Column(std::string, DeviceId, "device_id"),
        Column(std::string, Reason, "reason"))
};

}  // namespace game
