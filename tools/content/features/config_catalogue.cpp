// The game passes over a configuration row or entry whose name it does not know, so a misspelt one would be lost
// without a word. These rules hold the names that it reads.

#include <fmt/core.h>

#include <map>
#include <set>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

// clang-format off
const std::set<std::string> kSingleRows = {
    "message", "messageEn", "messageAr", "eventTopRewards", "ChestStarProbabilities", "medalConfigList",
    "specialOfferData", "MarathonConfige", "FestivalChest", "taskConfig", "taskConfigItemNew", "taskConfigRewardNew",
    "castleConfig", "treasureData", "jungleData", "SkyData", "museumLeagueConfigs", "mansionLeagueConfig",
    "legendaryLeague", "arcadeLeagueData", "AlchemyData", "sideBoosterConfig", "goldenLeague", "LeagueActionConfig",
    "tokenConfig", "shopPrice", "shopPriceEn", "WheelOfferData", "AcceleratorConfigData", "DailyWheelConfig",
    "slotMachineConfig", "modeConfig", "villagePriceConfig", "ZoneConfig", "ConfigDuelNew", "teamConfig",
    "socialdata", "inviteConfig"};

/// Rows that count only within their dates, or that hold entries: the game reads all of them.
const std::set<std::string> kRepeatableRows = {
    "Configs", "factorConfig", "eventData", "albumLeague", "dealConfigNew", "ChargeConfig", "guaranteeConfigNew",
    "PurchaseWheelConfigNew", "AcceleratorConfig", "Festival"};

/// The least number of fields after each entry's name.
using Entries = std::map<std::string, size_t>;

const Entries kConfigEntries = {
    {"smChance", 1}, {"maxDollar", 1}, {"SideLeagueContinueState", 1}, {"dollarPrice", 1}, {"offerPriceFactor", 1},
    {"walletPriceUsdFactor", 1}, {"petUnlock", 3}, {"leagueBuyCondition", 5}, {"multiTouchConfig", 2},
    {"leagueData", 4}, {"chatRoomNew", 1}, {"TextAssetBundleTag", 1}, {"lastVillage", 2}, {"ViewSponsor", 1},
    {"inquiryConfig", 3}, {"eventFactor", 5}, {"ver", 1}, {"Ping", 2}, {"sideVip", 8}, {"bucketUpdate", 1},
    {"vaskTimeState", 1}, {"sizeChecker", 1}, {"timeOffset", 1}, {"intAdState", 1}, {"factor", 4}, {"ChestConfig", 1},
    {"missionSideLeagueCondition", 1}, {"zarinpalDiscount", 1}, {"saveTime", 1}, {"banConfig", 2}, {"topLeadData", 1},
    {"WalletConfig", 1}, {"clickerConfig", 1}};

const Entries kFactorEntries = {
    {"friend", 2}, {"daily", 2}, {"return", 2}, {"coupon", 2}, {"video", 2}, {"optional", 2}, {"treasure", 4},
    {"balloon", 2}, {"WayReward", 2}, {"SideLeaguesRewardFactor", 2}, {"CalendarReward", 3}, {"DuelStar", 2},
    {"CardsStar", 2}, {"ExchangeChest", 2}};
// clang-format on

void CheckRowNames(const Content& content, Problems& problems) {
    std::map<std::string, std::string> firstPlace;
    for (const auto& row : content.configRows) {
        if (kRepeatableRows.contains(row.name)) continue;
        problems.Require(kSingleRows.contains(row.name), row.where, "the game reads no row named " + row.name);
        const auto [first, isNew] = firstPlace.emplace(row.name, row.where);
        problems.Require(isNew, row.where, row.name + " is already given at " + first->second);
    }
}

void CheckEntries(const std::vector<ConfigRow>& rows, const Entries& known, Problems& problems) {
    std::map<std::string, std::string> firstPlace;
    for (const auto& row : rows) {
        for (const auto& [number, cell] : row.values) {
            if (cell.isSql) continue;
            const auto fields = Split(cell.text, '-');
            const std::string& name = fields[0];
            if (!problems.Require(known.contains(name), row.where, "the game reads no entry named " + name)) continue;
            problems.Require(fields.size() > known.at(name), row.where,
                             fmt::format("{} takes {} fields", name, known.at(name)));
            const auto [first, isNew] = firstPlace.emplace(name, row.where);
            problems.Require(isNew, row.where, name + " is already given at " + first->second);
        }
    }
}

}  // namespace

void CheckConfigCatalogue(const Content& content, Problems& problems) {
    CheckRowNames(content, problems);
    CheckEntries(content.ConfigRows("Configs"), kConfigEntries, problems);
    CheckEntries(content.ConfigRows("factorConfig"), kFactorEntries, problems);
}

}  // namespace content
