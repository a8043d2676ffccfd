#pragma once

#include "game/core/config/store_config.h"
#include "game/slot/manager.h"
#include "game/store/catalogue/store_rules.h"

namespace game {

/// A configured sum of money as the player's market shows and pays it: unchanged in Persian, and else in dollars.
/// Without a rate it is worth nothing.
inline int64_t SetupPriceLocalize(const Manager& owner, int64_t value) {
    if (owner.Localize().IsPersian()) return value;
    return Truncate(CreditInDollars(Saturate<int>(value), ShopConfig::Read(owner.Prefs()).offerPriceFactor));
}

}  // namespace game
