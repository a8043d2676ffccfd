/*
 * Reads and writes the save's material counts by number, and ranks the materials by how few are
 * left.
 */
#include "game/slot/materials.h"

#include <algorithm>
#include <numeric>

#include "game/core/save/main_save_data.h"

namespace game {
namespace {

// The position is the material's number, so wood must stay first and tile last.
constexpr std::array stocks{&MainSaveData::countWood,   &MainSaveData::countBrick, &MainSaveData::countPlaster,
                            &MainSaveData::countCement, &MainSaveData::countSoil,  &MainSaveData::countStone,
                            &MainSaveData::countTile};

}  // namespace

int& MaterialStock(MainSaveData& save, int number) {
    return save.*stocks.at(static_cast<size_t>(number));
}

int MaterialStock(const MainSaveData& save, int number) {
    return save.*stocks.at(static_cast<size_t>(number));
}

std::array<int, MaterialCount> MaterialsByScarcity(const MainSaveData& save) {
    std::array<int, MaterialCount> order{};
    // Filled backwards as 6 to 0; the stable sort keeps that order among equal stocks.
    std::iota(order.rbegin(), order.rend(), 0);
    std::ranges::stable_sort(order, {}, [&save](int number) { return MaterialStock(save, number); });
    return order;
}

}  // namespace game
