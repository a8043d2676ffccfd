#pragma once

#include <array>

#include "game/slot/reward.h"

namespace game {

struct MainSaveData;

/// The team mine's building materials are numbered from 0, wood, to 6, tile.
inline constexpr int MaterialCount = 7;

constexpr bool IsMaterial(int number) {
    return number >= 0 && number < MaterialCount;
}

constexpr RewardKind MaterialKind(int number) {
    return static_cast<RewardKind>(static_cast<int>(RewardKind::Wood) + number);
}

/// The save's count of a material. Throws for any other number.
int& MaterialStock(MainSaveData& save, int number);
int MaterialStock(const MainSaveData& save, int number);

/// The materials' numbers from the smallest stock to the largest; among equals the higher number comes first.
std::array<int, MaterialCount> MaterialsByScarcity(const MainSaveData& save);

}  // namespace game
