#include "app/host/rooms.h"
#include "game/leagues/league_limited_manager.h"
#include "game/leagues/league_panels_manager.h"
#include "game/leagues/prizes/winner_data_manager.h"

namespace app {

using namespace game;

void AddLeagues(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<LeagueLimitedManager>();
    hub.Add<WinnerDataManager>();
    auto& allLeagues = hub.Add<LeaguePanelsManager>();
    destinations.Fill(Destination::AllLeagues, [&] { allLeagues.Open(); });
}

}  // namespace app
