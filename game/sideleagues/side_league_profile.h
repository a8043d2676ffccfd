#pragma once

#include "game/core/config/side_league_config.h"
#include "game/leagues/league_panels_manager.h"
#include "game/slot/manager.h"

namespace game {

/// Whose play currency the purchase wheel sells. Each side league has a type of its own.
enum class WheelType { Dice, Heart, Spade, Spark, Energy, Potion, DiceM, HeartM, HeartL };

/// Where a side league keeps its counters in the save record.
struct SideLeagueFields {
    int MainSaveData::*gameNumber = nullptr;
    int MainSaveData::*gameOpenFree = nullptr;
    int MainSaveData::*gameOpenToken = nullptr;
    /// Null for a league that does not count all its entries.
    int MainSaveData::*gameOpenTotal = nullptr;
    std::string MainSaveData::*gameFreeTime = nullptr;
    int MainSaveData::*leagueLastRank = nullptr;
    int MainSaveData::*leagueLastRankSet = nullptr;
};

/// How the shared layouts dress for a side league.
struct SideLeagueLook {
    /// The league's own layout, whose root is a GameScreen.
    std::string scene;
    /// A tint of the kit.
    std::string tint;
    std::string emblem;
    /// 540 by 960.
    std::string backdrop;
    std::string currencyIcon;
    std::string scoreIcon;
};

/// The tags of a side league's texts. An empty one is a message that the league does not give.
struct SideLeagueTags {
    /// How to play, in two or three sentences.
    std::string help;
    /// The beginning of the refusal of a player whose level is too low.
    std::string vipGate;
    /// Some currency is left, but less than the stake.
    std::string stakeTooHigh;
    /// None is left, and the purchase wheel is offered.
    std::string wheelOffered;
    /// None is left, and the player may not buy.
    std::string gameOver = "sideLeagueEndMessage1";
    /// The stake's button was pressed during a move.
    std::string stakeWhileBusy;
};

/// How a mini-game's banner writes a prize of coins, elixir or experience: with long or short unit words, or in
/// grouped digits.
enum class PrizeWords { Long, Short, Grouped };

/// Where a stake falls: to 1 whatever the stakes on offer are, or to the first of them.
enum class StakeFloor { One, First };

/// When the help opens by itself, for a player who has never entered for free.
enum class FirstHelp { Never, FreeEntry, AnyEntry };

/// The constants that tell one side league from another.
struct SideLeagueProfile {
    /// Begins the paths of its widgets.
    std::string className;
    /// Names its board, level gate, claims and analytics events.
    std::string stem;
    /// The id of the `league_data` row that holds the season, as the league's record of its configuration has it.
    int (*bucket)(const engine::Prefs&) = nullptr;
    /// The least VIP level that enters; none where every level may.
    int SideLeagueConfig::*vip = nullptr;
    int villageGate = 5;
    engine::Duration startDelay = 0.5s;
    LeaguePanelsManager::LeagueType leagueType{};
    WheelType wheelType{};
    int boardSize = 50;
    bool boardWhileBusy = false;
    /// The stake that a game starts at, and the one that a player with less currency than the stake falls to.
    StakeFloor entryStake = StakeFloor::First;
    StakeFloor shortStake = StakeFloor::First;
    /// A player who is short falls back as Stake::FallBackFor says, and not always to `shortStake`.
    bool keepsHighStake = false;
    FirstHelp firstHelp = FirstHelp::FreeEntry;
    /// Its name in the Persian reminder of its start.
    std::string notificationName;
    /// Empty for "League_entrance_" and the stem.
    std::string entranceEvent;
    SideLeagueFields fields;
    SideLeagueTags tags;
    SideLeagueLook look;
};

/// A picture and a few words, in the help.
struct HelpLine {
    std::string picture;
    std::string text;
};

/// What the frame needs of a side league's configuration.
struct SideLeagueTerms {
    int tokenEnter = 0;
    /// Hours between two free entries.
    int timeWait = 0;
    int currencyStart = 0;
    std::vector<int> factorValueList;
    std::vector<HelpLine> helpLines;
    /// Without its counter, the score is seen on the board alone.
    bool scoreShown = true;
};

}  // namespace game
