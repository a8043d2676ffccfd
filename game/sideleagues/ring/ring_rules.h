#pragma once

#include <optional>
#include <vector>

#include "game/sideleagues/side_rules.h"

namespace game {

/// What the tiles of a dice board pay at a stake of 1.
struct RingValues {
    RewardBases bases;
    /// For stepping on the start tile.
    int startScore = 0;
    /// The range of a tile's points, both ends included.
    int scoreMin = 0;
    int scoreMax = 0;

    bool operator==(const RingValues&) const = default;
};

/// How a dice board grows with its checkpoint level.
struct RingGrowth {
    RingValues At(int level) const;

    RingValues first;
    float upValue = 1;
    int startScoreStep = 0;
};

/// The running totals of checkpoint steps that end each level. The last level never ends.
struct CheckpointLadder {
    int TopLevel() const { return static_cast<int>(updateCheckPointList.size()) - 1; }
    int TotalOf(int level) const { return updateCheckPointList.at(static_cast<size_t>(level)); }
    bool Completes(int level, int steps) const { return level < TopLevel() && steps > 0 && steps >= TotalOf(level); }

    std::vector<int> updateCheckPointList{0};
};

/// The checkpoint steps that two dice earn.
struct SixBonus {
    /// Nothing for a throw without a bonus.
    std::optional<int> For(int left, int right) const;

    int sixSum = 0;
    int sixOne = 0;
    int sixTwo = 0;
};

}  // namespace game
