/*
 * Times a new player's hints in the first village. A paid first building starts a chain of star
 * help, naming dialog and, before the first spin, a hint to swipe; a purchase refused at that
 * stage brings only the star help. Later, the end of an elixir round can point the player back to
 * the village.
 */
#include "game/village/building/first_village_guide.h"

#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/help_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/village/building/village_name_manager.h"
#include "game/village/building/village_shop.h"

namespace game {
namespace {

constexpr auto starHintDelay = 2.25s;
/// A new player's elixir lasts until this spin, and a few more for spare shields.
constexpr int firstDrySpin = 65;

}  // namespace

void FirstVillageGuide::AfterPurchase(bool paid) {
    // The shop stores the new total level before it calls, so a paid first building already counts
    // as 1.
    if (Save().VillageNumber != 0 || Save().TotalLevel != 1) return;
    if (paid) {
        Start(AfterFirstBuilding());
    } else {
        After(starHintDelay, [this] { Get<ActivePanelManager>().AddHelp(helpStar); });
    }
}

void FirstVillageGuide::OnStart() {
    if (IsNew() && Save().TotalLevel == 0) Analytics().Funnel("funnel_05_PopUpVillage1");
    Get<ActivePanelManager>().onElixirRoundEnd = [this] { PointToVillage(); };
}

engine::Task<> FirstVillageGuide::AfterFirstBuilding() {
    const auto busy = Get<MainPages>().Hold();
    Get<HelpManager>().welcomeHelp.Hide();
    co_await engine::RealTime(starHintDelay);
    co_await helpStar.Read();
    co_await Get<VillageNameManager>().Ask();
    if (IsNew()) Get<HelpManager>().swipeHelp.Show();
}

void FirstVillageGuide::PointToVillage() {
    // While no village is loaded, upGradCounter() is 0 and the hint stays away.
    if (Save().VillageNumber == 0 && Save().CurrentSpineCount >= firstDrySpin &&
        Get<VillageShop>().upGradCounter() > 0) {
        Get<HelpManager>().swipeToVillagePop.Show();
    }
}

}  // namespace game
