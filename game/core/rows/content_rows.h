#pragma once

#include "game/core/enum_names.h"
#include "game/core/record.h"

namespace game {

/// One named entry of the remote configuration.
struct ConfigModel {
    static constexpr std::string_view Table = "configs";
    RECORD(ConfigModel,
        Generated(int, Id, "id"),
        Column(std::string, ConfigName, "config_name"),
        Column(int, ConfigAmount, "config_amount"),
        Column(std::optional<std::string>, ConfigValues1, "config_values1"),
        Column(std::optional<std::string>, ConfigValues2, "config_values2"),
        Column(std::optional<std::string>, ConfigValues3, "config_values3"),
        Column(std::optional<std::string>, ConfigValues4, "config_values4"),
        Column(std::optional<std::string>, ConfigValues5, "config_values5"),
        Column(std::optional<std::string>, ConfigValues6, "config_values6"),
        Column(std::optional<std::string>, ConfigValues7, "config_values7"),
        Column(std::optional<std::string>, ConfigValues8, "config_values8"),
        Column(std::optional<std::string>, ConfigValues9, "config_values9"),
        Column(std::optional<std::string>, ConfigValues10, "config_values10"),
        Column(std::optional<std::string>, ConfigValues11, "config_values11"),
        Column(std::optional<std::string>, ConfigValues12, "config_values12"),
        Column(std::optional<std::string>, ConfigValues13, "config_values13"),
        Column(std::optional<std::string>, ConfigValues14, "config_values14"),
        Generated(DateTime, CreatedAt, "created_at"))

    static constexpr int ValueCount = 14;

    /// The value column of a number from 1 to ValueCount.
    const std::optional<std::string>& Value(int number) const;
    /// The same, empty when the column is null.
    std::string Text(int number) const { return Value(number).value_or(""); }
    /// One line for each column, for the log.
    std::string ToString() const;
};

/// One season of a league or a timed event.
struct LeagueData {
    static constexpr std::string_view Table = "league_data";
    RECORD(LeagueData,
        Generated(int64_t, Id, "id"),
        Column(std::string, LeagueName, "league_name"),
        Column(std::string, LeagueStart, "league_start"),
        Column(std::string, LeagueEnd, "league_end"),
        Column(std::string, LeaderboardId, "leaderboard_id"),
        Column(std::string, Reward, "reward"),
        Column(std::string, RewardDes, "reward_des"),
        Column(std::string, LimitedUser, "limited_user"),
        Column(int, LeagueNumber, "league_number"),
        Column(std::string, LeagueType, "league_type"),
        Column(std::string, RewardType, "reward_type"),
        Generated(DateTime, CreatedAt, "created_at"))
};

/// A downloadable village or map, by the name of its file in the storage bucket.
struct BundleData {
    static constexpr std::string_view Table = "bundle_data";
    RECORD(BundleData,
        Column(std::string, BundleName, "bundle_name"),
        Column(std::string, Type, "type"),
        Column(std::string, BundleDataContent, "bundle_data"),
        Column(std::optional<int>, Value, "value"),
        Column(int, BundleNumber, "bundle_number"))
};

/// A timer offer of the store.
struct OfferData {
    static constexpr std::string_view Table = "offer_data";
    RECORD(OfferData,
        Column(int, OfferIndex, "offer_index"),
        Column(std::string, OfferName, "offer_name"),
        Column(int64_t, OfferCoin, "offer_coin"),
        Column(int64_t, OfferElixir, "offer_elixir"),
        Column(int64_t, OfferFood, "offer_food"),
        Column(int64_t, OfferXp, "offer_xp"),
        Column(int64_t, OfferToken, "offer_token"),
        Column(int64_t, OfferCharge, "offer_charge"),
        Column(int64_t, OfferPrice, "offer_price"))
};

/// A level of the Golden Way, with its free and its paid reward.
struct GoldenWayData {
    static constexpr std::string_view Table = "golden_way_data";
    RECORD(GoldenWayData,
        Column(std::string, FreeRewardType, "free_reward_type"),
        Column(int64_t, FreeRewardCount, "free_reward_count"),
        Column(std::string, GoldenRewardType, "golden_reward_type"),
        Column(int64_t, GoldenRewardCount, "golden_reward_count"),
        Column(int, CheckPoint, "check_point"),
        Column(int, Index, "index"))
};

/// A daily mission of the Golden Way.
struct MissionData {
    static constexpr std::string_view Table = "mission_data_new";
    RECORD(MissionData,
        Generated(int64_t, Id, "id"),
        Column(std::string, MissionTitle, "mission_title"),
        Column(std::string, MissionType, "mission_type"),
        Column(std::string, CheckpointList, "checkpoint_list"),
        Column(std::string, RewardList, "reward_list"))
};

/// What a checkpoint of the weekly event pays. From Wooden on they are the chests, in the order of ChestType.
enum class EventRewardType {
    Elixir,
    Coin,
    Xp,
    Token,
    Wooden,
    Green,
    Golden,
    Chance,
    Magical,
    Blue,
    Hero,
    Red,
    Dragon,
    Vask
};

inline constexpr auto EventRewardTypeNames =
    NamesOf<EventRewardType>("Elixir", "Coin", "Xp", "Token", "Wooden", "Green", "Golden", "Chance", "Magical", "Blue",
                             "Hero", "Red", "Dragon", "Vask");

/// A checkpoint of the weekly event and its reward.
struct EventCheckpointData {
    static constexpr std::string_view Table = "event_checkpoint_data";
    RECORD(EventCheckpointData,
        Column(int64_t, Checkpoint, "checkpoint"),
        Column(int, RewardIndex, "reward_index"),
        Column(std::string, RewardType, "reward_type"),
        Column(int64_t, RewardAmount, "reward_amount"))

    EventRewardType RewardTypeEnum() const { return EventRewardTypeNames.Parse(RewardType); }
};

/// A deal of the deal event: a price, up to three rewards, and rockets.
struct DealData {
    static constexpr std::string_view Table = "deal_data";
    RECORD(DealData,
        Generated(int64_t, Id, "id"),
        Column(std::string, PriceType, "price_type"),
        Column(int64_t, PriceCount, "price_count"),
        Column(std::string, RewardType1, "reward_type1"),
        Column(int64_t, RewardCount1, "reward_count1"),
        Column(std::string, RewardType2, "reward_type2"),
        Column(int64_t, RewardCount2, "reward_count2"),
        Column(std::string, RewardType3, "reward_type3"),
        Column(int64_t, RewardCount3, "reward_count3"),
        Column(int64_t, RocketCount, "rocket_count"))
};

/// A checkpoint on the rocket track of the deal event.
struct DealLevelData {
    static constexpr std::string_view Table = "deal_level_data";
    RECORD(DealLevelData,
        Column(int, DealIndex, "deal_index"),
        Column(int, DealCheckpoint, "deal_checkpoint"),
        Column(std::string, DealRewardType, "deal_reward_type"),
        Column(int64_t, DealRewardCount, "deal_reward_count"))
};

}  // namespace game
