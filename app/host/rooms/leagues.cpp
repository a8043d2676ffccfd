/*
 * Adds the league members to the hub, then connects the two league managers to their starts and to
 * the score takers, and the panels manager to the AllLeagues destination.
 */
#include "app/host/rooms.h"
#include "game/leagues/delete_account_request.h"
#include "game/leagues/league_limited_manager.h"
#include "game/leagues/league_panels_manager.h"
#include "game/leagues/prizes/winner_data_manager.h"
#include "game/leagues/slot/slot_league.h"

namespace app {

using namespace game;

void AddLeagues(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<LeagueLimitedManager>();
    hub.Add<WinnerDataManager>();
    hub.Add<BankDataPanel>();
    hub.Add<DeleteAccountRequest>();
    auto& allLeagues = hub.Add<LeaguePanelsManager>();
    destinations.Fill(Destination::AllLeagues, [&] { allLeagues.Open(); });
    // The gate asks Refusal() anew at each call, so its answer follows the present state.
    destinations.Gate(Destination::AllLeagues, [&] { return allLeagues.Refusal(); });

    auto& league = hub.Add<LeagueManager>();
    auto& miniLeague = hub.Add<MiniLeagueManager>();
    starts.Fill(Feature::MainLeague, [&] { league.StartProcess(); });
    starts.Fill(Feature::MiniLeague, [&] { miniLeague.StartProcess(); });
    // AddDuels writes to the same ScoreTakers, so set single fields here; assigning a whole new
    // object would drop its duel pointer.
    auto& takers = scene.Get<hooks::ScoreTakers>();
    takers.league = &league;
    takers.miniLeague = &miniLeague;
}

}  // namespace app
