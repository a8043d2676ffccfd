#include "game/village/village_manager.h"

#include "game/slot/machine/machine_manager.h"
#include "game/slot/panels/main_pages.h"

namespace game {

villageManager::villageManager(slotManager& hub)
    : Manager(hub, "villageManager"), page(*this, "page", "village/VillagePage", Get<MainPages>().villagePage) {
    page.Show();
}

void villageManager::SetupVillage() {
    Start(LoadVillageBundle());
}

void villageManager::priceButtonCheker() {
    view.SetBuildings(BuildingsOf(Save()));
}

bool villageManager::AttackPossibleCheck() const {
    return std::ranges::any_of(BuildingsOf(Save()), &Building::CanBeHit);
}

bool villageManager::DownGradVillage() {
    if (Save().VillageNumber == 0) {
        Log("Not Build For DownGrade");
        return false;
    }
    Buildings buildings = BuildingsOf(Save());
    for (const int index : MireUtility::RandList(Random(), BuildingCount)) {
        Building& building = buildings.at(static_cast<size_t>(index));
        if (!building.CanBeHit()) continue;
        Analytics().DesignEvent(building.damaged ? "buildDownGrade" : "buildDamage");
        building = building.AfterHit();
        StoreBuildings(Save(), buildings);
        view.AnimateHit(index, building);
        priceButtonCheker();
        return true;
    }
    return false;
}

void villageManager::OnStart() {
    SetupVillage();
}

engine::Task<> villageManager::LoadVillageBundle() {
    if (!co_await view.Load(Save().VillageNumber, BuildingsOf(Save()))) co_return;
    Get<MachineManager>().MachinSpriteChanger(view.Art()->slotMachin);
    for (const auto& listener : loadListeners) runtime.stage.Call(listener);
}

}  // namespace game
