/*
 * Converts between the typed buildings that the game works with and the two parallel lists, of
 * levels and of damage flags, that stand for them in the save and in text. Reading passes through
 * Zip() and Building::Clamped(), which put wrong lengths and numbers into range. Writing goes
 * through StoreBuildings(), which keeps the saved total in step with the levels.
 */
#include "game/village/buildings.h"

#include <algorithm>

#include "game/core/mire_utility.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"

namespace game {
namespace {

Buildings Zip(const std::vector<int>& levels, const std::vector<int>& flags) {
    Buildings buildings;
    // Surplus entries are dropped and missing ones count as 0: levels 2, 4 with the single flag 1
    // give a damaged 2, a whole 4 and three unbuilt.
    for (size_t i = 0; i < std::min(buildings.size(), levels.size()); ++i) {
        buildings[i] = Building::Clamped(levels[i], i < flags.size() ? flags[i] : 0);
    }
    return buildings;
}

/// An empty piece keeps its place, so that the buildings after it do not shift.
std::vector<int> Numbers(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(list, "-")) numbers.push_back(MireUtility::StrToInt(piece));
    return numbers;
}

}  // namespace

Building Building::Clamped(int level, int damageFlag) {
    // Level 7 with a flag becomes a damaged 4, level -1 with a flag an undamaged 0.
    return {std::clamp(level, 0, TopLevel), level > 0 && damageFlag != 0};
}

Buildings BuildingsOf(const MainSaveData& save) {
    return Zip(save.buildsLevelList, save.buildsRepairList);
}

void StoreBuildings(MainSaveData& save, const Buildings& buildings) {
    save.buildsLevelList.clear();
    save.buildsRepairList.clear();
    for (const Building& building : buildings) {
        save.buildsLevelList.push_back(building.level);
        save.buildsRepairList.push_back(building.damaged ? 1 : 0);
    }
    save.TotalLevel = TotalLevelProcess(buildings);
}

Buildings ParseBuildings(std::string_view levels, std::string_view damageFlags) {
    return Zip(Numbers(levels), Numbers(damageFlags));
}

Buildings FinishedBuildings() {
    Buildings buildings;
    buildings.fill({TopLevel, false});
    return buildings;
}

int TotalLevelProcess(const Buildings& buildings) {
    int total = 0;
    // Damage takes nothing off, so a full total does not prove a finished village.
    for (const Building& building : buildings) total += building.level;
    return total;
}

int DamagedCount(const Buildings& buildings) {
    return static_cast<int>(std::ranges::count(buildings, true, &Building::damaged));
}

}  // namespace game
