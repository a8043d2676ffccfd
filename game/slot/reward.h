#pragma once

#include <cstdint>
#include <string>

#include "game/core/chest_type.h"

namespace game {

/// All that a player can be given. Features that number their rewards differently map their own kinds to these.
enum class RewardKind {
    Coin,
    Elixir,
    Food,
    Xp,
    Token,
    Charge,
    Chest,
    Card,
    Wood,
    Brick,
    Plaster,
    Cement,
    Soil,
    Stone,
    Tile,
    Ruby
};

struct Reward {
    RewardKind kind = RewardKind::Coin;
    int64_t amount = 0;
    /// Which chest (a ChestType), or which card of the album.
    int variant = 0;

    static constexpr Reward Chest(ChestType type, int64_t count = 1) {
        return {RewardKind::Chest, count, static_cast<int>(type)};
    }
    bool operator==(const Reward&) const = default;
};

std::string PictureOf(RewardKind kind);
std::string PictureOf(ChestType chest);
std::string PictureOf(const Reward& reward);

}  // namespace game
