/*
 * Adds the pet members to the hub and makes the pet panel a destination, which opens on the lion.
 */
#include "app/host/rooms.h"
#include "game/village/pets/pet_gallery_scroll_manager.h"
#include "game/village/pets/pet_item_manager.h"
#include "game/village/pets/pet_manager.h"
#include "game/village/pets/pet_panel.h"

namespace app {

using namespace game;

void AddPets(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<PetManager>();
    hub.Add<PetItemManager>();
    auto& panel = hub.Add<PetPanel>();
    // The scroll manager is built from the panel's gallery, so PetPanel has to be added first.
    hub.Add<PetGalleryScrollManager>(panel.petGalleryPanel);
    destinations.Fill(Destination::Pets, [&] { panel.Open(PetKind::Lion); });
}

}  // namespace app
