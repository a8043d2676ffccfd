#include "app/host/rooms.h"
#include "game/village/village_manager.h"

namespace app {

using namespace game;

void AddVillage(const Assembly& assembly) {
    assembly.hub.Add<villageManager>();
}

}  // namespace app
