#pragma once

#include "game/slot/manager.h"

namespace game {

/// Keeps players who have stood on the podium too often from scoring in the side leagues.
/// It looks once, as the scene starts: a place won later counts from the next start.
class LeagueLimitedManager : public Manager {
public:
    explicit LeagueLimitedManager(slotManager& hub) : Manager(hub, "LeagueLimitedManager") {}

    /// What a limited player is told.
    std::string LimitText() const;
    void OnAwake() override { CheckLimited(); }

    bool limitedStateSide = false;
    int capLimitedSideLeague = 0;

private:
    void CheckLimited();
};

}  // namespace game
