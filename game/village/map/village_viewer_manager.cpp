/*
 * Loads a village behind a cover and brings the viewer up only once its art is there. The way in
 * and the step back both pass through ViewVillage, and `visited` changes only after a successful
 * load, so the step back counts from the village last loaded.
 */
#include "game/village/map/village_viewer_manager.h"

#include "game/core/texts.h"
#include "game/slot/avatars.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/village/village_manager.h"

namespace game {

void VillageViewerManager::ViewVillage(VisitedVillage village) {
    Log(" View Village : {}", village.villageNumber);
    // A number past the last village shows the last one, finished: with 40 as the last, 43 becomes
    // 40.
    if (const int last = Get<villageManager>().lastVillageNumber; village.villageNumber > last) {
        village.villageNumber = last;
        village.buildings = FinishedBuildings();
    }
    Start(SetupVillage(std::move(village)));
}

engine::Task<> VillageViewerManager::SetupVillage(VisitedVillage village) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    if (!co_await view.Load(village.villageNumber, village.buildings)) {
        Analytics().DesignEvent("FailedVillageViewerBundleLoad");
        MessageSet(Text("villageLoadFailed"));
        co_return;
    }
    visited = std::move(village);
    villageNameText.Set(fmt::format("{} {}", Text("menuIconVillage"), IsolateName(visited.villageName)));
    villageNumberText.Set(Localize().Format("villageCaption", visited.villageNumber + 1, view.Art()->name));
    villageAvatar.Set(AvatarListManager::Picture(visited.avatarIndex));
    // Village 0 has none before it, so hiding the button keeps RepeatVillageGet from asking for
    // -1.
    previousButton.SetShown(visited.villageNumber > 0);
    villageViewerPanel.BringToFront();
}

void VillageViewerManager::RepeatVillageGet() {
    ViewVillage({visited.villageNumber - 1, visited.villageName, visited.avatarIndex, FinishedBuildings()});
}

}  // namespace game
