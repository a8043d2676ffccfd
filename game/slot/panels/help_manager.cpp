/*
 * Leads a new player to the first spin: OnStart shows a welcome dialog and one hand, and the
 * arrival listener given to MainPages swaps that hand for the slot machine's help once the slot
 * page is at rest.
 */
#include "game/slot/panels/help_manager.h"

#include "game/slot/panels/main_pages.h"

namespace game {

HelpManager::HelpManager(slotManager& hub)
    : Manager(hub, "HelpManager"),
      welcomeHelp(In(Get<MainPages>().villagePanel), "welcomeHelp"),
      swipeHelp(In(Get<MainPages>().villagePanel), "swipeHelp"),
      swipeToVillagePop(In(Get<MainPages>().slotPanel), "swipeToVillagePop") {
    Get<MainPages>().OnArrival([this](Page page) { Arrived(page); });
}

void HelpManager::HelpDeActive() {
    for (ui::Panel* hand : {&welcomeHelp, &swipeHelp, &swipeToVillagePop}) hand->Hide();
}

void HelpManager::OnStart() {
    if (Save().CurrentSpineCount != 0) return;
    firstLoginPop.Show();
    (Save().TotalLevel == 0 ? welcomeHelp : swipeHelp).Show();
    Analytics().DesignEvent("OpenSlotSceneFirst");
}

void HelpManager::Arrived(Page page) {
    if (page == Page::Village) swipeToVillagePop.Hide();
    // The hands themselves record that the lesson is open: with both hidden, an arrival ends here
    // and shows no help.
    if (page != Page::Slot || !(swipeHelp.Shown() || welcomeHelp.Shown())) return;
    HelpDeActive();
    slotMachineHelp.Show();
}

}  // namespace game
