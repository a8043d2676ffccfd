/*
 * Checks the slot machine's numbers: what three symbols pay, how weights choose a symbol, and
 * which bets are open or raised. The draw is split in two, with one function turning the
 * configured text into weights and another walking them with a given roll, so the results need no
 * random source.
 */
#include <gmock/gmock.h>

#include "game/slot/machine/bet_ladder.h"
#include "game/slot/machine/slot_rules.h"

namespace game {
namespace {

using enum ItmType;
using testing::ElementsAre;

TEST(Payout, CoinsAndPacksAreCappedAndMultipliedAtEachStep) {
    const struct {
        SlotResult result;
        int village, bet;
        int64_t coins;
        int burstRate;
    } cases[] = {
        {{{Coin, CoinPack, CoinPack}}, 0, 1, 38'000, 160},
        {{{Coin, CoinPack, CoinPack}}, 10, 10, 1'500'000, 160},
        {{{Coin, Coin, CoinPack}}, 0, 2, 64'000, 100},
        {{{CoinPack, CoinPack, CoinPack}}, 10, 10, 1'800'000, 250},
        {{{Coin, Raid, Raid}}, 30, 1, 25'000, 50},
        {{{CoinPack, CoinPack, CoinPack}}, 200, 2'000'000'000, 2'000'000'000'000'000, 250},
    };
    for (const auto& [result, village, bet, coins, burstRate] : cases) {
        const CoinPrize prize = CoinPrizeOf(result, village, bet).value();
        EXPECT_EQ(prize.coins, coins);
        EXPECT_EQ(prize.burstRate, burstRate) << coins;
    }
    // Without a coin or a pack there is no coin prize at all, which differs from a prize of zero.
    EXPECT_FALSE(CoinPrizeOf({{Shield, Elixir, Raid}}, 3, 5));
    EXPECT_EQ(FallbackPrize(3, 5).coins, 25'000);
}

// The second argument scales single weights: 5 raises the fifth and sixth by a quarter, 1,000,001
// lowers the fourth and sixth by a quarter, and 100,000 changes none.
TEST(Draw, TheCadenceAdjustsTheWeightsAndABadTextIsRefused) {
    constexpr auto weights = "30-20-15-4-10-8-10";
    EXPECT_THAT(DrawWeights(weights, 5), ElementsAre(30, 20, 15, 4, 12.5, 10, 10));
    EXPECT_THAT(DrawWeights(weights, 100'000), ElementsAre(30, 20, 15, 4, 10, 8, 10));
    EXPECT_THAT(DrawWeights(weights, 1'000'001), ElementsAre(30, 20, 15, 3, 10, 6, 10));
    for (const char* bad : {"", "30-x-15-5-10-5", "30-20-15-5-10"}) EXPECT_ANY_THROW(DrawWeights(bad, 5)) << bad;
}

// The weights add up to 80, and a symbol owns the range up to and including its running sum. Coin
// ends at 30 and CoinPack at 50; the third weight is 0, so 50.5 skips it and lands on Elixir.
TEST(Draw, ATieGoesToTheEarlierSymbolAndAnAbsentEventToCoinPacks) {
    const std::vector<float> weights{30, 20, 0, 5, 10, 5, 10};
    const auto select = [&](float roll, bool event) {
        return static_cast<ItmType>(SelectSymbol(weights, roll, event));
    };
    EXPECT_EQ(select(30, false), Coin);
    EXPECT_EQ(select(50, false), CoinPack);
    EXPECT_EQ(select(50.5f, false), Elixir);
    EXPECT_EQ(select(80, true), Event);
    EXPECT_EQ(select(80, false), CoinPack);
}

// The result is an index into the bets. 150 reaches the fourth threshold and opens index 4, the
// last bet, so the higher thresholds add nothing. With a single threshold, index 1 is the highest
// that opens.
TEST(BetLadder, EachLevelReachedOpensOneBetAndABetWithoutOneStaysLocked) {
    const BetLadder ladder{{1, 2, 3, 5, 10}, {5, 20, 50, 150, 500, 1500}};
    for (const auto& [elixir, open] : {std::pair(4, 0), {5, 1}, {30, 2}, {150, 4}, {9'999, 4}}) {
        EXPECT_EQ(ladder.MaxMode(elixir), open) << elixir;
    }
    EXPECT_EQ((BetLadder{{1, 2, 3, 5}, {5}}.MaxMode(9'999)), 1);
}

// Half more than 250 is 375, which is cut to 370, while 157.5 only loses its fraction. A level
// without its percentage throws, and the default acceleration leaves 255 uncut.
TEST(BetLadder, AnAcceleratorRaisesBetsToCoarseMultiples) {
    EXPECT_EQ((BetAcceleration{1, {50}}.Raise(250)), 370);
    EXPECT_EQ((BetAcceleration{1, {50}}.Raise(105)), 157);
    EXPECT_EQ((BetAcceleration{2, {50, 10}}.Raise(250)), 400);
    EXPECT_EQ((BetAcceleration{3, {100, 100, 100, 25}}.Raise(15'001)), 150'000);
    EXPECT_EQ(BetAcceleration{}.Raise(255), 255);
    EXPECT_ANY_THROW((BetAcceleration{2, {50}}.Raise(250)));
    EXPECT_EQ(NumberProcess(123'456'789), 123'000'000);
}

}  // namespace
}  // namespace game
