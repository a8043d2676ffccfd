/*
 * Pins the steps of the store's rules: each test calls one rule with villages, times, purchase
 * counts or a slot list around its limits and compares the result.
 */
#include <gtest/gtest.h>

#include "game/store/festivals/festival_rules.h"
#include "game/store/offers/offer_rules.h"

namespace game {
namespace {

TEST(Festival, LowVillagesGetAShareOfABoostButNeverLessThanTheFloor) {
    ConfigSaveData config;
    const struct {
        int percent, village, scaled;
    } cases[] = {{50, 9, 10}, {200, 9, 20}, {200, 10, 40}, {200, 25, 66}, {50, 149, 25}, {50, 150, 50}, {5, 150, 5}};
    // At village 9 a tenth of 50 is 5, so the floor of 10 holds; at 25 a third of 200 is cut to
    // 66. At 150 the percent passes whole, even 5, which is under the floor.
    for (const auto& [percent, village, scaled] : cases) {
        EXPECT_EQ(ScaleByVillage(percent, village, config), scaled) << percent << " in village " << village;
    }

    config.divisionValues[0] = 0;
    EXPECT_EQ(ScaleByVillage(900, 1, config), config.minValue);
    // Without thresholds the percent passes whole, though the zero division above still stands.
    config.villageThresholds.clear();
    EXPECT_EQ(ScaleByVillage(900, 1, config), 900);
}

TEST(Festival, AWindowOpensJustAfterItsStartAndClosesAtItsEnd) {
    const DateTime start{2030, 1, 7, 9}, end{2030, 1, 10, 9};
    const std::pair<DateTime, bool> cases[] = {
        {{2030, 1, 7, 8, 59, 59}, false}, {start, false}, {{2030, 1, 7, 9, 0, 1}, true},
        {{2030, 1, 10, 8, 59, 59}, true}, {end, false},   {{2030, 1, 11}, false}};
    for (const auto& [now, open] : cases) EXPECT_EQ(WindowOpen(now, start, end), open) << now.ToString();
    EXPECT_FALSE(WindowOpen(start, DateTime(), DateTime())) << "a window that cannot be read is closed";
}

TEST(TimerOffer, TheCardChangesAMinuteBeforeTenInTheEvening) {
    const struct {
        DateTime now;
        int position;
        DateTime end;
    } cases[] = {{{2030, 1, 1, 12}, 1, {2030, 1, 1, 22}},
                 {{2030, 1, 14, 21, 58}, 0, {2030, 1, 14, 22}},
                 {{2030, 1, 14, 21, 59}, 1, {2030, 1, 15, 22}},
                 {{2030, 1, 14, 23, 59, 30}, 1, {2030, 1, 15, 22}},
                 {{2032, 12, 31, 22}, 1, {2033, 1, 1, 22}}};
    // From 21:59 the next day's card counts, and only one day ahead: 23:59:30 on the 14th gives
    // the 15th, not the 16th.
    for (const auto& [now, position, end] : cases) {
        EXPECT_EQ(OfferDayAt(now).position, position) << now.ToString();
        EXPECT_EQ(OfferDayAt(now).endTime, end) << now.ToString();
    }
}

TEST(Guarantee, EachCheckPointAsksForOnePurchaseMoreAndTheLastEndsIt) {
    const std::vector checkPoints{3, 8, 40};
    const std::pair<int, GuaranteeStep> cases[] = {{2, {2, 0}}, {3, {3, 3}}, {7, {3, 3}}, {39, {4, 8}}, {40, {99, 40}}};
    // The first number starts at 2 and rises by one with each check point reached, until the last
    // makes it 99. The second is the check point last reached, or 0.
    for (const auto& [use, step] : cases) EXPECT_EQ(GuaranteeStepFor(checkPoints, use), step) << use;
    EXPECT_EQ(GuaranteeStepFor({}, 0).countMax, 99);
}

TEST(PurchaseWheel, AShortListStillFillsEverySlot) {
    // Slot i takes value i mod 3, so slot 15 starts the list again with 2; `x` counts as 0.
    EXPECT_EQ(ParseSlotValues("2-x-5 "), (std::vector{2, 0, 5, 2, 0, 5, 2, 0, 5, 2, 0, 5, 2, 0, 5, 2}));
}

}  // namespace
}  // namespace game
