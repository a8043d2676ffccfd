#pragma once

#include <algorithm>

#include "game/core/dates.h"

// The arithmetic of shields and of the attacks on the player's own village.
namespace game {

/// No more shields than this fly, or reach the row, in one win.
inline constexpr int mostFlyingShields = 8;

struct ShieldWin {
    int held;
    int64_t elixir;

    bool operator==(const ShieldWin&) const = default;
};

/// The overflow is measured from the row as it is after the win, which is more generous than from before.
constexpr ShieldWin WinShields(int held, int won, int shieldMax) {
    const int after = std::min(held + std::min(won, mostFlyingShields), shieldMax);
    return {after, std::max<int64_t>(int64_t{after} + won - shieldMax, 0)};
}

/// How many attackers may have come by during an absence.
constexpr int MissedAttacks(TimeSpan away, int periodMinutes) {
    constexpr double most = 34;
    const double periods = away.TotalMinutes() / periodMinutes;
    return periods > 1 ? static_cast<int>(std::min(periods, most)) : 0;
}

/// The wait between two live attacks, in steps: from `low` up to but not including `high`.
struct LiveWait {
    int low;
    int high;

    bool operator==(const LiveWait&) const = default;
};

constexpr LiveWait LiveWaitOf(int village) {
    const int shown = village + 1;
    return {shown < 100 ? 12 - shown / 10 : 3, shown >= 140 ? 34 - shown / 10 : 20};
}

}  // namespace game
