/*
 * Adds the machine and what it stands on: the server clock, saving, the leader board, pages,
 * wallets, rewards and the turn of a spin. The clock comes first because the save and leader board
 * managers are given a way to read it. MainPages serves two destinations, and the elixir refill
 * has a start slot.
 */
#include "app/host/rooms.h"
#include "game/core/backend/main_leader_board_manager.h"
#include "game/core/save/save_data_manager.h"
#include "game/slot/bundle_manager.h"
#include "game/slot/machine/machine_manager.h"
#include "game/slot/machine/mode_manager.h"
#include "game/slot/machine/payout.h"
#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/help_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/slot/panels/message_manager.h"
#include "game/slot/rewards.h"
#include "game/slot/server_clock.h"
#include "game/slot/sound_manager.h"
#include "game/slot/wallet/elixir_refill.h"
#include "game/slot/wallet/wallets.h"

namespace app {

using namespace game;

void AddSlotMachine(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& clock = hub.Add<ServerClock>();
    // The manager gets a function instead of a time, so each call yields the clock's latest
    // reading rather than the one at assembly. The function refers to the clock, which has to live
    // as long as it can be called.
    scene.Add<SaveDataManager>(scene, hub.game, [&] { return clock.LastReading(); });
    scene.Add<MainLeaderBoardManager>(hub.game, [&] { return clock.LastReading(); });
    hub.Add<BundleManager>();
    hub.Add<SoundManager>();

    auto& pages = hub.Add<MainPages>();
    hub.Add<MessageManager>();
    hub.Add<HelpManager>();
    hub.Add<ActivePanelManager>();
    destinations.Fill(Destination::SlotMachine, [&] { pages.MoveALlPanel(Page::Slot); });
    destinations.Fill(Destination::Village, [&] { pages.MoveALlPanel(Page::Village); });

    hub.Add<Wallets>();
    hub.Add<Rewards>();
    auto& refill = hub.Add<ElixirRefill>();
    starts.Fill(Feature::ElixirRefill, [&] { refill.ElixirCounter(); });

    hub.Add<MachineManager>();
    hub.Add<ModeManager>();
    hub.Add<Payout>();
    hub.Add<SpinTurn>();
}

}  // namespace app
