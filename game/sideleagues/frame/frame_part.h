#pragma once

#include "game/core/logger.h"
#include "game/sideleagues/side_league_profile.h"

namespace game {

class SideLeagueFrame;

/// One side of a side league. Its widgets lie directly in the league's scope, so the layouts need not know the parts.
class FramePart {
public:
    explicit FramePart(SideLeagueFrame& frame);

protected:
    SideLeagueFrame& frame;
    /// The frame again, for headers that know it only by name.
    Manager& owner;
    const SideLeagueProfile& profile;
    ui::Panel& leaguePanel;
    Logger log;
};

}  // namespace game
