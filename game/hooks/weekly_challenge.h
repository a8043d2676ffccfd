#pragma once

#include "engine/task.h"
#include "game/hooks/score_taker.h"

namespace game::hooks {

/// Which results of the reels earn points in the weekly event.
enum class ChallengeState { None, EventTriples, EventSymbols, Attacks, Raids };

/// The weekly event, as the slot machine sees it.
class WeeklyChallenge {
public:
    virtual ~WeeklyChallenge() = default;

    virtual ChallengeState Challenge() const = 0;
    /// An entry of the event's list of points for each counted result; 0 when the list has no such entry.
    virtual int ActionValue(int index) const = 0;
    /// The picture and the target of points that fly in.
    virtual FlyIn FlightOf(int64_t points) const = 0;
    /// Adds the points, and marks and pays the checkpoints that they pass, at once. The ladder shows them, and holds
    /// back the chests that they give, until ShowActionCount.
    virtual void AddActionCount(int64_t points) = 0;
    /// Shows the points added since the last show, with the rewards that they paid; nothing when none were. The turn
    /// waits for this, and so for any reward that the player is shown on the way.
    virtual engine::Task<> ShowActionCount() = 0;
};

}  // namespace game::hooks
