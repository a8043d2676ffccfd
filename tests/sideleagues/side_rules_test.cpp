/*
 * Checks the rules that side leagues share: who may still buy as the end nears, what boosters add,
 * how stakes rotate and how the slider grows. The functions take the time left as an argument, so
 * no clock is involved. Fractions are cut, and the expected values sit close to those cuts.
 */
#include "game/sideleagues/side_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using namespace std::chrono_literals;
using enum BoosterType;

constexpr BuyRules rules{3, 5, 10, 30, 60};

// The limit starts from the first rule, 3. At exactly 60 minutes it still holds, at 50 it is 2, or
// 1 with the charge flag, and at 20 it is 1.
TEST(SideRules, TheRankLimitTightensTowardsTheEnd) {
    const struct {
        TimeSpan left;
        bool charge;
        LeagueCondition expected;
    } cases[] = {
        {9 * 24h, false, {10, false, false}}, {53h, false, {5, false, false}}, {60min, false, {3, false, false}},
        {50min, false, {2, true, true}},      {50min, true, {1, true, true}},  {20min, false, {1, true, true}},
        {59s, false, {1, true, false}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ConditionAt(rules, each.left, each.charge), each.expected) << each.left.CountdownText();
    }
    // Above its cap the limit never tightens.
    EXPECT_EQ(ConditionAt({12, 5, 10, 30, 60}, 20min, false), (LeagueCondition{10, false, true}));
}

// Both borders are strict: place 4 passes a limit of 3 but place 3 does not, and 301 seconds pass
// while exactly five minutes do not. Negative places are refused.
TEST(SideRules, OnlyThoseBelowTheLimitBuyAndNotAtTheVeryEnd) {
    EXPECT_TRUE(MayBuy(rules, 3, 4, 301s));
    EXPECT_FALSE(MayBuy(rules, 3, 3, 1h));
    EXPECT_FALSE(MayBuy(rules, 3, 4, 5min));
    EXPECT_FALSE(MayBuy(rules, -2, -1, 1h));
}

// Twenty percent of 7 is 1.4 and gives 1, of 4 is 0.8 and gives 0. Small stakes therefore stay as
// they are, and 5 is the first here to rise, to 6.
TEST(SideRules, ABoosterActsOnItsOwnKindAndCutsOff) {
    EXPECT_EQ((Booster{BoosterScore, 20}.Extra(BoosterScore, 7)), 1);
    EXPECT_EQ((Booster{BoosterScore, 20}.Extra(BoosterScore, 4)), 0);
    EXPECT_EQ((Booster{BoosterScore, 50}.Extra(BoosterCurrency, 30)), 0);

    const std::vector stakes{1, 2, 3, 5, 10, 25, 50};
    EXPECT_EQ((Booster{BoosterFactor, 20}.Raise(stakes)), (std::vector{1, 2, 3, 6, 12, 30, 60}));
    EXPECT_EQ((Booster{BoosterScore, 20}.Raise(stakes)), stakes);
}

TEST(SideRules, StakesGoRoundAndAnUnknownOneStartsOver) {
    for (const auto& [from, to] : {std::pair{1, 3}, {3, 7}, {7, 1}, {2, 1}}) EXPECT_EQ(NextFactor({1, 3, 7}, from), to);
}

// The first value is cut to tens and the second to multiples of the unit: 5 times 1.4 is 7, which
// becomes 6 for a unit of 2. The last number caps the second value, so 48 ends at 50 and not at
// 67.
TEST(SideRules, TheSliderGrowsInWholeUnits) {
    const auto after = [](const char* text, SliderLevel level, int unit) {
        return SliderRules::Read(ConfigFields(text)).After(level, unit);
    };
    EXPECT_EQ(after("20-5-1.5-1.4-50", {20, 5}, 2), (SliderLevel{30, 6}));
    EXPECT_EQ(after("20-5-1.5-1.4-50", {30, 48}, 2), (SliderLevel{40, 50}));
    EXPECT_EQ(after("25-50-1-1-50", {25, 50}, 3), (SliderLevel{20, 48}));
    for (const char* bad : {"9-5-1.5-1.4-50", "20-5-0.9-1.4-50", "20-5-x-1.4-50", "20-5-1.5-1.4"}) {
        EXPECT_ANY_THROW(SliderRules::Read(ConfigFields(bad))) << bad;
    }
}

}  // namespace
}  // namespace game
