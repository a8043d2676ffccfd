#pragma once

#include <array>
#include <string_view>

// The state of a village's five buildings, free of scenes and screens.
namespace game {

struct MainSaveData;

inline constexpr int BuildingCount = 5;
inline constexpr int TopLevel = 4;
inline constexpr int FullTotalLevel = BuildingCount * TopLevel;

/// One building. What was never built, at level 0, is never damaged.
struct Building {
    int level = 0;
    bool damaged = false;

    /// Brings any two numbers, such as another player's, into range.
    static Building Clamped(int level, int damageFlag);
    bool Finished() const { return level == TopLevel && !damaged; }
    /// A hit damages a building, or takes a level off a damaged one, but never the last.
    bool CanBeHit() const { return level > 1 || (level == 1 && !damaged); }
    Building AfterHit() const { return {damaged && level > 1 ? level - 1 : level, level > 0}; }
    bool operator==(const Building&) const = default;
};

using Buildings = std::array<Building, BuildingCount>;

/// The player's own buildings.
Buildings BuildingsOf(const MainSaveData& save);
/// Writes the levels, the damage flags and the total level.
void StoreBuildings(MainSaveData& save, const Buildings& buildings);
/// From two "-"-separated lists. What is missing or no number counts as 0.
Buildings ParseBuildings(std::string_view levels, std::string_view damageFlags);
Buildings FinishedBuildings();

int TotalLevelProcess(const Buildings& buildings);
int DamagedCount(const Buildings& buildings);

}  // namespace game
