#pragma once

#include "game/village/view/village_art.h"

namespace game {

/// One stretch of the map, with sixteen villages on it.
struct MapIconPack {
    static constexpr int villageCount = 16;

    struct Stop {
        std::string mapSprite;
        std::string lockedSprite;
        /// Empty for a village that is not out yet.
        std::string name;
        /// The icon's top left corner, from that of the pack.
        Spot corner;
    };

    /// Pictures of sea and way, the lowest first.
    std::vector<std::string> strips;
    float stripHeight = 0;
    std::string way;
    std::array<Stop, villageCount> stops;

    const Stop& StopOf(int village) const { return stops.at(static_cast<size_t>(village % villageCount)); }
};

/// Fetches the bundle if need be. None when there is no such pack, or it cannot be had or read now. Never throws.
engine::Task<std::optional<MapIconPack>> LoadMapIconPack(Game& game, int index);

}  // namespace game
