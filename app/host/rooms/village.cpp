/*
 * Adds the village with its shop, guide, names, progress and map, and makes the shop and the map
 * destinations.
 */
#include "app/host/rooms.h"
#include "game/slot/panels/main_pages.h"
#include "game/village/building/first_village_guide.h"
#include "game/village/building/village_name_manager.h"
#include "game/village/building/village_shop.h"
#include "game/village/map/map_manager.h"
#include "game/village/map/village_viewer_manager.h"
#include "game/village/progress/star_total_process.h"
#include "game/village/progress/unlock_ladder.h"
#include "game/village/progress/village_completion.h"
#include "game/village/village_manager.h"

namespace app {

using namespace game;

void AddVillage(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<StarTotalProcess>();
    hub.Add<villageManager>();
    auto& shop = hub.Add<VillageShop>();
    // The village page is brought up before the shop button is pressed, so the shop opens from the
    // village even when the player comes from elsewhere. MainPages is looked up at that moment,
    // not during assembly.
    destinations.Fill(Destination::VillageShop, [&] {
        scene.Get<MainPages>().MoveALlPanel(Page::Village);
        shop.VShopButton();
    });
    hub.Add<FirstVillageGuide>();
    hub.Add<VillageNameManager>();

    hub.Add<UnlockLadder>();
    hub.Add<VillageCompletion>();

    hub.Add<VillageViewerManager>();
    auto& map = hub.Add<MapManager>();
    destinations.Fill(Destination::Map, [&] { map.LoadMapProcess(); });
}

}  // namespace app
