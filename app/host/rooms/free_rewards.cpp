/*
 * Adds the calendar, video, balloon and reward members to the hub. The videos get both a start and
 * a destination and the calendar gets a start, while the balloon and reward managers are wired to
 * neither here.
 */
#include "app/host/rooms.h"
#include "game/slot/balloons/balloon_manager.h"
#include "game/slot/calendar/reward_calendar.h"
#include "game/slot/reward_manager.h"
#include "game/slot/video/video_manager.h"

namespace app {

using namespace game;

void AddFreeRewards(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    auto& rewardCalendar = hub.Add<RewardCalendar>();
    starts.Fill(Feature::Calendar, [&] { rewardCalendar.CalendarSetup(); });

    auto& videos = hub.Add<VideoManager>();
    starts.Fill(Feature::Video, [&] { videos.EnableProcess(); });
    destinations.Fill(Destination::Video, [&] { videos.Open(); });

    hub.Add<BalloonManager>();
    hub.Add<RewardManager>();
}

}  // namespace app
