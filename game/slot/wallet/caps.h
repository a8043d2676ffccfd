#pragma once

#include <initializer_list>

namespace game {

/// How many shields and how much elixir a village holds.
struct Caps {
    int shieldMax;
    int elixirMax;
    /// The hourly step of the refill.
    int elixirOffset;
    /// How often each cap has risen since the first village.
    int shieldRises;
    int elixirRises;
};

constexpr Caps CapsOf(int village) {
    int shieldRises = 0;
    int elixirRises = 0;
    for (const int from : {20, 40}) shieldRises += village >= from;
    for (const int from : {25, 50, 70, 100, 125}) elixirRises += village >= from;
    return {3 + shieldRises, 50 + 10 * elixirRises, 5 + elixirRises, shieldRises, elixirRises};
}

}  // namespace game
