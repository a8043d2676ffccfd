/*
 * Adds the side leagues in two steps: first the members that the leagues share, then the leagues
 * themselves through the AddSideLeague template. Each league gets its own start slot, while a
 * single destination serves them all.
 */
#include "game/sideleagues/side_leagues.h"

#include "app/host/rooms/side_league.h"
#include "game/sideleagues/alchemy/alchemy_manager.h"
#include "game/sideleagues/arcade/arcade_league_manager.h"
#include "game/sideleagues/castle/castle_game_manager.h"
#include "game/sideleagues/holes/jungle_league_manager.h"
#include "game/sideleagues/holes/legendary_league_manager.h"
#include "game/sideleagues/mansion/mansion_league_manager.h"
#include "game/sideleagues/museum/museum_league_manager.h"
#include "game/sideleagues/sky/sky_league_manager.h"
#include "game/sideleagues/treasure/mini_game_manager.h"
#include "game/sideleagues/wheels/side_booster_manager.h"
#include "game/sideleagues/wheels/wheel_offer_manager.h"

namespace app {

using namespace game;

void AddSideLeagues(const Assembly& assembly) {
    auto& sideLeagues = assembly.hub.Add<SideLeagues>();
    // The leagues have no destinations of their own here; OpenRunning() on the shared object
    // answers for whichever is running.
    assembly.destinations.Fill(Destination::SideLeague, [&] { sideLeagues.OpenRunning(); });
    assembly.hub.Add<SideBoosterManager>();
    assembly.hub.Add<WheelOfferManager>();

    // Each line makes one manager and fills the given feature with its AwakeProcess(). A new
    // league therefore needs a public AwakeProcess() and a Feature of its own.
    AddSideLeague<JungleLeagueManager>(assembly, Feature::Jungle);
    AddSideLeague<LegendaryLeagueManager>(assembly, Feature::Legendary);
    AddSideLeague<CastleGameManager>(assembly, Feature::Castle);
    AddSideLeague<MiniGameManager>(assembly, Feature::Treasure);
    AddSideLeague<AlchemyManager>(assembly, Feature::Alchemy);
    AddSideLeague<ArcadeLeagueManager>(assembly, Feature::Arcade);
    AddSideLeague<MuseumLeagueManager>(assembly, Feature::Museum);
    AddSideLeague<SkyLeagueManager>(assembly, Feature::Sky);
    AddSideLeague<MansionLeagueManager>(assembly, Feature::Mansion);
}

}  // namespace app
