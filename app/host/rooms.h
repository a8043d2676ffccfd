#pragma once

#include "game/hooks/destinations.h"
#include "game/hooks/features.h"
#include "game/slot/slot_manager.h"

// Each room of the main scene is furnished in a file of its own in rooms/, so that a change to one manager's header
// recompiles one short file. They only make managers and fill hooks; no rule lives there.
namespace app {

using game::hooks::Destination;
using game::hooks::Feature;

/// The main scene while it is being put together.
struct Assembly {
    engine::Scene& scene;
    game::slotManager& hub;
    game::hooks::FeatureStarts& starts;
    game::hooks::Destinations& destinations;
};

void AddSlotMachine(const Assembly& assembly);
void AddPlayerServices(const Assembly& assembly);
void AddMenu(const Assembly& assembly);
void AddAccounts(const Assembly& assembly);
void AddDayGifts(const Assembly& assembly);
void AddStore(const Assembly& assembly);
void AddPlayerLevel(const Assembly& assembly);
void AddFreeRewards(const Assembly& assembly);
void AddBoards(const Assembly& assembly);
void AddVillage(const Assembly& assembly);
void AddPets(const Assembly& assembly);
void AddGoldenWay(const Assembly& assembly);
void AddTasks(const Assembly& assembly);
void AddMarathon(const Assembly& assembly);
void AddStrikes(const Assembly& assembly);
void AddLeagues(const Assembly& assembly);
void AddSideLeagues(const Assembly& assembly);
void AddCards(const Assembly& assembly);
void AddTeams(const Assembly& assembly);
void AddWeeklyEvents(const Assembly& assembly);
void AddProfiles(const Assembly& assembly);
void AddCommunity(const Assembly& assembly);
void AddDuels(const Assembly& assembly);
void AddOffers(const Assembly& assembly);

}  // namespace app
