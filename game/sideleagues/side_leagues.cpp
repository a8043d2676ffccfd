/*
 * Searches the leagues in the order they joined; the first match is returned or opened.
 */
#include "game/sideleagues/side_leagues.h"

#include "game/sideleagues/side_league_frame.h"

namespace game {

SideLeagueFrame* SideLeagues::PlayingWith(WheelType type) const {
    for (SideLeagueFrame* league : members) {
        if (league->profile.wheelType == type && league->Playing()) return league;
    }
    // Callers must expect null when no open game uses this currency.
    return nullptr;
}

void SideLeagues::OpenRunning() const {
    for (SideLeagueFrame* league : members) {
        if (league->window.Running()) return league->OpenPromotePanel();
    }
    MessageSet(Text("sideNoneRunning"));
}

}  // namespace game
