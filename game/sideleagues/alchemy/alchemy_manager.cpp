/*
 * Plays a dice game in which each move costs energy, three dice decide the result, and the score
 * grows with the stake. ProcessData loads the scores and reward bases that later moves use.
 * MoveSlots spends the stake, lets DiceRotate throw and pay, and then redraws the reels. The reels
 * are for show: prizes and stars come from the thrown faces alone.
 */
#include "game/sideleagues/alchemy/alchemy_manager.h"

#include "game/core/config/side_league_config.h"

namespace game {
namespace {

using alchemy::Recipe;

constexpr int reelCount = 3;
constexpr int reelCells = 3;
// The middle of a reel's three cells, so an example recipe lies in one row across the reels.
constexpr int patternCell = 1;
constexpr int patternOdds = 3;
// What a throw without a recipe scores, before stake and booster.
constexpr int plainScore = 1;
// Energy won per unit of stake by three energies: a stake of 5 wins 10.
constexpr int energyPrize = 2;

constexpr auto shakeTime = 400ms;
constexpr auto tumbleTime = 890ms;
constexpr auto rewardTime = 1950ms;
constexpr auto scoreTime = 1900ms;
constexpr auto restTime = 200ms;
constexpr auto shuffleTime = 150ms;

// The list is indexed by the value of ItmType, so its order must follow that enum; at() throws for
// a value beyond it.
std::string SymbolOf(alchemy::ItmType type) {
    constexpr std::array itemSpriteList{"icon/coin",      "icon/elixir", "icon/xp",
                                        "alchemy/energy", "alchemy/owl", "alchemy/alchemist"};
    return itemSpriteList.at(static_cast<size_t>(type));
}

SideLeagueProfile AlchemyProfile() {
    using Save = MainSaveData;
    return {
        .className = "AlchemyManager",
        .stem = "Alchemy",
        .bucket = [](const engine::Prefs& prefs) { return AlchemyConfig::Read(prefs).bucket; },
        .vip = &SideLeagueConfig::alchemyVip,
        .startDelay = 0.1s,
        .leagueType = LeaguePanelsManager::LeagueType::Alchemy,
        .wheelType = WheelType::Energy,
        .entryStake = StakeFloor::One,
        .shortStake = StakeFloor::One,
        .notificationName = " آزمایشگاه کیمیاگر ",
        .fields = {&Save::AlchemyGameNumber, &Save::AlchemyGameOpenFree, &Save::AlchemyGameOpenToken,
                   &Save::AlchemyGameOpenTotal, &Save::AlchemyGameFreeTime, &Save::LeagueLastRankAlchemy,
                   &Save::LeagueLastRankSetAlchemy},
        .tags = {.help = "alchemyHelp",
                 .vipGate = "sideEnterDes4",
                 .stakeTooHigh = "alchemyNeed1",
                 .wheelOffered = "alchemyNeed2",
                 .gameOver = "alchemyNeed3"},
        .look = {.scene = "sideleagues/alchemy/Alchemy",
                 .tint = "purple",
                 .emblem = "alchemy/cauldron",
                 .backdrop = "alchemy/backdrop",
                 .currencyIcon = "alchemy/energy",
                 .scoreIcon = "alchemy/star"},
    };
}

}  // namespace

AlchemyManager::AlchemyManager(slotManager& hub) : SideLeagueFrame(hub, AlchemyProfile()) {
    // Rows are looked up by the value of Recipe, so there has to be one for each.
    scoreList.Resize(alchemy::recipeCount);
    slotList.Resize(reelCount);
    for (AlchemySlot& slot : slotList) slot.itemList.Resize(reelCells);
}

// The configured scores must stand in the order of Recipe, since row and score share an index. The
// last one is quoted in the help as the best.
SideLeagueTerms AlchemyManager::ProcessData() {
    const ConfigFields scores = Setting(&AlchemyConfig::scores);
    for (int index = 0; RecipeRow & row : scoreList) {
        row.score = scores.Int(index++);
        row.recipeScoreText.Set(MireUtility::DigitNumber(row.score));
    }
    bases = ReadRewardBases(Setting(&AlchemyConfig::rewards));
    ShuffleReels();

    const ConfigFields entryData = Setting(&AlchemyConfig::entry);
    const ConfigFields energyData = Setting(&AlchemyConfig::energy);
    return {
        .tokenEnter = entryData.Int(0),
        .timeWait = entryData.Int(3),
        .currencyStart = energyData.Int(0),
        .factorValueList = energyData.Ints(1),
        .helpLines = {{"alchemy/alchemist", Localize().Format("alchemyHelpBest", scores.Int(alchemy::recipeCount - 1))},
                      {"icon/coin", Text("alchemyHelpTriple")},
                      {"alchemy/energy", Localize().Format("alchemyHelpEnergy", energyData.Int(0))}}};
}

void AlchemyManager::ResetData() {
    Highlight(std::nullopt);
    dice.Show();
}

engine::Task<> AlchemyManager::MoveSlots() {
    // Read once, so the cost, the prize and the stars of a move all use the same stake, even if it
    // is changed while the dice roll.
    const int factorValue = stake.Value();
    // Nothing is counted or thrown when the stake can't be spent; the move then goes straight to
    // the end check.
    if (!Spend(factorValue)) co_return co_await CheckEnd();
    Increase(Save().AlchemyRotCountTotal, factorValue);
    AddMissionScore(MissionType::SideLeague, factorValue);

    co_await DiceRotate(factorValue);
    co_await engine::RealTime(restTime);
    ShuffleReels();
    if (Random().Range(0, patternOdds) == 1) SetItemAdvanced();
    co_await engine::RealTime(shuffleTime);
    // Checked after the throw, because three energies can refill what the move has just used up:
    // the last 1 spent at stake 1 may win 2.
    if (Currency() == 0) co_await CheckEnd();
}

// Draws the faces, shows them, then pays in turn: first the prize of a triple, then the stars.
// Each step is awaited, so the next one waits until it is done.
engine::Task<> AlchemyManager::DiceRotate(int factorValue) {
    Highlight(std::nullopt);
    dice.Hide();
    co_await engine::RealTime(shakeTime);

    const alchemy::Faces faces = alchemy::DrawThrow(Random());
    dice.Show();
    diceLeft.Play({}, SymbolOf(faces[0]));
    diceRight.Play({}, SymbolOf(faces[1]));
    diceDown.Play({}, SymbolOf(faces[2]));
    PlaySound("dice");
    co_await engine::RealTime(tumbleTime);

    const auto recipe = alchemy::AnalyzeDiceResult(faces);
    Highlight(recipe);
    if (recipe) co_await PayTriple(*recipe, factorValue);

    // A recipe worth 20 at stake 5 makes 100 before the booster; a throw without one makes 5.
    const int64_t diceScore = recipe ? scoreList[static_cast<int>(*recipe)].score : plainScore;
    // A recipe whose configured score is 0 gives no stars, though its prize has been paid by now.
    if (diceScore < 1) co_return;
    const int64_t stars = Boosted(diceScore * factorValue);
    Log("Alchemy Score Add : {}", stars);
    co_await WinScore(stars, scoreTime);
}

// A recipe without a case here has no prize of its own and earns its stars in DiceRotate.
engine::Task<> AlchemyManager::PayTriple(Recipe recipe, int factorValue) {
    switch (recipe) {
        case Recipe::ThreeCoins:
            co_await WinReward(bases.Of(RewardKind::Coin, factorValue), rewardTime, PrizeWords::Grouped);
            break;
        case Recipe::ThreeElixirs:
            co_await WinReward(bases.Of(RewardKind::Elixir, factorValue), rewardTime, PrizeWords::Grouped);
            break;
        case Recipe::ThreeXp:
            co_await WinReward(bases.Of(RewardKind::Xp, factorValue), rewardTime, PrizeWords::Grouped);
            break;
        case Recipe::ThreeEnergies: co_await WinCurrency(int64_t{energyPrize} * factorValue, rewardTime); break;
        default: break;
    }
}

// Clears every row first, so at most one is selected; without a recipe none is.
void AlchemyManager::Highlight(std::optional<Recipe> recipe) {
    for (RecipeRow& row : scoreList) row.SetState("");
    if (recipe) scoreList[static_cast<int>(*recipe)].SetState("selected");
}

void AlchemyManager::ShuffleReels() {
    for (AlchemySlot& slot : slotList) {
        for (AlchemySlotItem& item : slot.itemList) item.itemImage.Set(SymbolOf(alchemy::DrawFace(Random())));
    }
}

// Writes an example of a random recipe into the middle row, one face per reel. It has to follow
// ShuffleReels, which would overwrite it, and DrawExample must not give more faces than there are
// reels.
void AlchemyManager::SetItemAdvanced() {
    const auto recipe = static_cast<Recipe>(Random().Range(0, alchemy::recipeCount));
    for (int reel = 0; const alchemy::ItmType type : alchemy::DrawExample(recipe, Random())) {
        slotList[reel++].itemList[patternCell].itemImage.Set(SymbolOf(type));
    }
}

}  // namespace game
