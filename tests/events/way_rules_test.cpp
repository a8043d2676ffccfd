/*
 * Checks the rules of the reward track, its missions and the lottery ticket on plain data. Points
 * in a save turn into levels, levels into owed rewards on a free and a golden line, and mission
 * progress into checkpoint numbers.
 */
#include "game/events/way/way_rules.h"

#include <gmock/gmock.h>

#include "game/core/rows/content_rows.h"
#include "game/core/save/main_save_data.h"
#include "game/events/lottery_ticket_data.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum RewardKind;

// Each step holds the points it costs, then its free and its golden reward.
const std::vector<WayStep> steps{
    {10, {Elixir, 1}, {Coin, 100}}, {20, {Elixir, 2}, {Elixir, 200}}, {30, {Token, 4}, {Coin, 400}}};

TEST(WayRules, ScorePassesLevelsWithoutChangingTheTotal) {
    // Costs are taken off step by step: 35 pays 10 and 20, leaving level 2 and 5 points. Past the
    // last step the rest is kept, so 99 leaves 39.
    for (const auto [score, level, left] : {std::array{9, 0, 9}, {10, 1, 0}, {35, 2, 5}, {99, 3, 39}}) {
        MainSaveData save;
        save.WayScore = score;
        PassLevels(save, steps);
        EXPECT_EQ(std::pair(save.WayLevel, save.WayScore), std::pair(level, left));
        EXPECT_EQ(WayScoreTotalProcess(save, steps), score);
    }
}

TEST(WayRules, EachLineIsPaidFromItsOwnMark) {
    MainSaveData save;
    save.WayLevel = 2;
    save.WayLevelGift = 1;
    EXPECT_THAT(UnpaidRewards(save, steps), ElementsAre(Reward{Elixir, 2}));
    // The golden line has its own mark, still at 0, so both passed steps are owed. Its 200 Elixir
    // join the 2 of the free line in one reward.
    save.GoldenPurchase = 1;
    EXPECT_THAT(UnpaidRewards(save, steps), UnorderedElementsAre(Reward{Elixir, 202}, Reward{Coin, 100}));

    // The track has been shortened under a save.
    save.WayLevel = 7;
    save.WayLevelGift = save.WayLevelGiftGold = 5;
    PassLevels(save, steps);
    EXPECT_THAT(UnpaidRewards(save, steps), IsEmpty());
}

TEST(WayRules, RewardsGrowWithThePlayerLevel) {
    // With the factor 1.4, 777 becomes 1087.8 and is paid as 1080. VaskCard is read as Token.
    const WayStep step = WayStep::Read({"VaskCard", 777, "Coin", 123'456'789}, {5, 1.4F}, 5);
    EXPECT_EQ(step.free, (Reward{Token, 1080}));
    EXPECT_EQ(step.golden, (Reward{Coin, 172'839'500}));
}

TEST(WayRules, MissionsPayEachCheckpointOnce) {
    const Mission mission = Mission::Read({1, "", "SpinSlot", "50-x-100-200-400", "1-2-3"}, std::nullopt);
    const int looping = *SlotOf(MissionType::SpinSlot);
    MainSaveData save;
    EXPECT_THAT(AdvanceMission(save, looping, mission, 49), IsEmpty());
    EXPECT_THAT(AdvanceMission(save, looping, mission, 1), ElementsAre(1));
    // This brings the total to 1000 and passes both remaining checkpoints in one call. The 5 that
    // follow are no longer added.
    EXPECT_THAT(AdvanceMission(save, looping, mission, 950), ElementsAre(2, 3));
    EXPECT_THAT(AdvanceMission(save, looping, mission, 5), IsEmpty());
    EXPECT_EQ(save.missionScoreList[looping], 1000);
    // The Chest slot gives one checkpoint for the same 1000 points that would carry the other slot
    // through all three.
    EXPECT_THAT(AdvanceMission(save, *SlotOf(MissionType::Chest), mission, 1000), ElementsAre(1));
}

TEST(WayRules, OnlyPurchaseCheckpointsAreConvertedAbroad) {
    // The quotient is cut to a whole number and one is added: 2.5 gives 3, and an exact 5 gives 6.
    EXPECT_THAT(Mission::Read({2, "", "Purchase", "75000-150000", "1-2"}, 30'000).checkPoint, ElementsAre(3, 6));
    EXPECT_THAT(Mission::Read({5, "", "Pet", "75000", "1"}, 30'000).checkPoint, ElementsAre(75'000));
}

TEST(LotteryTicket, IsOnOnlyInPersianAndWhenWhole) {
    EXPECT_EQ(LotteryTicketData::Read("1-100-5000000-3 ", Language::Persian),
              (LotteryTicketData{true, 100, 5'000'000, 3}));
    EXPECT_EQ(LotteryTicketData::Read("1-100-5000000-3", Language::English), LotteryTicketData{});
    for (const char* text : {"", "1-100", "0-100-5000000-3"}) {
        EXPECT_EQ(LotteryTicketData::Read(text, Language::Persian), LotteryTicketData{}) << text;
    }
}

}  // namespace
}  // namespace game
