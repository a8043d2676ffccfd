/*
 * Puts the account managers into the hub, without filling a feature start or a destination.
 */
#include "app/host/rooms.h"
#include "game/hooks/event_edits.h"
#include "game/startup/accounts/device_lock.h"
#include "game/startup/accounts/save_extra_manager.h"
#include "game/startup/accounts/save_sync_manager.h"
#include "game/startup/accounts/user_account_manager.h"
#include "game/startup/accounts/user_login_manager.h"

namespace app {

using namespace game;

void AddAccounts(const Assembly& assembly) {
    slotManager& hub = assembly.hub;

    hub.Add<DeviceLock>();
    hub.Add<SaveSyncManager>();
    hub.Add<UserLoginManager>();
    hub.Add<UserAccountManager>();
    // Belongs to the scene and not to the hub, and is there before SaveExtraManager is made.
    assembly.scene.Add<hooks::EventEdits>();
    hub.Add<SaveExtraManager>();
}

}  // namespace app
