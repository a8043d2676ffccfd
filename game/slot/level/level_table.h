#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

/// What a player level brings, and what the rise from it to the next one costs and gives.
struct PlayerLevel {
    int64_t elixirRequired = 0;
    int64_t stars = 0;
    int friendCap = 0;
    /// The multiplier of the hearts that friends send.
    int heartType = 0;
};

/// One line "elixir-stars-friends-hearts" for each level from 0. Throws when there is none, or one is short.
std::vector<PlayerLevel> ReadLevelTable(std::string_view text);

/// The elixir that a rise takes while a festival lowers it by `percent`.
int64_t DiscountedNeed(int64_t elixirRequired, int percent);

}  // namespace game
