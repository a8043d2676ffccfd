#pragma once

#include <algorithm>
#include <array>

namespace game {

/// A symbol of the reels. Its value is also the index of its weight in the draw.
enum class ItmType { Coin, CoinPack, Shield, Elixir, Attack, Raid, Event };

/// The result line: what the three reels show, from the left.
struct SlotResult {
    std::array<ItmType, 3> symbols;

    static constexpr SlotResult Triple(ItmType kind) { return {{kind, kind, kind}}; }
    constexpr int Count(ItmType kind) const {
        return static_cast<int>(std::count(symbols.begin(), symbols.end(), kind));
    }
    constexpr bool IsTriple(ItmType kind) const { return Count(kind) == 3; }
    bool operator==(const SlotResult&) const = default;
};

}  // namespace game
