/*
 * Plays a board game in which a paid roll of the die moves the player along a ring of tiles and
 * the tile reached pays out. ProcessData places the dragons and reads the values, and Deal gives a
 * tile its score or label from them. RotDice drives a turn: it takes the stake, throws, walks and
 * lets Land pay for the tile the ring then reports as current. The ring, the checkpoint track and
 * the walk itself come from RingLeague.
 */
#include "game/sideleagues/castle/castle_game_manager.h"

#include "game/core/config/side_league_config.h"

namespace game {
namespace {

// Throwing this face also moves the checkpoint track forward.
constexpr int bonusFace = 6;
/// How much higher the lowest dragon is after a paid restart.
constexpr int resetDragonBonus = 3;
// The pause between the throw and the first step of the walk.
constexpr auto dieTime = 0.99s;
constexpr auto bannerTime = 1.2s;

SideLeagueProfile CastleProfile() {
    using Save = MainSaveData;
    return {
        .className = "CastleGameManager",
        .stem = "Castle",
        .bucket = [](const engine::Prefs& prefs) { return CastleConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::castleVip,
        .startDelay = 0.2s,
        .leagueType = LeaguePanelsManager::LeagueType::Castle,
        .wheelType = WheelType::Dice,
        .boardSize = 10,
        .boardWhileBusy = true,
        .firstHelp = FirstHelp::AnyEntry,
        .notificationName = " قلعه اژدها ",
        .fields = {&Save::CastleGameNumber, &Save::CastleGameOpenFree, &Save::CastleGameOpenToken,
                   &Save::CastleGameOpenTotal, &Save::CastleGameFreeTime, &Save::LeagueLastRankCastle,
                   &Save::LeagueLastRankSetCastle},
        .tags = {.help = "castleHelp",
                 .vipGate = "sideEnterDes5",
                 .stakeTooHigh = "diceNeed1",
                 .wheelOffered = "diceNeed1",
                 .gameOver = "sideEndMess1"},
        .look = {.scene = "sideleagues/castle/Castle",
                 .tint = "red",
                 .emblem = "castle/keep",
                 .backdrop = "castle/backdrop",
                 .currencyIcon = "castle/dice",
                 .scoreIcon = "castle/dragon"},
    };
}

RingProfile CastleRing() {
    using enum TileType;
    using Save = MainSaveData;
    // Eighteen tiles, in two halves that differ only in their first tile. No dragons appear here,
    // since ProcessData lays them over these tiles from the settings.
    return {.layout = {Start, Empty, Coin, Empty, Dice, Empty, Empty, Xp, Empty,  //
                       Elixir, Empty, Coin, Empty, Dice, Empty, Empty, Xp, Empty},
            .startTime = bannerTime,
            .track = {&Save::CastleCheckPointLevel, &Save::CastleCheckPointCurrent},
            .gameReset = &Save::CastleGameReset,
            .gameRote = &Save::CastleGameRote,
            .gameRoteCurrent = &Save::CastleGameRoteCurrent};
}

}  // namespace

CastleGameManager::CastleGameManager(slotManager& hub) : RingLeague(hub, CastleProfile(), CastleRing()) {}

SideLeagueTerms CastleGameManager::ProcessData() {
    ring.Cover(Setting(&CastleConfig::dragonTiles).Ints(), TileType::Dragon);
    diceTileRewardBase1 = CastleConfig::Read(Prefs()).diceTileRewardBase;
    ExplainSixes({{"ring/die6", Text("castleSix")}});

    const ConfigFields points = Setting(&CastleConfig::dragonValue);
    // The dragon values hold the lowest score, the highest and the starting score, in that order,
    // while the fields they fill begin with the starting score.
    SideLeagueTerms terms = Configure(
        {Setting(&CastleConfig::rewards), Setting(&CastleConfig::entry), points, Setting(&CastleConfig::tileUp)},
        {.first = {.startScore = points.Int(2), .scoreMin = points.Int(0), .scoreMax = points.Int(1)}});
    // The dice league has its own starting amount and stakes, so these are set on the terms
    // Configure returned. The help line below quotes currencyStart and must come after it is set.
    terms.currencyStart = Setting(&CastleConfig::diceStart).Int(0);
    terms.factorValueList = Setting(&CastleConfig::diceFactors).Ints();
    // Inserted at the front, so the dragon and dice lines stand before those that Configure
    // supplied.
    terms.helpLines.insert(terms.helpLines.begin(),
                           {{profile.look.scoreIcon, Text("castleHelpDragon")},
                            {profile.look.currencyIcon, Localize().Format("castleHelpDice", terms.currencyStart)}});
    return terms;
}

void CastleGameManager::Deal(RingTile& tile) {
    const bool dragon = tile.tileType == TileType::Dragon;
    // A tile that is not a dragon gets a score of 0. The label of a Dice tile shows the reward at
    // a stake of 1, which Land multiplies.
    tile.SetScore(dragon ? DrawScore(Values().scoreMin) : 0, dragon);
    if (tile.tileType == TileType::Dice) tile.rewardText.Set(MireUtility::DigitNumber(diceTileRewardBase1));
}

void CastleGameManager::OnPaidReset() {
    // With a scoreMin of 5, the dragons are drawn again from 8 upwards. Other tiles keep what they
    // have.
    const int lowest = SaturatingAdd(Values().scoreMin, resetDragonBonus);
    for (RingTile& tile : ring.Tiles()) {
        if (tile.tileType == TileType::Dragon) tile.SetScore(DrawScore(lowest), true);
    }
}

engine::Task<> CastleGameManager::RotDice() {
    // Kept for the whole turn, so the payment, the checkpoint and the prize use the same stake
    // even if the selection changes while the knight walks.
    const int diceFactor = stake.Value();
    if (!Spend(diceFactor)) co_return co_await CheckEnd();
    CountRoll(diceFactor);

    const int diceNumber = Throw(die);
    // The track is credited with the stake: a six thrown at a stake of 2 passes 2.
    if (diceNumber == bonusFace) track.AddCheckPoint(diceFactor);
    co_await engine::RealTime(dieTime);
    co_await Walk(diceNumber, diceFactor);
    // Land reads the ring's current tile, so the walk has to be finished first.
    co_await Land(diceFactor);
    // Checked after landing, because a Dice tile can give dice back to a player who had just spent
    // the last ones.
    if (Currency() == 0) co_await CheckAfterRot({}, "sideLeagueEndMessage1");
}

engine::Task<> CastleGameManager::Land(int diceFactor) {
    switch (ring.Current().tileType) {
        case TileType::Dragon: return WinTileScore(diceFactor, bannerTime);
        // The base is widened before the multiplication, so a large reward at a high stake cannot
        // overflow an int.
        case TileType::Dice: return WinCurrency(int64_t{diceTileRewardBase1} * diceFactor, bannerTime, bannerTime);
        default: return WinTileReward(diceFactor, bannerTime);
    }
}

}  // namespace game
