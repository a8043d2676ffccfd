#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/task.h"
#include "game/village/buildings.h"

namespace game {

class Game;

/// A point of the page.
struct Spot {
    float x = 0;
    float y = 0;
};

/// How one building looks, and where it stands.
struct BuildingArt {
    std::string name;
    /// The top left corner of its pictures.
    Spot corner;
    /// Where an attack aims.
    Spot cross;
    /// By level. Level 0 is the empty plot.
    std::array<std::string, TopLevel + 1> intact;
    std::array<std::string, TopLevel + 1> damaged;

    const std::string& PictureOf(Building building) const {
        return (building.damaged ? damaged : intact).at(static_cast<size_t>(building.level));
    }
};

/// The content of a village's bundle, with names in the display language and pictures ready for a widget.
struct VillageArt {
    int number = 0;
    std::string name;
    std::string villBack;
    std::string slotMachin;
    std::string icon;
    std::array<BuildingArt, BuildingCount> buildings;
};

/// Fetches the bundle if need be. None when there is no such village, or it cannot be had or read now. Never throws.
engine::Task<std::optional<VillageArt>> LoadVillageArt(Game& game, int number);

}  // namespace game
