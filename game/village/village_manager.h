#pragma once

#include "game/slot/panels/help_panel.h"
#include "game/village/view/village_view.h"

namespace game {

/// The player's own village: its page, its art, and what attacks do to it.
class villageManager : public Manager {
public:
    explicit villageManager(slotManager& hub);

    /// Shows the saved village afresh, after something has written the save record directly.
    void SetupVillage();
    /// The same, to wait for. It ends when the village is there, or the page says why it is not.
    engine::Task<> LoadVillageBundle();
    /// Refreshes the buildings, the shop and its badge. Changes of the coin balance do so by themselves.
    void priceButtonCheker();
    /// Shows the saved name and face.
    void ShowOwner();
    /// Runs whenever a village has been loaded and set up: at the start of the scene, and in each new village.
    void OnLoaded(std::function<void()> listener) { loadListeners.push_back(std::move(listener)); }

    /// The art of the player's village. Null while it is not loaded, and for a village that is not out yet.
    const VillageArt* Art() const;
    /// Tells the player why there is no village to build in.
    void ExplainAbsence();

    /// Whether any building can be hit.
    bool AttackPossibleCheck() const;
    /// An attack damages a random building, or takes a level off a damaged one. True when one was hit, and the
    /// caller then adds the news. The first village is never hit.
    bool DownGradVillage();

    void OnStart() override;

    /// The last village that the server has.
    const int lastVillageNumber;
    ui::Screen page;
    VillageView view{page, "view", slManager.game};

private:
    bool PastLastVillage() const { return Save().VillageNumber > lastVillageNumber; }
    void CallLoad();
    engine::Task<> DownStart(int number);
    void OpenMap();

    std::vector<std::function<void()>> loadListeners;

    ui::Picture villageAvatar{page, "villageAvatar"};
    ui::Label villageNameText{page, "villageNameText"};
    ui::Label villageNumberText{page, "villageNumberText"};
    ui::Button mapButton{page, "mapButton", [this] { OpenMap(); }};
    ui::Panel comingSoon{page, "comingSoon"};
    ui::Panel loadingErrorPanel{page, "loadingErrorPanel"};
    ui::Button reloadButton{loadingErrorPanel, "reloadButton", [this] { SetupVillage(); }};
    HelpPanel noVillageMessage{*this, "noVillageMessage", "icon/map", "villageComingSoon", "villageShopRep4"};
};

}  // namespace game
