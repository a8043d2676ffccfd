/*
 * Adds the services around the player, such as the profile, notifications and links, to the hub.
 * DayCycle is the one with a start slot, which runs DaysProcess; the others are just added.
 */
#include "app/host/rooms.h"
#include "game/slot/account/profile.h"
#include "game/slot/day/day_cycle.h"
#include "game/slot/menu/menu_notification_manager.h"
#include "game/slot/outside/links.h"
#include "game/slot/outside/notifier.h"
#include "game/slot/outside/push_messenger.h"

namespace app {

using namespace game;

void AddPlayerServices(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<MenuNotificationManager>();
    hub.Add<Profile>();
    hub.Add<Notifier>();
    hub.Add<PushMessenger>();
    hub.Add<Links>();
    auto& days = hub.Add<DayCycle>();
    starts.Fill(Feature::DayCycle, [&] { days.DaysProcess(); });
}

}  // namespace app
