/*
 * Checks the rules of attacks, raids and defence, mostly with rows of inputs and expected results.
 * Where chance plays a part, a test uses percentages of 0 or 100, forces the draws, or repeats a
 * seeded run and checks what holds for each result. RaidDig is followed hole by hole, since what
 * it announces and pays depends on the holes dug before.
 */
#include "game/village/strikes/strike_rules.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/random.h"
#include "game/core/mire_utility.h"
#include "game/slot/avatars.h"
#include "game/village/defence/defence_rules.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(StrikeRules, RewardsGrowWithTheVillageUpToTheirCaps) {
    const std::array<int, 3> cases[] = {{2, 75'000, 50'000},
                                        {3, 100'000, 50'000},
                                        {4, 100'000, 75'000},
                                        {72, 675'000, 500'000},
                                        {200, 1'400'000, 500'000}};
    for (const auto [village, attack, block] : cases) {
        EXPECT_EQ(AttackReward(village), attack) << village;
        EXPECT_EQ(BlockReward(village), block) << village;
    }
    // 7 percent of 123'456 is 8'641.92, cut to whole hundreds.
    EXPECT_EQ(PetBonus(123'456, 7), 8'600);
}

TEST(StrikeRules, ShieldsAndCowsDecideFromTheThirdAttackOn) {
    using enum AttackOutcome;
    const struct {
        int attackCount, shields, pet;
        const char* cowTime;
        const char* damage;
        int cowPercent;
        AttackOutcome outcome;
    } cases[] = {
        {1, 3, 3, "null", "0", 0, Destroy},
        {2, 0, 0, "null", "0", 0, ShieldBlock},
        {3, 0, 2, "null", "0", 100, Destroy},
        {3, 1, 0, "null", "0", 0, ShieldBlock},
        {3, 1, 3, "null", "0", 0, CowBlock},
        {3, 0, 3, "01/08/2030 00:00:00", "0", 100, CowBlock},
        {3, 0, 3, "01/08/2030 00:00:00", "0", 0, Destroy},
        {3, 0, 3, "01/06/2030 00:00:00", "0", 100, Destroy},
        {3, 0, 3, "soon", "0", 100, Destroy},
        {3, 0, 0, "null", "1", 0, ShieldBlock},
    };
    engine::Random random(1);
    // The first attack destroys despite three shields and the second is blocked without one; only
    // then does the target's state count. Cow percentages of 0 and 100 take chance out of the
    // result.
    for (const auto& c : cases) {
        const TargetVillage target{.shieldCount = c.shields,
                                   .petIndex = c.pet,
                                   .cowTime = c.cowTime,
                                   .buildsData = "2",
                                   .repairData = c.damage};
        // The cow times are month first: 01/08/2030 is a day after this clock and still runs,
        // 01/06/2030 is over. A text that is no date, such as soon, counts as over, while null
        // does not stop the cow in the row that expects CowBlock.
        EXPECT_EQ(DecideAttack(target, c.attackCount, c.cowPercent, DateTime(2030, 1, 7), random), c.outcome)
            << "case " << &c - cases;
    }
}

TEST(StrikeRules, AnyVillageNumberHasALook) {
    // INT32_MIN has no positive counterpart in an int, so a look taken from the absolute value
    // would overflow.
    const std::array<int, 3> cases[] = {{5, 5, 0}, {7, 5, 2}, {7, 0, 1}, {12, 5, 0}, {-4, 5, 0}, {INT32_MIN, 5, 0}};
    for (const auto [target, own, look] : cases) EXPECT_EQ(LookIndex(target, own), look) << target;
}

TEST(StrikeRules, RaidsAreScriptedAndThenCapped) {
    const std::array<int, 4> cases[] = {{1, 3, 0, 159'000},
                                        {1, 3, 6, 89'000},
                                        {1'234'567, 3, 7, 1'234'000},
                                        {99'000'000, 15, 7, 13'680'000},
                                        {99'000'000, 16, 7, 3'230'000},
                                        {99'000'000, 56, 7, 16'245'000}};
    // The raids counted 0 and 6 pay a fixed sum even when the target has 1 coin. At 7 the target's
    // coins decide, cut to whole thousands, up to a cap by village. That cap does not simply rise:
    // it is 13'680'000 at village 15 and 3'230'000 at 16.
    for (const auto [coins, village, raids, amount] : cases) EXPECT_EQ(ProcessRaidCoin(coins, village, raids), amount);
}

TEST(StrikeRules, OnlyItsOwnChallengeCountsAStrike) {
    using enum hooks::ChallengeState;
    using hooks::Strike;
    EXPECT_EQ(WeeklyValueIndex(Strike::BlockedAttack, EventTriples), 1);
    EXPECT_EQ(WeeklyValueIndex(Strike::GoodRaid, EventTriples), 3);
    EXPECT_EQ(WeeklyValueIndex(Strike::BlockedAttack, Attacks), 2);
    EXPECT_EQ(WeeklyValueIndex(Strike::GoodRaid, Raids), 2);
    // A strike that the running challenge does not count has no index at all, so a caller must
    // test for nullopt before using it.
    EXPECT_EQ(WeeklyValueIndex(Strike::Raid, Attacks), std::nullopt);
    EXPECT_EQ(WeeklyValueIndex(Strike::Attack, EventSymbols), std::nullopt);
}

/// The totals, in thousands, that many raids on 200,000 coins come to; a perfect one is negative.
std::set<int64_t> TotalsOfRaid(int raidCount) {
    std::set<int64_t> totals;
    // One generator serves all 200 rounds, so the rounds differ from each other while the whole
    // run stays repeatable.
    engine::Random random(1);
    for (int round = 0; round < 200; ++round) {
        RaidDig dig(200'000, raidCount, random);
        // Three of the four holes are dug, which leaves hole 1 as the one that CheckHolesNotDig
        // has to name.
        for (const int hole : {3, 0, 2}) dig.Dig(hole);
        EXPECT_EQ(dig.CheckHolesNotDig(), 1);
        EXPECT_TRUE(dig.Announced() == 200'000 || (raidCount > 5 && dig.Total() == 60'000));
        totals.insert(dig.Total() / (dig.Perfect() ? -1000 : 1000));
    }
    return totals;
}

TEST(RaidDig, EveryRaidFindsAtLeastTwoHoles) {
    EXPECT_THAT(TotalsOfRaid(1), ElementsAre(-199));
    EXPECT_THAT(TotalsOfRaid(3), ElementsAre(200));
    // A set is sorted, so the perfect raid, being negative, comes first. The holes hold 140, 30,
    // 30 and nothing: leaving out the empty one gives 200, a small one 170 and the big one 60.
    EXPECT_THAT(TotalsOfRaid(5), ElementsAre(-200, 60, 170));
}

TEST(RaidDig, TheBigHoleMayBeEmptiedAfterBothSmallOnes) {
    // The pairs mark both ends of the range that empties the big hole: draws 5 to 20 do, 4 and 21
    // do not.
    for (const auto& [luck, found] : {std::pair{4, 140'000}, {5, 0}, {20, 0}, {21, 140'000}}) {
        engine::Random random(1);
        // Leaves the holes in the order of the pattern: the big one, two small ones, the empty one.
        for (const int draw : {0, 1, 2, 3, luck}) random.Force(draw);
        // The forced draws are used up in order, so another draw inside RaidDig ahead of the luck
        // would shift them and change the case.
        RaidDig dig(200'000, 30, random);
        dig.Dig(1);
        dig.Dig(2);
        EXPECT_EQ(dig.Dig(0), found) << luck;
        // When the big hole turns out empty the announced sum falls from 200'000 to 90'000, so it
        // must be read after the last dig.
        EXPECT_EQ(dig.Announced(), found > 0 ? 200'000 : 90'000);
    }
}

TEST(Targets, GeneratedVillagesCanAllBeAttackedAndDrawn) {
    engine::Random random(7);
    // With a single name in each list, the name alone tells which list a village drew from, and
    // the avatar's type is checked against it below.
    const auto villages = GenerateVillages(random, {{"Boy"}, {"Girl"}});
    EXPECT_EQ(villages.front().shieldCount, 0);
    for (const TargetVillage& village : villages) {
        EXPECT_TRUE(village.BuildChecker());
        EXPECT_LE(std::ranges::max(MireUtility::StrToIntList(village.buildsData)), TopLevel);
        EXPECT_EQ(AvatarListManager::TypeOf(village.avatarIndex) == AvatarListManager::AvatarType::Boy,
                  village.userName == "Boy");
    }
}

TEST(Targets, EnoughFacesOfBothKindsAndNoneTwice) {
    std::set<std::string> pictures;
    int boys = 0;
    for (int index = 0; index < AvatarListManager::Count(); ++index) {
        pictures.insert(AvatarListManager::Picture(index));
        boys += AvatarListManager::TypeOf(index) == AvatarListManager::AvatarType::Boy ? 1 : 0;
    }
    EXPECT_GE(AvatarListManager::Count(), 25);
    // A picture that occurred twice would be held once in the set and make it smaller than the
    // count.
    EXPECT_EQ(std::ssize(pictures), AvatarListManager::Count());
    EXPECT_GE(std::min(boys, AvatarListManager::Count() - boys), 12);
    // An index past the end starts again from the first picture.
    EXPECT_EQ(AvatarListManager::Picture(AvatarListManager::Count()), AvatarListManager::Picture(0));
}

TEST(Targets, RevengeIdsSurviveTheRepairOfTheSave) {
    // The ids are written, passed through the save's repair and read back. The order and the 0 in
    // the middle must survive, not just the valid-looking numbers.
    const std::string saved = MireUtility::FixRevengeStringFormat(WriteRevengeIds({1, 37, 0, 5}));
    EXPECT_THAT(ReadRevengeIds(saved), ElementsAre(1, 37, 0, 5));
}

TEST(Defence, ShieldsBeyondTheRowBecomeElixir) {
    const std::array<int, 5> cases[] = {{0, 1, 3, 1, 0}, {0, 2, 3, 2, 1},   {2, 1, 3, 3, 1},
                                        {3, 2, 3, 3, 2}, {0, 10, 3, 3, 10}, {2, 1, 4, 3, 0}};
    for (const auto [held, won, row, after, elixir] : cases) {
        // Elixir is not just the overflow: 2 held and 1 won fill a row of 3 exactly and still give
        // 1, as do 2 won from none. The same 2 and 1 in a row of 4 give none.
        EXPECT_EQ(WinShields(held, won, row), (ShieldWin{after, elixir})) << held << " + " << won;
    }
}

TEST(Defence, AttackersComeByThePeriod) {
    // One full period of 10 minutes brings no attack yet, 29 minutes bring 2, and a negative time
    // none. After 1000 minutes, 100 periods, the count is held at 34.
    EXPECT_EQ(MissedAttacks(10min, 10), 0);
    EXPECT_EQ(MissedAttacks(-5h, 10), 0);
    EXPECT_EQ(MissedAttacks(29min, 10), 2);
    EXPECT_EQ(MissedAttacks(1000min, 10), 34);
    EXPECT_EQ(LiveWaitOf(8), (LiveWait{12, 20}));
    EXPECT_EQ(LiveWaitOf(149), (LiveWait{3, 19}));
}

}  // namespace
}  // namespace game
