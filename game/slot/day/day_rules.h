#pragma once

#include <cstdint>
#include <optional>

#include "game/core/dates.h"

namespace game {

/// What a day's count means for the player level.
struct DayLevelStep {
    bool rises = false;
    /// Whether the rise of the present step has been given, afterwards.
    bool given = false;
    int daysToNext = 0;

    bool operator==(const DayLevelStep&) const = default;
};

/// Level 1 rises on day 7, and every other on each thirtieth day.
DayLevelStep LevelStepOfDay(int level, bool given, int days);

struct ComebackAmounts {
    int64_t xp;
    int64_t food;
    int64_t coins;
    int64_t elixir;
};

/// The comeback gift before it grows with the level. None for less than ten hours.
std::optional<ComebackAmounts> ComebackGiftFor(TimeSpan absence);

}  // namespace game
