#pragma once

#include "game/slot/manager.h"
#include "game/village/view/village_view.h"

namespace game {

/// The player's own village: its page, its art, and what attacks do to it.
class villageManager : public Manager {
public:
    explicit villageManager(slotManager& hub);

    /// Shows the saved village afresh, after something has written the save record directly.
    void SetupVillage();
    /// Refreshes the buildings, the shop and its badge. Changes of the coin balance do so by themselves.
    void priceButtonCheker();
    /// Runs whenever a village has been loaded and set up: at the start of the scene, and in each new village.
    void OnLoaded(std::function<void()> listener) { loadListeners.push_back(std::move(listener)); }

    /// Whether any building can be hit.
    bool AttackPossibleCheck() const;
    /// An attack damages a random building, or takes a level off a damaged one. True when one was hit, and the
    /// caller then adds the news. The first village is never hit.
    bool DownGradVillage();

    void OnStart() override;

    ui::Screen page;
    VillageView view{page, "view", slManager.game};

private:
    engine::Task<> LoadVillageBundle();

    std::vector<std::function<void()>> loadListeners;
};

}  // namespace game
