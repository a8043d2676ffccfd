/*
 * Adds the weekly event and the deal, and links them to the festival manager and the calendar that
 * AddOffers adds, so AddOffers has to run first.
 */
#include "app/host/rooms.h"
#include "game/events/deal/deal_manager.h"
#include "game/events/weekly/event_boards.h"
#include "game/events/weekly/event_view.h"
#include "game/events/weekly/weekly_event_manager.h"
#include "game/store/festivals/event_calendar.h"
#include "game/store/festivals/offline_event_manager.h"

namespace app {

using namespace game;

void AddWeeklyEvents(const Assembly& assembly) {
    const auto& [scene, hub, starts, destinations] = assembly;

    hub.Add<WeeklyEventView>();
    scene.Provide<hooks::EventStars>(hub.Add<WeeklyEventBoards>());
    auto& weekly = hub.Add<WeeklyEventManager>();
    scene.Provide<hooks::WeeklyChallenge>(weekly);
    starts.Fill(Feature::WeeklyEvent, [&] { weekly.GetChallengeData(); });
    // An empty percent is passed on as 0, which clears an earlier value.
    scene.Get<OfflineEventManager>().Connect(
        FestivalType::EventReward, [&](std::optional<int> percent) { weekly.SetFestival(percent.value_or(0)); });

    hub.Add<DealTrader>();
    auto& deal = hub.Add<DealManager>();
    starts.Fill(Feature::Deal, [&] { deal.StartProcess(); });
    // StartProcess is hooked to the start slot and to this opening, so it has to bear being run
    // again.
    scene.Get<EventCalendar>().OnOpening("dealConfigNew", [&] { deal.StartProcess(); });
    destinations.Fill(Destination::Deal, [&] { deal.Open(); });
    destinations.Gate(Destination::Deal, [&] { return deal.Refusal(); });
}

}  // namespace app
