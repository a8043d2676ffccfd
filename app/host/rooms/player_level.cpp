/*
 * Adds the player level members to the hub. The PlayerLevel destination calls SetCaps(0) on
 * VipManager, the one member wired further here.
 */
#include "app/host/rooms.h"
#include "game/slot/level/level_guides.h"
#include "game/slot/level/vip_upgrade.h"

namespace app {

using namespace game;

void AddPlayerLevel(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& levels = hub.Add<VipManager>();
    hub.Add<VipUpgrade>();
    hub.Add<FrameViewrManager>();
    hub.Add<FactorManager>();
    destinations.Fill(Destination::PlayerLevel, [&] { levels.SetCaps(0); });
}

}  // namespace app
