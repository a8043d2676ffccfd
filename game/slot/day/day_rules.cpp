/*
 * Holds the pure rules of the days: when the player level rises, and what an absence is worth.
 */
#include "game/slot/day/day_rules.h"

namespace game {
namespace {

constexpr int firstRiseDay = 7;
constexpr int daysPerRise = 30;

struct ComebackBand {
    int fromHours;
    ComebackAmounts amounts;
};

// Keep the hours ascending, because the last band that fits wins: 50 hours pass 10, 24 and 48, and
// yield 950'000 coins.
constexpr ComebackBand comebackBands[] = {
    {10, {500, 1, 450'000, 35}},        {24, {1'500, 1, 550'000, 45}},      {48, {2'500, 2, 950'000, 70}},
    {72, {5'000, 3, 1'500'000, 95}},    {96, {7'500, 4, 2'500'000, 110}},   {124, {9'500, 5, 3'500'000, 125}},
    {180, {12'500, 6, 5'500'000, 135}}, {220, {15'500, 7, 7'500'000, 150}},
};

}  // namespace

DayLevelStep LevelStepOfDay(int level, bool given, int days) {
    if (level == 1) {
        if (!given && days != firstRiseDay) return {.daysToNext = firstRiseDay - days};
        // Day 7 leaves 30 - 7 = 23 days, so the next rise falls on day 30.
        return {.rises = !given, .given = true, .daysToNext = daysPerRise - firstRiseDay};
    }
    const int intoStep = days % daysPerRise;
    // Day 60 rises and has 30 to go; day 61 clears `given` and has 29.
    return {.rises = intoStep == 0 && !given, .given = intoStep == 0, .daysToNext = daysPerRise - intoStep};
}

std::optional<ComebackAmounts> ComebackGiftFor(TimeSpan absence) {
    std::optional<ComebackAmounts> gift;
    for (const auto& [fromHours, amounts] : comebackBands) {
        if (absence.WholeHours() >= fromHours) gift = amounts;
    }
    return gift;
}

}  // namespace game
