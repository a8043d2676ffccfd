/*
 * Opens up the game as villages are completed. Climb queues the help pages for the completed
 * village and then starts its features, both looked up in the tables below. ReportProgression
 * sends the matching analytics. Completed villages are counted from 0, so 0 is the player's first.
 */
#include "game/village/progress/unlock_ladder.h"

#include "game/hooks/features.h"
#include "game/slot/level/vip_manager.h"
#include "game/slot/machine/mode_manager.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/help_manager.h"

namespace game {
namespace {

using enum hooks::Feature;

// One help page that Climb queues once `village` is completed. Rows with the same village are
// queued in table order.
struct FirstHelp {
    int village;
    /// The help is left out while this feature is off.
    hooks::Feature feature;
    // Also the key in `helps`, so it must be unique: try_emplace would drop a second page of the
    // same name, and Climb would queue the first one twice.
    const char* name;
    const char* picture;
    const char* titleTag;
    const char* textTag;
};

constexpr FirstHelp firstHelps[] = {
    {0, WeeklyEvent, "firstHelpPanelEvent", "icon/ticket", "unlockEventTitle", "unlockEvent"},
    {1, Festival, "firstHelpPanelFestival", "icon/tent", "unlockFestivalTitle", "unlockFestival"},
    {2, Calendar, "firstHelpPanelCalendar", "icon/calendar", "unlockCalendarTitle", "unlockCalendar"},
    {2, GoldenWay, "firstHelpPanelGoldenWay", "icon/crown", "unlockGoldenWayTitle", "unlockGoldenWay"},
    {3, MiniLeague, "firstHelpPanelMiniLeague", "icon/medal_gold", "unlockMiniLeagueTitle", "unlockMiniLeague"},
    {4, MainLeague, "firstHelpPanelLeagueSpine", "icon/trophy", "unlockLeagueTitle", "unlockLeague"},
    {4, Accelerator, "firstHelpPanelAccelerator", "icon/booster", "unlockAcceleratorTitle", "unlockAccelerator"},
    {5, Castle, "firstHelpPanelSideLeague", "icon/castle", "unlockSideLeagueTitle", "unlockSideLeague"},
    {6, Marathon, "firstHelpPanelMarathon", "icon/finish", "unlockMarathonTitle", "unlockMarathon"},
    {6, Duel, "firstHelpPanelDuel", "duel/swords", "unlockDuelTitle", "unlockDuel"},
    {10, Deal, "firstHelpPanelDeal", "events/rocket", "unlockDealTitle", "unlockDeal"},
};

/// Each start tests the saved village number, which still is the completed one. So the last four side leagues and
/// the duel only open at a later start of the scene.
constexpr std::pair<int, hooks::Feature> starts[] = {
    {0, WeeklyEvent}, {1, Festival},  {2, Calendar}, {2, GoldenWay}, {3, MiniLeague}, {4, Accelerator}, {4, MainLeague},
    {5, Castle},      {5, Treasure},  {5, Jungle},   {5, Sky},       {5, Arcade},     {5, Alchemy},     {5, Museum},
    {5, Mansion},     {5, Legendary}, {6, Marathon}, {6, Duel},      {10, Deal},
};

constexpr std::pair<int, const char*> progressionEvents[] = {
    {0, "Progression_1st_village"},     {1, "Progression_2nd_village"},   {2, "Progression_3rd_village"},
    {4, "Progression_5th_village"},     {10, "Progression_10th_village"}, {20, "Progression_20th_village"},
    {30, "Progression_30th_village"},   {50, "Progression_50th_village"}, {100, "Progression_100th_village"},
    {200, "Progression_200th_village"},
};

}  // namespace

UnlockLadder::UnlockLadder(slotManager& hub) : Manager(hub, "UnlockLadder") {
    // The pages are built for all rows, even for features that are off; Climb decides later which
    // to queue.
    for (const FirstHelp& help : firstHelps) {
        helps.try_emplace(help.name, *this, help.name, help.picture, help.titleTag, help.textTag);
    }
}

// The first village's own steps come first, so the mode help is queued ahead of the weekly event's
// page.
void UnlockLadder::Climb(int completedVillage) {
    const auto& features = Get<hooks::FeatureStarts>();
    if (completedVillage == 0) FirstVillageCompleted();
    for (const FirstHelp& help : firstHelps) {
        // Completing village 4 queues the main league's page and then the accelerator's, each only
        // if its feature is present.
        if (help.village != completedVillage || !features.Has(help.feature)) continue;
        Get<ActivePanelManager>().AddHelp(helps.at(help.name));
    }
    // The starts are listed apart from the helps because they differ: village 5 has one help page
    // but starts nine features. They run after all pages are queued.
    for (const auto& [village, feature] : starts) {
        // A feature that fails to start must not keep the player from the next village.
        if (village == completedVillage) runtime.stage.Call([&] { features.Run(feature); });
    }
}

// The milestone events go out only for villages listed in the table, each through both DesignEvent
// and Event. The funnel event goes out every time: completing village 2 sends all three, village 3
// just the funnel event.
void UnlockLadder::ReportProgression(int completedVillage) const {
    for (const auto& [village, event] : progressionEvents) {
        if (village != completedVillage) continue;
        Analytics().DesignEvent(event);
        Analytics().Event(event);
    }
    Analytics().SupabaseEvent("funnel_VillageComplete", completedVillage);
}

// Cards has no row in `starts`, so Climb does not start it; it is started here.
void UnlockLadder::VillageOneActive() {
    Get<ModeManager>().VillageOneActive();
    Get<hooks::FeatureStarts>().Run(Cards);
}

void UnlockLadder::FirstVillageCompleted() {
    // Lifts a player at 0 to 1 and leaves a higher value alone. It is saved before the calls
    // below, so they run with the new value in place.
    Save().UserVipType = std::max(Save().UserVipType, 1);
    Get<VipManager>().PopUpVip();
    Get<ActivePanelManager>().AddHelp(Get<HelpManager>().modeHelp);
    Get<ModeManager>().ModeSetter();
}

}  // namespace game
