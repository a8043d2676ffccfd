#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/chest_type.h"
#include "game/core/record.h"

namespace game {

/// All that a player can be given. Features that number their rewards differently map their own kinds to these.
/// Pending purchases are saved with these numbers, so a new kind goes at the end.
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
    RECORD(Reward,
        Field(RewardKind, kind),
        Field(int64_t, amount),
        Field(int, variant))  // which chest (a ChestType), or which card of the album

    static constexpr Reward Chest(ChestType type, int64_t count = 1) {
        return {RewardKind::Chest, count, static_cast<int>(type)};
    }
};

std::string PictureOf(RewardKind kind);
std::string PictureOf(ChestType chest);
std::string PictureOf(const Reward& reward);

/// The text tag of the word for a kind of reward, as the video and the wallet write it under an amount. Kinds
/// beyond the first four share one word.
std::string_view WordTagOf(RewardKind kind);

}  // namespace game
