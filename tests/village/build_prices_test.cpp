/*
 * Checks the price table that PriceProcess builds village by village, the cost of a single
 * building step taken from it, and the rules for reading and hitting buildings. Table prices are
 * in thousands of coins, while NextStep and Total give coins.
 */
#include "game/village/building/build_prices.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using Levels = std::array<int64_t, TopLevel>;

TEST(BuildPrices, GrowByLevelBuildingAndVillage) {
    const std::vector<BuildPrice> villages = PriceProcess({}, 135);
    const std::array<Levels, BuildingCount> first{
        {{54, 59, 64, 70}, {57, 62, 68, 74}, {66, 72, 79, 85}, {83, 91, 99, 107}, {160, 176, 192, 208}}};
    EXPECT_EQ(villages[0].price, first);
    EXPECT_EQ(villages[0].Total(0), 1'926'000);
    // The growth differs by village: 54 to 81 is a factor of 1.5 at village 1, 2053 to 2237 about
    // 1.09 at village 10, and village 135 has 1.25.
    EXPECT_EQ(villages[1].price[0], (Levels{81, 89, 97, 105}));
    EXPECT_EQ(villages[9].price[0][0], 2053);
    EXPECT_EQ(villages[10].price[0][0], 2237);
    EXPECT_NEAR(static_cast<double>(villages[135].price[0][0]) / static_cast<double>(villages[134].price[0][0]), 1.25,
                1e-6);
}

TEST(BuildPrices, NextStepKnowsRepairsDiscountsAndTheTop) {
    const BuildPrice village = PriceProcess({}, 0).at(0);
    const struct {
        Building building;
        int discount;
        int64_t coins;
    } cases[] = {{{0, false}, 0, 54'000},
                 {{0, false}, 20, 43'200},
                 {{4, true}, 0, 35'000},
                 {{1, true}, 50, 13'500},
                 {{4, false}, 0, 0}};
    // A repair costs half the price of the level the building stands on: 70'000 / 2 at level 4,
    // and 54'000 / 2, halved again by the discount, at level 1.
    for (const auto& [building, discount, coins] : cases) EXPECT_EQ(village.NextStep(0, building, discount), coins);
}

TEST(BuildPrices, NeverFallInLateVillages) {
    int64_t before = 0;
    for (const BuildPrice& village : PriceProcess({}, 400)) {
        const int64_t coins = village.NextStep(4, {3, false}, 20);
        ASSERT_GE(coins, before);
        ASSERT_GT(village.Total(20), 0);
        before = coins;
    }
    // Prices stop at Unaffordable, and the 20 percent discount does not lower that value.
    EXPECT_EQ(before, Unaffordable);
}

TEST(BuildPrices, ALongerFactorListRunsOnAndABrokenOneIsIgnored) {
    const auto pricesWith = [](std::string_view factors) {
        return PriceProcess(PriceSettings::Read(54, factors, "10", ""), 1);
    };
    // The fifth factor falls on the second building's first price, 57 * 2 = 114, and moves the
    // usual 57, 62, 68 one place on.
    EXPECT_EQ(pricesWith("1.1-1.2-1.3-1.99-2")[0].price[1], (Levels{114, 57, 62, 68}));
    for (const char* broken : {"", "1.1-1.2", "1.1-x-1.3-2", "1.1-0-1.3-2"}) {
        EXPECT_EQ(pricesWith(broken)[1].price, PriceProcess({}, 1)[1].price) << broken;
    }
}

TEST(Buildings, AnotherPlayersListsAreBroughtIntoRange) {
    // The double hyphen is an empty level, not a minus sign. It reads as 0, and level 0 cannot be
    // damaged, so its 1 is dropped; 5 is cut to 4.
    EXPECT_EQ(ParseBuildings("5--2-0", "0-1-1-1-1"), (Buildings{{{4, false}, {}, {2, true}, {}, {}}}));
}

TEST(Buildings, HitsDamageThenLowerButNeverRemove) {
    Building building{2, false};
    for (const Building after : {Building{2, true}, Building{1, true}}) {
        ASSERT_TRUE(building.CanBeHit());
        building = building.AfterHit();
        EXPECT_EQ(building, after);
    }
    EXPECT_FALSE(building.CanBeHit());
    EXPECT_FALSE(Building{}.CanBeHit());
}

}  // namespace
}  // namespace game
