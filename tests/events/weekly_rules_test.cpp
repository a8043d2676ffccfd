/*
 * Checks the weekly event's ladder, prizes and boards, then the rocket track and the draw
 * simulator, by calling their rules on small hand-made tables. A ladder position is a pair of
 * passed checkpoints and points left over, which Advance produces and ScoreProcess turns back into
 * a score.
 */
#include "game/events/weekly/weekly_rules.h"

#include <gtest/gtest.h>

#include "game/core/save/main_save_data.h"
#include "game/events/deal/deal_rules.h"
#include "game/slot/machine/slot_rules.h"

namespace game {
namespace {

EventCheckpointData Row(int64_t checkpoint, std::string type = "Elixir", int64_t amount = 1) {
    return {.Checkpoint = checkpoint, .RewardType = std::move(type), .RewardAmount = amount};
}

TEST(WeeklyLadder, CarriesPointsOverAndCountsPassedCheckpointsInFull) {
    // With the divisor 10 the checkpoints cost 2, 10 and 1 points: 25 is rounded down, and 5 still
    // costs one. So 1000 points pass all three for 13 and leave 987. The score counts the full 25,
    // 100 and 5 and adds the rest, 1117.
    const EventLadder ladder{{Row(25), Row(100), Row(5)}, 10};
    const struct {
        int64_t points;
        LadderPosition position;
        int64_t score;
    } cases[] = {{1, {0, 1}, 1}, {2, {1, 0}, 25}, {11, {1, 9}, 34}, {12, {2, 0}, 125}, {1000, {3, 987}, 1117}};
    for (const auto& [points, position, score] : cases) {
        EXPECT_EQ(ladder.Advance({}, points), position) << points;
        EXPECT_EQ(ladder.ScoreProcess(position), score) << points;
    }
    // A saved position beyond a ladder that has since been shortened.
    EXPECT_EQ(ladder.ScoreProcess(ladder.Advance({7, 1}, 2)), 133);
}

TEST(WeeklyLadder, NewcomersAreEarlyPlayersWithoutAPlace) {
    // Both conditions are needed: 20 is already too high, and a single place other than 0 ends the
    // status even at 3.
    EXPECT_EQ(NewcomerDivisor(19, std::vector{0, 0}), 10);
    EXPECT_EQ(NewcomerDivisor(20, std::vector{0, 0}), 1);
    EXPECT_EQ(NewcomerDivisor(3, std::vector{0, 1}), 1);
}

TEST(WeeklyLadder, PrizesGrowWithVillageLevelAndFestival) {
    const struct {
        const char* type;
        int village, level, festival;
        // Coins are multiplied by each begun ten of the village, up to tenfold: 10 gives 1000, 11
        // gives 2000 and 101 stops at 10000. An unknown type keeps its amount, and a Token or Vask
        // row pays one whatever its amount says.
        int64_t amount, bonus;
    } cases[] = {{"Coin", 10, 0, 0, 1000, 0},     {"Coin", 11, 0, 0, 2000, 0}, {"Coin", 101, 0, 0, 10000, 0},
                 {"Coin", 30, 5, 50, 9000, 3000}, {"Xp", 30, 2, 0, 1200, 0},   {"nonsense", 30, 0, 0, 1000, 0},
                 {"Token", 30, 5, 50, 1, 0},      {"Vask", 30, 5, 50, 1, 0}};
    for (const auto& [type, village, level, festival, amount, bonus] : cases) {
        const CheckpointPrize prize = PrizeOf(Row(1, type, 1000), village, level, festival);
        EXPECT_EQ(std::pair(prize.reward.amount, prize.festivalBonus), std::pair(amount, bonus)) << type << village;
    }
    EXPECT_EQ(PictureOf(PrizeOf(Row(1, "Hero"), 0, 0, 0).reward), "chest/hero");
}

TEST(WeeklyLadder, ACollectionHoldsOneTokenAndEveryChest) {
    const Reward token{RewardKind::Token, 1};
    const Reward wooden = Reward::Chest(ChestType::Wooden);
    std::vector<int64_t> amounts;
    // Two tokens count as one, while the two wooden chests add up. The totals come in the order in
    // which each reward first appears.
    for (const Reward& total : Collection(std::vector{token, wooden, token, Reward::Chest(ChestType::Red), wooden})) {
        amounts.push_back(total.amount);
    }
    EXPECT_EQ(amounts, (std::vector<int64_t>{1, 2, 1}));
}

TEST(WeeklyBoards, AreChosenByTheThresholdsBelowTheLevel) {
    // A level equal to a threshold has not passed it, so 10 stays on the first board. Level 99 is
    // above both thresholds and still gets the second board, and an empty condition leaves the
    // first.
    const std::tuple<const char*, int, const char*> cases[] = {{"10-30", 25, "topEventL2-7"},
                                                               {"10-30", 10, "topEventL1-7"},
                                                               {"5-30", 10, "topEventL1-7"},
                                                               {"10-30", 99, "topEventL2-7"},
                                                               {"", 99, "topEventL1-7"}};
    for (const auto& [condition, level, board] : cases) {
        EXPECT_EQ(EventBoardId(7, IndexCap(condition, level)), board) << condition << ' ' << level;
    }
}

TEST(RocketTrack, MaterialLevelsWorkTowardsTheScarcest) {
    const DealLevelData item{.DealRewardType = "Item", .DealRewardCount = 2};
    const std::vector levels{item, DealLevelData{.DealRewardType = "ChestDragon", .DealRewardCount = 1}, item};
    MainSaveData save;
    // Only tiles are in stock, so the two Item levels give soil and then stone, while the chest
    // between them is left as it is.
    save.countTile = 5;
    EXPECT_EQ(RocketPrize(levels, 0, 0, save).kind, RewardKind::Soil);
    EXPECT_EQ(PictureOf(RocketPrize(levels, 1, 1, save)), "chest/dragon");
    EXPECT_EQ(RocketPrize(levels, 2, 1, save).kind, RewardKind::Stone);
    // The save and the level are those of the first check, but nine Item levels give a tile here:
    // the choice depends on the whole track, not on the stock alone.
    EXPECT_EQ(RocketPrize(std::vector(9, item), 0, 0, save).kind, RewardKind::Tile);
}

TEST(DrawSimulator, CountsForcedTriplesOnTheCadence) {
    engine::Random random(1);
    using Counts = std::array<int, 7>;
    // Every fifth of the 100 draws is forced, which makes 20. The other 80 show in the last count
    // only in the second case, whose last setting is true.
    EXPECT_EQ(SimulateDraws({"0-0-0-0-0-0-1", 5, 1, 0, false}, 100, random), (Counts{0, 20, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SimulateDraws({"0-0-1-0-0-0-0", 5, 1, 0, true}, 100, random), (Counts{0, 0, 20, 0, 0, 0, 80}));
}

}  // namespace
}  // namespace game
