/*
 * Fills in the constants that make SlotLeague the main league or the mini league. The member
 * pointers choose which config and save fields the shared code reads and writes, so each league
 * needs saved fields of its own, or one would reset or count up the other's. The initializers must
 * keep the order in which SlotLeagueProfile declares its members.
 */
#include "game/leagues/slot/slot_league_profile.h"

namespace game {

using Data = MainSaveData;

// An attack and a blocked attack share a counter and the first point entry here. A points list of
// 1, 2, 3 thus gives 1 for either, 2 for a raid and 3 for a good raid. The null cap lets every bet
// score.
SlotLeagueProfile MainLeagueProfile() {
    return {
        .className = "LeagueManager",
        .logName = "League",
        .leagueType = LeaguePanelsManager::LeagueType::MainLeague,
        .village = 4,
        .firstWait = 100ms,
        .boardPrefix = "topLeague-",
        .bucket = &SlotLeagueConfig::bucket,
        .method = &SlotLeagueConfig::method,
        .points = &SlotLeagueConfig::points,
        .cap = nullptr,
        .lastNumber = &Data::LeagueLastNumber,
        .score = &Data::LeagueScore,
        .elixirUse = &Data::LeagueElixirUse,
        .scoreErrorSum = &Data::ScoreErrorSumL,
        .actions =
            {{{0, &Data::LeagueAttack}, {0, &Data::LeagueAttack}, {1, &Data::LeagueRaid}, {2, &Data::LeagueRaidGood}}},
        .day = {&Data::LeagueDay, &Data::LeagueDayState, &Data::LeagueDaySeconds, "leagueLimited2", "leagueLimited3",
                "leagueLimited4"},
        .prize = {"League", &Data::LeagueLastRank, &Data::LeagueLastRankSet},
        .titleTag = "slotLeagueDes1",
        .endedTag = "leagueLimited1",
        .emblem = "leagues/main",
        .tint = "red",
        .offersBankData = true,
    };
}

// Each kind of strike has its own counter and point entry, so the list needs four points; a
// missing fourth would make good raids earn 0. The cap limits the bets that score outside the last
// day.
SlotLeagueProfile MiniLeagueProfile() {
    return {
        .className = "MiniLeagueManager",
        .logName = "Mini League",
        .leagueType = LeaguePanelsManager::LeagueType::MiniLeague,
        .village = 3,
        .firstWait = 300ms,
        .boardPrefix = "topMiniLeague-",
        .bucket = &SlotLeagueConfig::miniBucket,
        .method = &SlotLeagueConfig::miniMethod,
        .points = &SlotLeagueConfig::miniPoints,
        .cap = &SlotLeagueConfig::miniCap,
        .lastNumber = &Data::MiniLeagueLastNumber,
        .score = &Data::MiniLeagueScore,
        .elixirUse = &Data::MiniLeagueElixirUse,
        .scoreErrorSum = &Data::ScoreErrorSumM,
        .actions = {{{0, &Data::MiniLeagueAttack},
                     {1, &Data::MiniLeagueAttackBlock},
                     {2, &Data::MiniLeagueRaid},
                     {3, &Data::MiniLeagueRaidGood}}},
        .day = {&Data::MiniLeagueDay, &Data::MiniLeagueDayState, &Data::MiniLeagueDaySeconds, "miniLeagueLimited1",
                "miniLeagueLimited2", "miniLeagueLimited3"},
        .prize = {"miniLeague", &Data::MiniLeagueLastRank, &Data::MiniLeagueLastRankSet},
        .titleTag = "miniLeagueDes1",
        .endedTag = "miniLeagueEnd1",
        .emblem = "leagues/mini",
        .tint = "teal",
        .offersBankData = false,
    };
}

}  // namespace game
