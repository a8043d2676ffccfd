#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The twelve medals, free of scenes and screens.
namespace game {

struct GlobalData;
struct MainSaveData;

inline constexpr size_t MedalCount = 12;

/// The lifetime counter behind each medal.
using MedalValues = std::array<int64_t, MedalCount>;

MedalValues MedalValuesOf(const GlobalData& published);
/// As published, except that the player's own team medal counts rubies alone.
MedalValues MedalValuesOf(const MainSaveData& save);

struct MedalData {
    std::vector<int> checkPointList;
    std::string medalTitle;
    std::string medalDescription;
};

/// Both texts have a line for each medal. The list ends with the shorter of them.
std::vector<MedalData> ParseMedals(std::string_view thresholds, std::string_view wordings);

struct MedalLevel {
    int level = 0;
    /// The threshold of the next level; none for a finished medal.
    std::optional<int> next;
    bool operator==(const MedalLevel&) const = default;
};

MedalLevel LevelOfMedal(std::span<const int> checkPoints, int64_t value);

}  // namespace game
