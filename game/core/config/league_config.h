#pragma once

#include "game/core/config/config_record.h"

namespace game {

// clang-format off

/// The two leagues of the slot machine, the league and the mini league (the row "LeagueActionConfig" and the entry
/// "leagueData" of "Configs").
struct SlotLeagueConfig {
    CONFIG_RECORD(SlotLeagueConfig,
        Int(dayHour, "pLeagueDayHour"),
        Int(bucket, "pLeagueState"),
        Text(std::string, method, "pLeagueType"),
        Text(std::string, points, "pLeagueAction"),
        Int(miniBucket, "pMiniLeagueState"),
        Text(std::string, miniMethod, "pMiniLeagueType"),
        Text(std::string, miniPoints, "pMiniLeagueAction"),
        Text(std::string, miniCap, "pMiniLeagueCap"),
        Text(std::string, chargeMaxWinner, "pChargeMaxWinnerLeague"),
        Text(std::string, limited, "pLeagueLimitedData"))
};

// clang-format on

}  // namespace game
