#pragma once

#include "game/slot/panels/help_panel.h"

namespace game {

/// Leads a new player from the first building, by way of the village's name, to the slot machine and back.
class FirstVillageGuide : public Manager {
public:
    explicit FirstVillageGuide(slotManager& hub) : Manager(hub, "FirstVillageGuide") {}

    /// Whether a building's button in the shop works. Before the first spin, only the first one does.
    bool ActiveButton(int index) const { return index == 0 || !IsNew(); }
    /// The first building stands, and the shop stays shut until the player has spun.
    bool AwaitsFirstSpin() const { return IsNew() && Save().TotalLevel == 1; }
    /// The player has tried to buy a level.
    void AfterPurchase(bool paid);

    void OnStart() override;

private:
    bool IsNew() const { return Save().VillageNumber == 0 && Save().CurrentSpineCount == 0; }
    engine::Task<> AfterFirstBuilding();
    void PointToVillage();

    HelpPanel helpStar{*this, "helpStar", "icon/star", "helpStarTitle", "helpStar"};
};

}  // namespace game
