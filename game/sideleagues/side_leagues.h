#pragma once

#include "game/sideleagues/side_league_profile.h"

namespace game {

class SideLeagueFrame;

/// Knows the side leagues of the scene, for whoever has to pick one.
class SideLeagues : public Manager {
public:
    explicit SideLeagues(slotManager& hub) : Manager(hub, "SideLeagues") {}

    void Join(SideLeagueFrame& league) { members.push_back(&league); }
    /// The league that plays with this currency, if its game is open.
    SideLeagueFrame* PlayingWith(WheelType type) const;
    /// Opens the front page of a running league, or says that there is none.
    void OpenRunning() const;

private:
    std::vector<SideLeagueFrame*> members;
};

}  // namespace game
