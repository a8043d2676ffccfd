#pragma once

#include "game/core/config/league_config.h"
#include "game/leagues/league_panels_manager.h"
#include "game/leagues/prizes/end_prize.h"

namespace game {

/// All that tells the mini league from the main one.
struct SlotLeagueProfile {
    template <class T>
    using Saved = T MainSaveData::*;

    /// What a strike earns: an entry of the league's list of points, and a step of a counter.
    struct Action {
        int point;
        Saved<int> counter;
    };

    /// The saved play day, and the tags of what the player is told about it.
    struct Day {
        Saved<int> day;
        Saved<int> dayState;
        Saved<int> daySeconds;
        const char* usedUpTag;
        const char* newDayTag;
        const char* freeAgainTag;
    };

    const char* className;
    const char* logName;
    LeaguePanelsManager::LeagueType leagueType;
    int village;
    engine::Duration firstWait;
    const char* boardPrefix;

    template <class T>
    using Configured = T SlotLeagueConfig::*;
    Configured<int> bucket;
    Configured<std::string> method;
    Configured<std::string> points;
    /// The highest bet that scores; null where every bet does.
    Configured<std::string> cap;

    Saved<int> lastNumber;
    Saved<int64_t> score;
    Saved<int64_t> elixirUse;
    Saved<int64_t> scoreErrorSum;
    /// In the order of hooks::Strike.
    std::array<Action, 4> actions;
    Day day;
    EndPrizeProfile prize;

    const char* titleTag;
    /// For a season that was over before the game was opened.
    const char* endedTag;
    const char* emblem;
    const char* tint;
    bool offersBankData;
};

SlotLeagueProfile MainLeagueProfile();
SlotLeagueProfile MiniLeagueProfile();

}  // namespace game
