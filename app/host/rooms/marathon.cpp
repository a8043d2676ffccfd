#include "app/host/rooms.h"
#include "game/events/marathon/marathon_board.h"
#include "game/events/marathon/marathon_panel.h"
#include "game/events/marathon/marathon_sales.h"

namespace app {

using namespace game;

void AddMarathon(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& marathon = hub.Add<MarathonManager>();
    starts.Fill(Feature::Marathon, [&] { marathon.AwakeProcess(); });
    hub.Add<MarathonSales>();
    hub.Add<MarathonBoard>();
    auto& panel = hub.Add<MarathonPanel>();
    destinations.Fill(Destination::Marathon, [&] { panel.PanelOpen(); });
}

}  // namespace app
