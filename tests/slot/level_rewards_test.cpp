/*
 * Checks the tables and formulas behind level, calendar, video and balloon rewards. The text
 * readers are tried with both lenient and refused input, and the formulas with values on either
 * side of a threshold. Times are passed in as arguments, so nothing here waits or needs a running
 * game.
 */
#include <gtest/gtest.h>

#include "game/slot/balloons/balloon_rules.h"
#include "game/slot/calendar/calendar_rules.h"
#include "game/slot/level/level_table.h"
#include "game/slot/video/video_rules.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// A field that is no number reads as 0, and blank lines at the end are skipped, but a line with
// three fields or an empty text throws. The first field must hold more than 32 bits.
TEST(LevelTable, ReadsLenientNumbersAndRefusesShortLines) {
    const auto levels = ReadLevelTable("100-5-6-1 \r\n9000000000-x-7-2\n\n");
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[0].heartType, 1);
    EXPECT_EQ(levels[1].elixirRequired, 9'000'000'000);
    EXPECT_EQ(levels[1].stars, 0);
    EXPECT_ANY_THROW(ReadLevelTable("100-5-6"));
    EXPECT_ANY_THROW(ReadLevelTable(""));
}

TEST(LevelTable, AFestivalTakesItsShareOffTheNeed) {
    EXPECT_EQ(DiscountedNeed(1000, 20), 800);
    // Ten percent off 155 leaves 139.5, and the half counts towards the need.
    EXPECT_EQ(DiscountedNeed(155, 10), 140);
}

TEST(Calendar, KeepsItsRhythmAndRestartsAfterAMissedDay) {
    const DateTime opened(2030, 1, 7, 9);
    const struct {
        int minutesLater, openedAgo;
        bool keepsRow;
    } cases[] = {{0, 0, false},      {1438, 1438, false}, {1500, 62, true},
                 {2878, 1440, true}, {3000, 122, false},  {5000, 683, false}};
    for (const auto& [minutesLater, openedAgo, keepsRow] : cases) {
        const DateTime now = opened.AddMinutes(minutesLater);
        const calendar::Opening opening = calendar::OpenDay(opened, now);
        EXPECT_EQ((now - opening.time).TotalMinutes(), openedAgo) << minutesLater;
        EXPECT_EQ(opening.keepsRow, keepsRow) << minutesLater;
    }
}

// The last number multiplies, so 98,000 doubles to 196,000. At level 1 the amount is cut to tens,
// while at level 0 it stays 1,234 even with a multiplier of 2.
TEST(Calendar, AmountsGrowWithLevelAndGoldenPass) {
    EXPECT_EQ(calendar::SetReward(50'000, {{}, 12, 1}), 98'000);
    EXPECT_EQ(calendar::SetReward(50'000, {{}, 12, 2}), 196'000);
    EXPECT_EQ(calendar::SetReward(1'234, {{}, 1, 1}), 1'230);
    EXPECT_EQ(calendar::SetReward(1'234, {{}, 0, 2}), 1'234);
}

TEST(Calendar, MilestonesAddToTheDayAndTheMonthsChestReplacesItsChest) {
    // Taking the plain day as the base keeps the test independent of the amounts in the prize
    // table.
    const calendar::Prize day = calendar::DayPrize(6, {});
    EXPECT_EQ(calendar::ClaimPrize(6, 7, {}), day);
    EXPECT_EQ(calendar::ClaimPrize(6, 8, {}), (calendar::Prize{day.coins + 1'000'000, day.elixir + 50, day.chest}));
    EXPECT_EQ(calendar::ClaimPrize(6, 30, {}), (calendar::Prize{day.coins, day.elixir, ChestType::Magical}));
}

// The middle field picks the kind of reward; 0 and 6 lie outside its range and throw, as does a
// line with a missing field.
TEST(Video, ReadsStepsAndLocksByViews) {
    EXPECT_EQ(video::ReadStep("3-1-5000000000\r").reward, (Reward{RewardKind::Elixir, 5'000'000'000}));
    for (const char* line : {"3-1", "3-0-5", "3-6-5"}) EXPECT_ANY_THROW(video::ReadStep(line)) << line;

    const struct {
        int views, minutes;
    } cases[] = {{10, 1}, {11, 2}, {99, 2}, {100, 3}};
    for (const auto& [views, minutes] : cases) EXPECT_EQ(video::LockTime(views).count(), minutes);
}

// Some luck values count only with a high enough bet: 72 gives 725 at a bet of 600 but falls back
// to 5 at 499. Others, such as 180 and 34, count at a bet of 1.
TEST(Balloons, TheCapFollowsLuckAndBet) {
    const struct {
        int luck, bet, cap;
    } cases[] = {{72, 600, 725}, {72, 499, 5}, {95, 2000, 5}, {95, 2500, 1000},
                 {180, 1, 25},   {34, 1, 200}, {250, 50, 5},  {251, 50, 50}};
    for (const auto& [luck, bet, cap] : cases) EXPECT_EQ(balloons::DrawCap(luck, bet), cap) << luck;
}

TEST(Balloons, GiftsGrowAndNeverFallBelowTheLevel) {
    using balloons::Type;
    EXPECT_EQ(GiftOf(Type::Plain, 3, 12, {}), (Reward{RewardKind::Elixir, 24}));
    EXPECT_EQ(GiftOf(Type::Food, 13, 0, {}), (Reward{RewardKind::Food, 1}));
    EXPECT_EQ(GiftOf(Type::Coins, 4, 5, {}), (Reward{RewardKind::Coin, 420'000}));
    EXPECT_EQ(GiftOf(Type::Xp, 4, 1, {}), (Reward{RewardKind::Xp, 16}));
}

}  // namespace
}  // namespace game
