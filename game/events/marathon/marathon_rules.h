#pragma once

#include <span>

#include "game/core/record.h"

// The marathon's records and arithmetic.
namespace game {

struct ConfigSaveData;

inline constexpr int MarathonPackCount = 5;

/// A bought pack. The server gives it its time, and bounds its price and minutes by the configuration.
struct MarathonPurchase {
    RECORD(MarathonPurchase,
        Column(std::string, Reference, "reference"),  // the same in every attempt, so that it counts once
        Column(int, MarathonId, "marathon_id"),
        Column(std::string, PackageName, "package_name"),
        Column(std::string, BuyerName, "buyer_name"),
        Column(int, PackagePrice, "package_price"),
        Column(int, TimeAdded, "time_added"),
        Column(Json, UserInfo, "user_info"),
        Column(Json, ExtraDetails, "extra_details"))
};

/// The totals of all players, and the player's own.
struct MarathonDataResult {
    RECORD(MarathonDataResult,
        Column(int64_t, purchaseCountTotal, "total_purchases"),
        Column(int, timeAddedTotal, "total_time_added"),
        Column(int64_t, purchaseCountMe, "user_purchase_count"),
        Column(int, timeAddedMe, "user_total_time_added"),
        Column(int64_t, totalRevenues, "total_revenue"),
        Column(int64_t, totalRevenuesMe, "user_total_revenue"),
        Column(std::vector<MarathonPurchase>, lastPurchaseList, "recent_purchases"))  // names and minutes only
};

/// The base length and all minutes bought, up to the greatest length.
DateTime MarathonEnd(const ConfigSaveData& config, int timeAddedTotal);
/// How long to wait for the next reading of the totals.
std::chrono::seconds MarathonPollWait(TimeSpan left);

/// How many of the leading milestones a count has reached.
int GetLevelIndex(std::span<const int> milestones, int64_t count);
/// A level's percent. Past the list the last one holds, and before it there is none.
int PercentAt(std::span<const int> percents, int level);
/// The percent that a player's own packs have earned on the minutes of the next.
int TokenBoosterValue(const ConfigSaveData& config, int64_t purchaseCountMe);
int BoostedMinutes(int minutes, int percent);
/// What a prize gains from the revenue, before it is converted.
int64_t PrizeBonus(int percent, int64_t totalRevenues);

}  // namespace game
