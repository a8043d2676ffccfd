#pragma once

#include "game/core/numbers.h"

namespace game {

/// Where a player stands on an event's ladder: the checkpoint being worked on, and the points towards it.
struct LadderPosition {
    int checkPointNumber = 0;
    int64_t actionPoint = 0;

    bool operator==(const LadderPosition&) const = default;
};

/// Adds points, and carries what a checkpoint leaves over into the next. What is left after the last one stays.
/// `targetOf(number)` gives the points that pass a checkpoint, counted from the one before.
LadderPosition Climb(LadderPosition from, int64_t points, int checkpoints, auto targetOf) {
    LadderPosition to{std::max(from.checkPointNumber, 0), SaturatingAdd(from.actionPoint, points)};
    while (to.checkPointNumber < checkpoints && to.actionPoint >= targetOf(to.checkPointNumber)) {
        to.actionPoint -= targetOf(to.checkPointNumber++);
    }
    return to;
}

}  // namespace game
