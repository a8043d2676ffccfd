/*
 * Makes the hub and the hook holders of the main scene, then passes them to one Add function after
 * another. Those functions get everything through one Assembly, so its parts must exist before the
 * first call.
 */
#include "app/host/main_scene.h"

#include "app/host/rooms.h"
#include "game/hooks/score_taker.h"

namespace app {

void AssembleMainScene(engine::Scene& scene, game::Game& game) {
    // Braced initialisers run from left to right, so the hub is made before the starts and the
    // destinations.
    const Assembly assembly{scene, scene.Add<game::slotManager>(scene, game), scene.Add<game::hooks::FeatureStarts>(),
                            scene.Add<game::hooks::Destinations>()};
    scene.Add<game::hooks::ScoreTakers>();

    AddSlotMachine(assembly);
    AddStore(assembly);
    AddPlayerServices(assembly);
    AddMenu(assembly);
    AddAccounts(assembly);
    AddDayGifts(assembly);
    AddPlayerLevel(assembly);
    AddFreeRewards(assembly);
    AddBoards(assembly);
    AddVillage(assembly);
    AddPets(assembly);
    AddStrikes(assembly);
    AddLeagues(assembly);
    AddSideLeagues(assembly);
    AddTasks(assembly);
    AddMarathon(assembly);
    AddCards(assembly);
    AddGoldenWay(assembly);
    AddProfiles(assembly);
    AddDuels(assembly);
    AddOffers(assembly);
    AddTeams(assembly);
    AddCommunity(assembly);
    AddWeeklyEvents(assembly);
}

}  // namespace app
