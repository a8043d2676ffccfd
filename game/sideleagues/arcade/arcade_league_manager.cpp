/*
 * Runs a game in which each paid spin walks a marker round a ring of tiles and pays out the tile
 * where it stops. ProcessData reads the settings and fills the tiles, fixing their amounts before
 * a spin begins. SpineProcess then takes the stake, moves the marker step by step and hands over
 * to ProcessEndTile. The marker stays where it stopped, so the next spin goes on from there until
 * ResetData puts it back on the first tile.
 */
#include "game/sideleagues/arcade/arcade_league_manager.h"

#include "game/core/config/side_league_config.h"
#include "game/core/enum_names.h"

namespace game {
namespace {

using TileType = ArcadeLeagueManager::ArcadeTileItemType;

// The list is sized by this and the walk wraps at it, so currentIndex stays within the list.
constexpr int tileCount = 20;
constexpr auto bannerTime = 1.9s;
constexpr auto restTime = 0.2s;

constexpr auto TileNames = NamesOf<TileType>("Empty", "Coin", "Elixir", "Xp", "Food", "Energy", "Torch");
// Furnish indexes this by the enum's value, so the order must follow ArcadeTileItemType: Energy is
// 5 and gets "arcade/potion". A new tile type needs an entry here, or at() throws.
constexpr std::array tileTypeSprite{"",          "icon/coin",     "icon/elixir", "icon/xp",
                                    "icon/food", "arcade/potion", "arcade/torch"};

SideLeagueProfile ArcadeProfile() {
    using Save = MainSaveData;
    return {
        .className = "ArcadeLeagueManager",
        .stem = "Arcade",
        .bucket = [](const engine::Prefs& prefs) { return ArcadeConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::arcadeVip,
        .villageGate = 6,
        .startDelay = 0.1s,
        .leagueType = LeaguePanelsManager::LeagueType::Temple,
        .wheelType = WheelType::Potion,
        .entryStake = StakeFloor::One,
        .keepsHighStake = true,
        .firstHelp = FirstHelp::Never,
        .notificationName = " معبد باستانی ",
        .fields = {&Save::ArcadeGameNumber, &Save::ArcadeGameOpenFree, &Save::ArcadeGameOpenToken,
                   &Save::ArcadeGameOpenTotal, &Save::ArcadeGameFreeTime, &Save::LeagueLastRankArcade,
                   &Save::LeagueLastRankSetArcade},
        .tags = {.help = "arcadeHelp",
                 .vipGate = "sideEnterDes3",
                 .stakeTooHigh = "potionNeed2",
                 .wheelOffered = "potionNeed1",
                 .gameOver = "sideEndMess1"},
        .look = {.scene = "sideleagues/arcade/Arcade",
                 .tint = "orange",
                 .emblem = "arcade/temple",
                 .backdrop = "arcade/backdrop",
                 .currencyIcon = "arcade/potion",
                 .scoreIcon = "arcade/torch"},
    };
}

}  // namespace

ArcadeLeagueManager::ArcadeLeagueManager(slotManager& hub) : SideLeagueFrame(hub, ArcadeProfile()) {
    itemList.Resize(tileCount);
}

SideLeagueTerms ArcadeLeagueManager::ProcessData() {
    const ConfigFields board = Setting(&ArcadeConfig::scores);
    // The values fill BoardRules in the order its fields are declared: torch range, energy
    // maximum, step range, then the time for a step. Reordering the struct would silently mix them
    // up.
    rules = {board.Int(0), board.Int(1), board.Int(2), board.Int(3), board.Int(4), board.Int(5)};
    bases = ReadRewardBases(Setting(&ArcadeConfig::rewards));
    slider.Configure(Setting(&ArcadeConfig::slider));
    // This must come after rules and bases are read, because AmountOf takes the amounts of the
    // tiles from them.
    LayOutTiles();

    const ConfigFields entryData = Setting(&ArcadeConfig::entry);
    return {.tokenEnter = entryData.Int(1),
            .timeWait = entryData.Int(3),
            .currencyStart = entryData.Int(0),
            .factorValueList = Setting(&ArcadeConfig::factors).Ints(),
            .helpLines = {{"arcade/torch",
                           Localize().Format("arcadeHelpTorch", Localize().Range(rules.scoreMin, rules.scoreMax))},
                          {"arcade/potion", Localize().Format("arcadeHelpPotion", entryData.Int(0))}}};
}

void ArcadeLeagueManager::LayOutTiles() {
    // An index of 20 or more in the settings is skipped, so a list made for a larger ring does not
    // run past the end of this one.
    const auto furnish = [this](int index, TileType type) {
        if (index < tileCount) Furnish(itemList[index], type);
    };
    const ConfigFields tileRewardTypeList = Setting(&ArcadeConfig::tileRewardTypes);
    // Indexes and types are parallel lists. The position moves on even for a skipped index, which
    // keeps the later pairs in line: with indexes 3, 25 and 7, tile 7 still gets the third type.
    for (int position = 0; const int index : Setting(&ArcadeConfig::tileRewardIndexes).Ints()) {
        furnish(index, TileNames.Parse(tileRewardTypeList.Text(position++)));
    }
    // Torches are laid last, so they replace whatever the first list put on the same tile.
    for (const int index : Setting(&ArcadeConfig::torchTiles).Ints()) furnish(index, TileType::Torch);
}

void ArcadeLeagueManager::Furnish(ArcadItemManager& tile, TileType type) {
    tile.itemType = type;
    // The amount is drawn once and kept, so the prize is worked out from the same number that the
    // label shows. A tile worth 0 gets an empty label.
    tile.rewardCount = AmountOf(type);
    tile.iconImage.Set(tileTypeSprite.at(static_cast<size_t>(type)));
    tile.rewardText.Set(tile.rewardCount > 0 ? AmountStr(tile.rewardCount, UnitWords::Short) : "");
}

// These are amounts for a stake of 1, and ProcessEndTile multiplies them. Energy and Torch are
// drawn at random, so two tiles of the same type can differ.
int64_t ArcadeLeagueManager::AmountOf(TileType type) const {
    switch (type) {
        case TileType::Coin: return bases.coinBase1;
        case TileType::Elixir: return bases.elixirBase1;
        case TileType::Xp: return bases.xpBase1;
        case TileType::Energy: return Random().Range(1, rules.tileEnergyMax);
        case TileType::Torch: return Random().Range(rules.scoreMin, rules.scoreMax);
        default: return 0;
    }
}

void ArcadeLeagueManager::ResetData() {
    MoveMarker(0);
    slider.Reset();
}

void ArcadeLeagueManager::MoveMarker(int index) {
    // The old tile is cleared before the new one is lit. In the other order, a move to the tile
    // the marker already stands on would leave it dark.
    itemList[currentIndex].SetState("");
    currentIndex = index;
    itemList[currentIndex].SetState("selected");
}

engine::Task<> ArcadeLeagueManager::SpineProcess() {
    // The stake is read once and kept for the whole spin, so the cost, the counters and the prize
    // agree even if the selection changes during the walk.
    const int factorValue = stake.Value();
    // A stake that cannot be paid ends the attempt before anything is counted or moved.
    if (!Spend(factorValue)) co_return co_await CheckEnd();
    Increase(Save().ArcadeRotCountTotal, factorValue);

    const int randomNumberNext = Random().Range(rules.randomMin, rules.randomMax);
    Log("Arcade Spin , randomNumberNext : {}", randomNumberNext);
    for (int step = 0; step < randomNumberNext; ++step) {
        // The walk wraps round the ring: five steps from tile 17 pass 18, 19, 0 and 1, and stop on
        // 2.
        MoveMarker((currentIndex + 1) % tileCount);
        PlaySound("step");
        co_await engine::RealTime(std::chrono::milliseconds(rules.waitCount));
    }
    AddMissionScore(MissionType::SideLeague, factorValue);
    co_await ProcessEndTile(factorValue);
}

engine::Task<> ArcadeLeagueManager::ProcessEndTile(int factorValue) {
    const ArcadItemManager& tile = itemList[currentIndex];
    // A tile of 50 at a stake of 3 pays 150. A product too large for the type stops at its limit
    // instead of wrapping round.
    const int64_t amount = SaturatingMultiply(tile.rewardCount, factorValue);
    switch (tile.itemType) {
        case TileType::Empty: Log("Arcade League Tile End Empty"); co_return;
        case TileType::Food: break;
        case TileType::Coin: co_await WinReward({RewardKind::Coin, amount}, bannerTime); break;
        case TileType::Elixir: co_await WinReward({RewardKind::Elixir, amount}, bannerTime); break;
        case TileType::Xp: co_await WinReward({RewardKind::Xp, amount}, bannerTime); break;
        case TileType::Energy: co_await WinCurrency(amount, bannerTime, bannerTime); break;
        case TileType::Torch:
            // Only the score goes through Boosted. The slider moves by the stake, not by the
            // number of torches won, and starts after the score has been paid.
            co_await WinScore(Boosted(amount), bannerTime);
            co_await slider.SliderProcess(factorValue);
            break;
    }
    // Tested after the prize, because an Energy tile can refill a player who staked the last
    // potion.
    if (Currency() > 0) co_return;
    co_await engine::RealTime(restTime);
    co_await CheckEnd();
}

}  // namespace game
