/*
 * Checks the arithmetic of ring levels: how prizes and limits grow, at which step total a level
 * ends, and what a pair of dice adds. Each rule is a plain value built in the test, so the
 * expected numbers follow from the constants beside it.
 */
#include "game/sideleagues/ring/ring_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(RingGrowth, RaisesPrizesAndTheTopOfThePointsWithEachLevel) {
    const RingGrowth growth{{{3'000'000, 200'000, 100'000}, 30, 10, 20}, 1.5F, 1};
    EXPECT_EQ(growth.At(0), growth.first);
    EXPECT_EQ(growth.At(2), (RingValues{{6'750'000, 450'000, 225'000}, 32, 10, 22}));
}

// Cutting after each level matters: 3 goes to 4, 6 and 9, while 3 times 1.5 cubed would give 10. A
// last argument of 0 holds 25 still, yet the final value rises by one a level, from 2 to 5.
TEST(RingGrowth, CutsAfterEveryLevelAndReachesPast32Bits) {
    const RingGrowth growth{{{4'096'000'000, 0, 3}, 25, 1, 2}, 1.5F, 0};
    EXPECT_EQ(growth.At(3), (RingValues{{13'824'000'000, 0, 9}, 25, 1, 5}));
}

TEST(CheckpointLadder, EndsEveryLevelButTheLastAtItsTotal) {
    const CheckpointLadder ladder{{10, 25, 45}};
    const std::tuple<int, int, bool> cases[] = {{0, 9, false}, {0, 10, true},  {1, 24, false},
                                                {1, 25, true}, {2, 45, false}, {2, 1000, false}};
    for (const auto& [level, steps, completes] : cases) EXPECT_EQ(ladder.Completes(level, steps), completes) << steps;
}

TEST(SixBonus, PaysASumOfSixAndSixes) {
    const SixBonus bonus{1, 2, 5};
    const std::tuple<int, int, std::optional<int>> cases[] = {{3, 3, 1}, {1, 5, 1}, {6, 2, 2},
                                                              {2, 6, 2}, {6, 6, 5}, {4, 3, std::nullopt}};
    for (const auto& [left, right, steps] : cases) EXPECT_EQ(bonus.For(left, right), steps) << left << right;
}

}  // namespace
}  // namespace game
