#pragma once

#include "game/core/config/config_record.h"

namespace game {

// clang-format off

/// The weekly event: the points of each play of each kind of event (the row "LeagueActionConfig"), and how its prizes
/// grow (the entries "eventFactor" and "factor" of "Configs").
struct WeeklyEventConfig {
    CONFIG_RECORD(WeeklyEventConfig,
        Text(std::string, triplePoints, "ActionConfigEvent1", "2-3-5-7-9"),
        Text(std::string, symbolPoints, "ActionConfigEvent2", "1-2-10"),
        Text(std::string, attackPoints, "ActionConfigEvent3", "1-2-3"),
        Text(std::string, raidPoints, "ActionConfigEvent4", "1-3-7"),
        Float(factorOne, "eventFactorOne", 0.14F),
        Float(factorTwo, "eventFactorTwo", 0.25F),
        Float(factorThree, "eventFactorThree", 2.5F),
        Int(vipCap, "vipCap", 25),
        Float(vipFactor, "vipFactor", 1.4F))
};

/// The golden way and its pass (the row "goldenLeague").
struct WayConfig {
    CONFIG_RECORD(WayConfig,
        Int(bucket, "pWayLeagueBucketId"),
        Text(std::string, price, "pWayLeaguePrice"),
        Text(std::string, priceUsd, "pWayLeaguePriceUsd"),
        Text(std::string, ticket, "pGoldenTicketData"))
};

/// The tasks (the row "taskConfig").
struct TaskConfig {
    CONFIG_RECORD(TaskConfig,
        Int(number, "pTaskAmount"),
        Text(std::string, rewards1, "pTaskConfig1"),
        Text(std::string, rewards2, "pTaskConfig2"),
        Text(std::string, rewards3, "pTaskConfig3"),
        Text(std::string, start, "pTaskStartTime"),
        Text(std::string, end, "pTaskEndTime"),
        Text(std::string, board, "pTaskLeaderBoardId"),
        Text(std::string, boardPer, "pTaskLeaderBoardIdPer"),
        Text(std::string, ticket, "pTaskLeagueRewardData"),
        Int(cancelPrice, "pTaskCancelPrice"))
};

/// The deal (the row "dealConfigNew").
struct DealConfig {
    CONFIG_RECORD(DealConfig,
        Int(number, "pDealIndex"),
        Text(std::string, start, "pDealStartTime"),
        Text(std::string, end, "pDealEndTime"),
        Text(std::string, board, "pDealLeaderBoardId"))
};

// clang-format on

}  // namespace game
