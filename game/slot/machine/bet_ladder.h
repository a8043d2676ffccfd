#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// The bets that a player can choose from, and the elixir that opens each.
struct BetLadder {
    /// The bets, ascending.
    std::vector<int> modeState;
    /// Bet k + 1 is open while the balance is at least entry k.
    std::vector<int> modeLevel;

    /// The index of the highest open bet. A bet without an unlock level stays locked.
    int MaxMode(int64_t elixir) const;
};

/// A running accelerator, which raises every bet of the configured ladder.
struct BetAcceleration {
    /// 1 to 3; anything else raises nothing.
    int tier = 0;
    /// The percentages of the tiers up to this one. The third tier has a fourth, which has grown with the player level.
    std::vector<int> percents;

    /// Throws when a percentage is missing or the bet leaves its range.
    int Raise(int bet) const;
};

/// Cuts a raised bet down to a multiple that grows coarser with its size.
int NumberProcess(int64_t bet);

}  // namespace game
