#pragma once

#include "game/slot/manager.h"

namespace game {

/// A configured sum of money as the player's market shows and pays it: unchanged in Persian, and else in dollars.
/// Without a rate it is worth nothing.
inline int64_t SetupPriceLocalize(const Manager& owner, int64_t value) {
    constexpr float RoundingBias = 0.52F;
    if (owner.Localize().IsPersian()) return value;
    const int offerPriceFactor = owner.Prefs().GetInt("pOfferPriceFactor");
    if (offerPriceFactor <= 0) return 0;
    return Truncate(static_cast<float>(value) / static_cast<float>(offerPriceFactor) + RoundingBias);
}

}  // namespace game
