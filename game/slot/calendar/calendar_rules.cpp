/*
 * Works out what a calendar claim pays and which day is open, from fixed tables and the times
 * passed in, and stores nothing. Coins and elixir grow with the player's level, while chests stay
 * as they are.
 */
#include "game/slot/calendar/calendar_rules.h"

namespace game::calendar {
namespace {

using namespace std::chrono_literals;

// A little under a day, so that a player who comes at the same hour each day is never too early.
constexpr TimeSpan dayLength = 1438min;
constexpr TimeSpan missedAfter = 2878min;
constexpr TimeSpan missedDayLength = 1439min;

constexpr std::array<Prize, daysInRow> days{{{150'000, 0, {}},
                                             {0, 25, {}},
                                             {400'000, 0, {}},
                                             {0, 0, ChestType::Wooden},
                                             {0, 60, {}},
                                             {900'000, 0, {}},
                                             {1'500'000, 100, ChestType::Golden}}};
constexpr std::array<Prize, milestones.size()> extras{
    {{1'000'000, 50, {}}, {2'500'000, 120, {}}, {5'000'000, 250, {}}, {0, 0, ChestType::Magical}}};

Prize Grown(const Prize& base, const Growth& growth) {
    return {SetReward(base.coins, growth), SetReward(base.elixir, growth), base.chest};
}

}  // namespace

int64_t SetReward(int64_t amount, const Growth& growth) {
    if (growth.level <= 0) return amount;
    // Rounding comes last, after the golden multiplier, so that the final amount is the rounded
    // one.
    return RoundDownBySize(CheckedMultiply(growth.factor.Grow(amount, growth.level), growth.golden), RewardBands);
}

Prize DayPrize(int day, const Growth& growth) {
    // A day outside 0 to 6 throws std::out_of_range.
    return Grown(days.at(static_cast<size_t>(day)), growth);
}

Prize StampPrize(int stamp, const Growth& growth) {
    for (size_t index = 0; index < milestones.size(); ++index) {
        if (milestones[index] == stamp) return Grown(extras[index], growth);
    }
    return {};
}

Prize ClaimPrize(int day, int stamp, const Growth& growth) {
    const Prize daily = DayPrize(day, growth);
    const Prize extra = StampPrize(stamp, growth);
    return {SaturatingAdd(daily.coins, extra.coins), SaturatingAdd(daily.elixir, extra.elixir),
            extra.chest ? extra.chest : daily.chest};
}

bool Due(DateTime opened, DateTime now) {
    return now - opened > dayLength;
}

// With opened at minute 0, a showing at minute 1500 opens the day at 1438 and keeps the row. At
// minute 5000 it is 2122 late, which leaves 683 after taking off 1439, so the day opened at 4317
// and the row restarts. A day that is not over yet, such as the very first, comes back unchanged
// with keepsRow false.
Opening OpenDay(DateTime opened, DateTime now) {
    if (!Due(opened, now)) return {opened, false};
    if (now - opened <= missedAfter) return {opened + dayLength, true};
    const TimeSpan late = now - opened - missedAfter;
    return {now - (late > missedDayLength ? TimeSpan(late.Duration() % missedDayLength.Duration()) : late), false};
}

}  // namespace game::calendar
