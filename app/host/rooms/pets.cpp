#include "app/host/rooms.h"
#include "game/village/pets/pet_manager.h"

namespace app {

using namespace game;

void AddPets(const Assembly& assembly) {
    assembly.hub.Add<PetManager>();
}

}  // namespace app
