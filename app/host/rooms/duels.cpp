/*
 * Adds the duel members to the hub and wires NewDuelManager to the score takers, the Duel start
 * and the Duel destination.
 */
#include "app/host/rooms.h"
#include "game/social/duel/duel_history.h"
#include "game/social/duel/duel_view.h"
#include "game/social/duel/new_duel_manager.h"

namespace app {

using namespace game;

void AddDuels(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<DuelHistory>();
    hub.Add<DuelView>();
    auto& duels = hub.Add<NewDuelManager>();
    // The manager's address is stored, so it has to live as long as ScoreTakers can use it.
    scene.Get<hooks::ScoreTakers>().duel = &duels;
    starts.Fill(Feature::Duel, [&] { duels.AwakeProcess(); });
    destinations.Fill(Destination::Duel, [&] { duels.OpenPanel(); });
}

}  // namespace app
