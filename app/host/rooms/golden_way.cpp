/*
 * Adds the golden way's members and publishes two of them under hook types: WayManager as the
 * season and WayMissions as the progress hook for MissionType.
 */
#include "app/host/rooms.h"
#include "game/events/way/golden_pass.h"
#include "game/events/way/way_manager.h"
#include "game/events/way/way_missions.h"
#include "game/events/way/way_sortable_data_manager.h"
#include "game/events/way/way_track.h"
#include "game/hooks/event_edits.h"

namespace app {

using namespace game;

void AddGoldenWay(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& way = hub.Add<WayManager>();
    scene.Provide<hooks::GoldenSeason>(way);
    starts.Fill(Feature::GoldenWay, [&] { way.AwakeProcess(); });
    // The number passed to this edit is ignored: a running season gets AddWayScore(0), and outside
    // a season nothing happens.
    scene.Get<hooks::EventEdits>()[hooks::EventEdit::WayScore] = [&](int) {
        if (way.SeasonRunning()) way.AddWayScore(0);
    };
    hub.Add<WayTrack>();
    hub.Add<GoldenPass>();
    scene.Provide<hooks::ProgressHook<MissionType>>(hub.Add<WayMissions>());
    hub.Add<WaySortableDataManager>();
}

}  // namespace app
