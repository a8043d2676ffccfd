/*
 * Adds the account, message, settings and other menu members to the hub. Automatic renaming is
 * hooked to a start, and the account and server message panels are reachable as destinations.
 */
#include "app/host/rooms.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/account/ban_guard.h"
#include "game/slot/account/renaming.h"
#include "game/slot/machine/multi_touch_input.h"
#include "game/slot/menu/menu_manager.h"
#include "game/slot/menu/server_message_manager.h"
#include "game/slot/menu/settings_panel.h"
#include "game/slot/outside/native_internal.h"
#include "game/slot/outside/social_rewards.h"

namespace app {

using namespace game;

void AddMenu(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& renaming = hub.Add<Renaming>();
    starts.Fill(Feature::AutomaticName, [&] { renaming.RenameAutomatic(); });
    auto& account = hub.Add<AccountPanel>();
    // The destination shows the panel that AccountPanel holds, without passing through a method of
    // AccountPanel; ServerMessages below does the same. Opening work added to either class would
    // therefore not run from here.
    destinations.Fill(Destination::Account, [&] { account.accountPanel.Show(); });
    auto& messages = hub.Add<ServerMessageManager>();
    destinations.Fill(Destination::ServerMessages, [&] { messages.messagePanel.Show(); });

    hub.Add<SettingsPanel>();
    hub.Add<BanGuard>();
    hub.Add<SocialRewards>();
    hub.Add<NativeInternal>();
    hub.Add<MultiTouchInput>();
    hub.Add<MenuManager>();
}

}  // namespace app
