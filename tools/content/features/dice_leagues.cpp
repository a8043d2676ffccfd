/*
 * Checks the configuration of the dice leagues: two boards whose tiles form a ring, and the
 * alchemy league. The boards follow the same rules but keep their settings in different values of
 * their rows, so CheckRing takes the value numbers from a RingColumns. What only one league has is
 * checked apart, with its value numbers written in place.
 */
#include "tools/content/features/side_league_rules.h"
#include "tools/content/pipeline/content.h"

namespace content {
namespace {

/// The numbers of the values in which a dice board's row keeps each setting.
struct RingColumns {
    const char* rowName;
    // The length of the ring itself, unlike the fields below, which are numbers of values in the
    // row.
    int64_t tiles;
    int covered;
    int points;
    int rewards;
    int stakes;
    int prices;
    int totals;
};

constexpr RingColumns kCastle{.rowName = "castleConfig",
                              .tiles = 18,
                              .covered = 1,
                              .points = 3,
                              .rewards = 8,
                              .stakes = 5,
                              .prices = 6,
                              .totals = 4};
// Rewards and totals change places between the boards: the castle has its totals in value 4 and
// its rewards in 8, this one the other way round.
constexpr RingColumns kTreasure{.rowName = "treasureData",
                                .tiles = 24,
                                .covered = 1,
                                .points = 3,
                                .rewards = 4,
                                .stakes = 5,
                                .prices = 6,
                                .totals = 8};
constexpr size_t kRecipes = 9;

void CheckRing(const Content& content, const RingColumns& columns, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows(columns.rowName)) {
        const auto covered = row.Numbers(columns.covered);
        // As the list rises, its first and last tiles bound the rest. On the castle's 18 tiles, 1
        // to 17 may be covered.
        problems.Require(Climbs(covered) && covered.front() > 0 && covered.back() < columns.tiles, row.where,
                         "the covered tiles rise, lie on the ring, and leave tile 0 as the start");
        // The whole value must match, as "10-20-30-24-m" does.
        problems.Require(std::regex_match(row.Value(columns.points), std::regex(R"((\d+-){4}[ms])")), row.where,
                         "three fields of points and the hours are followed by the game type, m or s");
        // The growth has one digit from 1 to 9 before its point, so "100-50-20-1.5" passes, while
        // a growth of 0.9 or 12 fails.
        problems.Require(std::regex_match(row.Value(columns.rewards), std::regex(R"((\d+-){3}[1-9](\.\d+)?)")),
                         row.where, "three reward bases are followed by a growth of 1 or more");
        problems.Require(row.Numbers(columns.prices).size() == 3, row.where, "there are two prices and a roll limit");
        problems.Require(Climbs(row.Numbers(columns.totals)), row.where, "the checkpoints are rising totals");
        CheckStakes(row, columns.stakes, problems);
    }
}

void CheckAlchemy(const ConfigRow& row, Problems& problems) {
    problems.Require(row.Numbers(1).size() == 4, row.where, "the entry has four fields");
    CheckStakes(row, 2, problems, 1);
    problems.Require(row.Numbers(3).size() == kRecipes, row.where, "each of the nine recipes has a score");
    problems.Require(row.Numbers(4).size() == 3, row.where, "there are three reward bases");
}

}  // namespace

void CheckDiceLeagues(const Content& content, Problems& problems) {
    CheckRing(content, kCastle, problems);
    CheckRing(content, kTreasure, problems);
    // The bonuses for sixes belong to the treasure board alone, so RingColumns has no field for
    // them.
    for (const ConfigRow& row : content.ConfigRows(kTreasure.rowName)) {
        problems.Require(row.Numbers(7).size() == 3, row.where, "there are three bonuses for sixes");
    }
    for (const ConfigRow& row : content.ConfigRows("AlchemyData")) CheckAlchemy(row, problems);
}

}  // namespace content
