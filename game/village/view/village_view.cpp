/*
 * Draws a village's buildings from its art and plays the effects when they change. SetArt fills
 * `art`, without which the building methods do nothing. Changes go through SetBuilding, which
 * records the new state and leaves the picture alone while a cloud covers it.
 */
#include "game/village/view/village_view.h"

#include "engine/scope_exit.h"

namespace game {

engine::Task<bool> VillageView::Load(int number, Buildings shown) {
    std::optional<VillageArt> loaded = co_await LoadVillageArt(game, number);
    if (!loaded) co_return false;
    SetArt(std::move(*loaded), shown);
    co_return true;
}

void VillageView::SetArt(VillageArt loaded, const Buildings& shown) {
    art = std::move(loaded);
    villageBack.Set(art->villBack);
    villageObj.Resize(BuildingCount);
    for (int index = 0; const BuildingArt& building : art->buildings) {
        villageObj[index++].place.SetPosition(building.corner.x, building.corner.y);
    }
    // Comes last, as it needs both the new art and the resized list.
    SetBuildings(shown);
}

void VillageView::SetBuildings(const Buildings& shown) {
    for (int index = 0; const Building building : shown) SetBuilding(index++, building);
}

void VillageView::SetBuilding(int index, Building shown) {
    if (!art) return;
    BuildingItem& item = villageObj[index];
    item.state = Building::Clamped(shown.level, shown.damaged);
    // A count and not a flag, since builds may overlap: with two running, the first to end leaves
    // 1, and the picture waits for the second.
    if (item.clouds > 0) return;
    item.image.Set(art->buildings.at(static_cast<size_t>(index)).PictureOf(item.state));
    item.image.SetState(item.state.damaged ? "damaged" : "");
}

engine::Task<> VillageView::AnimateBuild(int index, Building shown) {
    if (!art) co_return;
    BuildingItem& item = villageObj[index];
    {
        ++item.clouds;
        const engine::ScopeExit clear([&item] { --item.clouds; });
        // Only records the state, because the cloud is already counted.
        SetBuilding(index, shown);
        item.cloudPop.Play();
        co_await engine::RealTime(1.2s);
    }
    // Draws the recorded state and not `shown`, as a hit or a refresh may have changed the
    // building during the wait.
    SetBuilding(index, item.state);
    co_await engine::RealTime(0.39s);
    item.starEffect.Play();
    co_await engine::RealTime(0.72s);
}

void VillageView::AnimateHit(int index, Building shown) {
    if (!art) return;
    SetBuilding(index, shown);
    villageObj[index].hitEffect.Play();
}

}  // namespace game
