/*
 * Plays a dice game on a ring of tiles, where a roll needs hearts but doesn't spend them, and only
 * traps take them away. DiceRotate throws, credits sixes to the checkpoint track, walks the ring
 * and hands over to Land, which pays or punishes according to the tile reached. ProcessData places
 * the traps and builds the league's terms from the settings, and Deal gives each tile its points
 * by type.
 */
#include "game/sideleagues/treasure/mini_game_manager.h"

#include "game/core/config/side_league_config.h"

namespace game {
namespace {

// A roll spends 0.55 seconds tumbling and 0.74 showing the sum, so the walk begins 1.29 seconds
// after the throw.
constexpr auto tumbleTime = 0.55s;
constexpr auto resultTime = 0.74s;
constexpr auto bannerTime = 0.94s;
constexpr auto trapTime = 0.74s;
/// After the keys of a prize tile.
constexpr auto prizeRest = 0.34s;

SideLeagueProfile TreasureProfile() {
    using Save = MainSaveData;
    return {
        .className = "MiniGameManager",
        .stem = "Treasure",
        .bucket = [](const engine::Prefs& prefs) { return TreasureConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::treasureVip,
        .startDelay = 0.4s,
        .leagueType = LeaguePanelsManager::LeagueType::Treasure,
        .wheelType = WheelType::Heart,
        .notificationName = " جزیره گنج ",
        .fields = {&Save::TreasureGameNumber, &Save::TreasureGameOpenFree, &Save::TreasureGameOpenToken,
                   &Save::TreasureGameOpenTotal, &Save::TreasureGameFreeTime, &Save::LeagueLastRankTreasure,
                   &Save::LeagueLastRankSetTreasure},
        .tags = {.help = "treasureHelp",
                 .vipGate = "sideEnterDes2",
                 .stakeTooHigh = "heartNeed1",
                 .wheelOffered = "heartNeed2",
                 .gameOver = "sideEndMess1"},
        .look = {.scene = "sideleagues/treasure/Treasure",
                 .tint = "teal",
                 .emblem = "treasure/hoard",
                 .backdrop = "treasure/backdrop",
                 .currencyIcon = "icon/heart",
                 .scoreIcon = "treasure/key"},
    };
}

// The layout has 24 tiles, with hearts at 7 and 19, counted from 0 at Start. It names no traps,
// since those come from a setting and are laid over it in ProcessData.
RingProfile TreasureRing() {
    using enum TileType;
    using Save = MainSaveData;
    return {.layout = {Start, Empty, Xp,     Empty, Coin, Empty, Empty, Heart, Empty, Xp,   Empty, Empty,  //
                       Coin,  Empty, Elixir, Empty, Xp,   Empty, Empty, Heart, Empty, Coin, Empty, Empty},
            .startTime = 2 * bannerTime,
            .prizeWords = PrizeWords::Short,
            .track = {&Save::TreasureCheckPointLevel, &Save::TreasureCheckPointCurrent},
            .gameReset = &Save::TreasureGameReset,
            .gameRote = &Save::TreasureGameRote,
            .gameRoteCurrent = &Save::TreasureGameRoteCurrent};
}

}  // namespace

MiniGameManager::MiniGameManager(slotManager& hub) : RingLeague(hub, TreasureProfile(), TreasureRing()) {}

SideLeagueTerms MiniGameManager::ProcessData() {
    // Deal goes by the type of a tile, so the traps have to lie on the ring before any tile is
    // dealt.
    ring.Cover(Setting(&TreasureConfig::trapTiles).Ints(), TileType::Trap);
    const ConfigFields sixes = Setting(&TreasureConfig::upgrade);
    // Filled by position: the order of the setting's fields has to match the order of the members.
    sixBonus = {sixes.Int(0), sixes.Int(1), sixes.Int(2)};
    ExplainSixes({{"ring/die3", Localize().Format("treasureSixSum", sixBonus.sixSum)},
                  {"ring/die6", Localize().Format("treasureSixOne", sixBonus.sixOne)},
                  {"treasure/double_six", Localize().Format("treasureSixTwo", sixBonus.sixTwo)}});

    const ConfigFields points = Setting(&TreasureConfig::tileValue);
    // Configure supplies the terms that ring leagues share; the hearts, the stakes and two help
    // lines are added to them afterwards.
    SideLeagueTerms terms = Configure(
        {Setting(&TreasureConfig::rewards), Setting(&TreasureConfig::entry), points, Setting(&TreasureConfig::tileUp)},
        {.first = {.startScore = points.Int(0), .scoreMin = points.Int(1), .scoreMax = points.Int(2)},
         .startScoreStep = 1});
    terms.currencyStart = Setting(&TreasureConfig::hearts).Int(0);
    terms.factorValueList = Setting(&TreasureConfig::factors).Ints();
    // Inserted in front, so that keys and traps are explained before the lines from Configure. The
    // trap line quotes currencyStart, which therefore has to be set first.
    terms.helpLines.insert(terms.helpLines.begin(),
                           {{profile.look.scoreIcon, Text("treasureHelpKey")},
                            {"treasure/trap", Localize().Format("treasureHelpTrap", terms.currencyStart)}});
    return terms;
}

// Traps are worth 0 and empty tiles 1. Start and Heart fall under the default and get drawn points
// like the prize tiles.
void MiniGameManager::Deal(RingTile& tile) {
    switch (tile.tileType) {
        case TileType::Trap: return tile.SetScore(0, false);
        case TileType::Empty: return tile.SetScore(1, false);
        default: return tile.SetScore(DrawScore(Values().scoreMin), true);
    }
}

// Refuses a press while something is still running, so that two rolls can't move the pirate at
// once.
void MiniGameManager::PressRoll() {
    if (!RefusedWhileBusy()) Play(DiceRotate());
}

engine::Task<> MiniGameManager::DiceRotate() {
    // Read once, so the whole roll, from the track to the landing, uses the same stake.
    const int factorHeart = stake.Value();
    // Hearts are only compared, not taken: 3 hearts at a stake of 5 lead to the end check, while 5
    // hearts allow the roll and are all kept unless a trap is hit.
    if (Currency() < factorHeart) co_return co_await CheckEnd();
    CountRoll(factorHeart);

    const int left = Throw(diceLeft);
    const int right = Throw(diceRight);
    // A throw without a six bonus gives no value and leaves the track alone. Otherwise the bonus
    // grows with the stake, so 2 steps at a stake of 5 become 10, and it is credited before the
    // walk.
    if (const auto steps = sixBonus.For(left, right)) track.AddCheckPoint(SaturatingMultiply(*steps, factorHeart));
    const int diceNumber = left + right;
    Log("diceNumber : {}", diceNumber);

    co_await engine::RealTime(tumbleTime);
    diceResult.Play(std::to_string(diceNumber));
    co_await engine::RealTime(resultTime);
    // Has to finish before Land, which looks at the tile where the walk ended.
    co_await Walk(diceNumber, factorHeart);
    co_await Land(factorHeart);
}

// Start and traps leave without points from here. Heart and Empty break out to the shared line at
// the end, while prize tiles score in their own branch and return, so no tile scores twice.
engine::Task<> MiniGameManager::Land(int factorHeart) {
    switch (ring.Current().tileType) {
        case TileType::Start: co_return;
        case TileType::Trap: co_return co_await SpringTrap(factorHeart);
        case TileType::Heart: co_await WinCurrency(factorHeart, bannerTime); break;
        case TileType::Empty: break;
        default:
            co_await WinTileReward(factorHeart, bannerTime);
            co_await WinTileScore(factorHeart, bannerTime);
            co_await engine::RealTime(prizeRest);
            co_return;
    }
    co_await WinTileScore(factorHeart, bannerTime);
}

engine::Task<> MiniGameManager::SpringTrap(int factorHeart) {
    // The hearts go at once; only a player with none left waits for the banner before the end.
    PlaySound("lose");
    // The left-to-right mark keeps the minus sign in front of the number within right-to-left
    // text.
    ShowBanner("side/broken_heart", "\u200e-" + MireUtility::DigitNumber(factorHeart), trapTime);
    // Capped at what the player holds, so the hearts can't drop below 0.
    AddCurrency(-std::min(factorHeart, Currency()));
    if (Currency() > 0) co_return;
    co_await engine::RealTime(trapTime);
    co_await CheckAfterRot({}, "sideLeagueEndMessage1");
}

}  // namespace game
