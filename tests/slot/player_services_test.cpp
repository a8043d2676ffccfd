/*
 * Checks small rules around the player's account: the level that rises by days, the comeback gift,
 * the price of a new name, and the texts built for push tags, links and donations. They are free
 * functions of their arguments. The tables put neighbouring values on both sides of a border.
 */
#include <gtest/gtest.h>

#include "game/slot/account/renaming.h"
#include "game/slot/day/day_rules.h"
#include "game/slot/outside/links.h"
#include "game/slot/outside/push_messenger.h"
#include "game/slot/outside/social_rewards.h"

namespace game {
namespace {

// A step holds whether the level rises, the new given flag and the days left. Level 1 rises on day
// 7 and then counts to day 30, leaving 23. The flag stops a second rise that day, and a missed day
// 7 is not made up on day 9.
TEST(DayRules, TheLevelRisesOnceOnItsDay) {
    const struct {
        int level;
        bool given;
        int days;
        DayLevelStep step;
    } cases[] = {
        {1, false, 6, {false, false, 1}},  {1, false, 7, {true, true, 23}},   {1, true, 7, {false, true, 23}},
        {1, false, 9, {false, false, -2}}, {2, true, 8, {false, false, 22}},  {3, false, 60, {true, true, 30}},
        {4, true, 60, {false, true, 30}},  {0, false, 1, {false, false, 29}},
    };
    for (const auto& [level, given, days, step] : cases) {
        EXPECT_EQ(LevelStepOfDay(level, given, days), step) << "level " << level << ", day " << days;
    }
}

TEST(DayRules, TheComebackGiftGrowsWithTheAbsence) {
    EXPECT_FALSE(ComebackGiftFor(9h + 59min));
    EXPECT_FALSE(ComebackGiftFor(-30h));
    for (const auto& [hours, elixir] : {std::pair{10, 35}, {23, 35}, {24, 45}, {123, 110}, {124, 125}, {9000, 150}}) {
        EXPECT_EQ(ComebackGiftFor(std::chrono::hours(hours)).value().elixir, elixir) << hours;
    }
}

// The cost is the cube of ten times the count, with 25 for the first. At 130 that is 1300 cubed,
// beyond a signed 32-bit number.
TEST(Renaming, TheCostGrowsWithTheCubeAndNeverWraps) {
    for (const auto& [count, cost] : {std::pair<int, int64_t>{0, 25}, {1, 1'000}, {3, 27'000}, {130, 2'197'000'000}}) {
        EXPECT_EQ(RenameCost(count), cost);
    }
}

TEST(Push, BuyersAreGroupedByWhatTheySpent) {
    EXPECT_EQ(BuyerTag(0, 500'000), "NotBuyerUser");
    for (const auto& [spent, group] : {std::pair{99'999, '1'}, {100'000, '2'}, {49'999'999, '5'}, {50'000'000, '6'}}) {
        EXPECT_EQ(BuyerTag(1, spent), std::string("BuyerUser") + group);
    }
}

TEST(Links, EscapesWhatWouldEndAParameter) {
    EXPECT_EQ(MyEscapeURL("a b+c&d\r\nگ"), "a%20b%2Bc%26d%0D%0A%DA%AF");
}

// The id must match as a whole, so 7 leaves 71 alone, and surviving rows are written back with two
// fields. An empty text means that the last gift went, nullopt that there is no list to write.
TEST(Donations, OnlyTheUsedGiftIsDropped) {
    EXPECT_EQ(WithoutDonation("7-2*71-5-9*8-1*", "7"), "71-5*8-1*");
    EXPECT_EQ(WithoutDonation("7-2*", "7"), "");
    EXPECT_EQ(WithoutDonation("7-2*broken*", "9"), std::nullopt);
}

}  // namespace
}  // namespace game
