/*
 * Adds the marathon's manager, sales, board and panel, and wires its start, its destination and
 * the edit that grants a pack.
 */
#include "app/host/rooms.h"
#include "game/events/marathon/marathon_board.h"
#include "game/events/marathon/marathon_panel.h"
#include "game/events/marathon/marathon_sales.h"
#include "game/hooks/event_edits.h"
#include "game/store/store_manager.h"

namespace app {

using namespace game;

void AddMarathon(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& marathon = hub.Add<MarathonManager>();
    starts.Fill(Feature::Marathon, [&] { marathon.AwakeProcess(); });
    auto& sales = hub.Add<MarathonSales>();
    // Here pack is an offset: 2 selects the product MarathonPacks + 2, while OnPurchaseSuccess
    // also gets the bare 2. The store is looked up when the edit runs, not during assembly.
    scene.Get<hooks::EventEdits>()[hooks::EventEdit::MarathonPack] = [&sales](int pack) {
        const auto& store = sales.Get<StoreManager>();
        const int product = products::MarathonPacks + pack;
        sales.OnPurchaseSuccess(store.At(product).productId, store.Price(product), pack);
    };
    hub.Add<MarathonBoard>();
    auto& panel = hub.Add<MarathonPanel>();
    destinations.Fill(Destination::Marathon, [&] { panel.PanelOpen(); });
}

}  // namespace app
