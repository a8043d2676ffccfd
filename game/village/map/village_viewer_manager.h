#pragma once

#include "game/slot/manager.h"
#include "game/village/view/village_view.h"

namespace game {

/// A village to look at, and whose it is.
struct VisitedVillage {
    int villageNumber = 0;
    std::string villageName;
    int avatarIndex = 0;
    /// ParseBuildings reads those of another player's row.
    Buildings buildings;
};

/// Shows a village that cannot be touched: another player's, or a finished one from the map.
class VillageViewerManager : public Manager {
public:
    explicit VillageViewerManager(slotManager& hub) : Manager(hub, "VillageViewerManager") {}

    /// Opens the viewer above whatever is shown, or says that the village cannot be loaded.
    void ViewVillage(VisitedVillage village);

private:
    engine::Task<> SetupVillage(VisitedVillage village);
    /// Steps back to the village before, which its owner has finished.
    void RepeatVillageGet();

    VisitedVillage visited;

    ui::Dialog villageViewerPanel{*this, "villageViewerPanel", "village/Viewer"};
    VillageView view{villageViewerPanel, "view", slManager.game};
    ui::Label villageNameText{villageViewerPanel, "villageNameText"};
    ui::Label villageNumberText{villageViewerPanel, "villageNumberText"};
    ui::Picture villageAvatar{villageViewerPanel, "villageAvatar"};
    ui::Button previousButton{villageViewerPanel, "previousButton", [this] { RepeatVillageGet(); }};
};

}  // namespace game
