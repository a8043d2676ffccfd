/*
 * Checks the marathon's rules as plain functions of a config and a few numbers, with no scene or
 * clock.
 */
#include "game/events/marathon/marathon_rules.h"

#include <gtest/gtest.h>

#include "game/startup/config_save_data.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TEST(MarathonRules, MovesTheEndUpToTheGreatestLength) {
    ConfigSaveData config;
    config.marathonStartTime = DateTime(2030, 1, 1);
    config.marathonDayLength = 7;
    config.marathonDayMax = 14;
    // The plain end is 1 January plus 7 days, the 8th. An extra 2880 minutes are two days, giving
    // the 10th, and 20000 would pass the limit of 14 days, so the end stays on the 15th.
    for (const auto& [minutes, day] : {std::pair{0, 8}, {2880, 10}, {20000, 15}}) {
        EXPECT_EQ(MarathonEnd(config, minutes), DateTime(2030, 1, day)) << minutes;
    }
}

TEST(MarathonRules, PollsFasterTowardsTheEnd) {
    for (const auto& [left, wait] :
         {std::pair{-5min, 30s}, {50min, 30s}, {90min, 60s}, {360min, 90s}, {1800min, 120s}}) {
        EXPECT_EQ(MarathonPollWait(left), wait) << left.count();
    }
}

TEST(MarathonRules, KeepsTheLastBonusPastTheLastCheckpoint) {
    ConfigSaveData config;
    config.marathonBuysCheckPointList = {1, 3, 5};
    config.marathonBuyRewardTimeList = {10, 20, 50};
    // Four packs have passed the checkpoint at 3 but not the one at 5, so 20 percent applies and
    // 60 minutes become 72.
    for (const auto& [packs, minutes] : {std::pair{0, 60}, {1, 66}, {4, 72}, {5, 90}, {999, 90}}) {
        EXPECT_EQ(BoostedMinutes(60, TokenBoosterValue(config, packs)), minutes) << packs;
    }
    EXPECT_EQ(PercentAt(config.marathonBuyRewardTimeList, 3), 50);
    EXPECT_EQ(PercentAt({}, 1), 0);
}

}  // namespace
}  // namespace game
