#pragma once

#include <array>

#include "game/core/dates.h"
#include "game/core/numbers.h"
#include "game/slot/reward.h"

namespace game::calendar {

inline constexpr int daysInRow = 7;
inline constexpr int stampsInMonth = 30;
inline constexpr std::array milestones{8, 15, 22, stampsInMonth};

struct Prize {
    int64_t coins = 0;
    int64_t elixir = 0;
    std::optional<ChestType> chest;
    bool operator==(const Prize&) const = default;
};

/// What makes the amounts of the table grow for a player.
struct Growth {
    VipRewardFactor factor;
    int level = 0;
    /// The multiplier of a golden pass; 1 without one.
    int golden = 1;
};

/// A player without a level gets the amount as it is, also with a golden pass.
int64_t SetReward(int64_t amount, const Growth& growth);
Prize DayPrize(int day, const Growth& growth);
/// What a stamp of the month adds; nothing unless it is a milestone.
Prize StampPrize(int stamp, const Growth& growth);
/// Both together. The month's chest takes the place of the day's.
Prize ClaimPrize(int day, int stamp, const Growth& growth);

/// Whether the day that opened at `opened` is over.
bool Due(DateTime opened, DateTime now);

struct Opening {
    DateTime time;
    /// False when the row of seven starts again from its first day.
    bool keepsRow = false;
};

/// The day that a showing at `now` belongs to. Days keep the rhythm of the first one.
Opening OpenDay(DateTime opened, DateTime now);

}  // namespace game::calendar
