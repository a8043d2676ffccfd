#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "game/village/buildings.h"

// What building costs. Every product is single precision and is cut towards zero.
namespace game {

/// A price beyond 64 bits. No balance reaches it, and no discount lowers it.
inline constexpr int64_t Unaffordable = std::numeric_limits<int64_t>::max();

/// The remote settings from which all prices follow.
struct PriceSettings {
    /// The first price of the first village, in thousands.
    int buildBase = 54;
    /// 1, and then the factors from level to level, which also step from building to building.
    std::vector<float> bFactor{1, 1.1F, 1.2F, 1.3F, 1.99F};
    /// The first and the last village of the middle band of growth.
    std::vector<int> bCapList{10, 134};
    /// The growth from village to village in each band.
    std::vector<float> vFactor{1.5F, 1.09F, 1.25F};

    /// A list that is too short, or holds anything but positive numbers, keeps its default.
    static PriceSettings Read(int base, std::string_view builds, std::string_view caps, std::string_view villages);
};

/// The prices of one village, in thousands of coins.
struct BuildPrice {
    /// By building, and by the level that it is raised from.
    std::array<std::array<int64_t, TopLevel>, BuildingCount> price{};
    int64_t sumPrice = 0;

    /// The coins for a building's next step: half of its last level to repair it, else its next level. 0 at the top.
    int64_t NextStep(int index, Building building, int discountPercent = 0) const;
    /// The coins for the whole village.
    int64_t Total(int discountPercent) const;
};

/// The prices of the villages from 0 to `lastVillageNumber`.
std::vector<BuildPrice> PriceProcess(const PriceSettings& settings, int lastVillageNumber);

}  // namespace game
