#pragma once

#include <cstdint>
#include <string>

#include "engine/task.h"

namespace game {

/// What one player can give another. The numbers are the backend's.
enum class GiftType { Elixir, Coin, Xp, Charge, Item, Card };

/// Goods that were just bought, and that the buyer may pass on.
struct PurchaseGift {
    /// With "_X" and the multiplier after it, for a multiplied purchase.
    std::string giftProductId;
    GiftType giftType = GiftType::Elixir;
    /// Credit is counted in tomans.
    int64_t giftCount = 0;
};

namespace hooks {

/// Lets the buyer pick who gets a gift. Each task ends when its list is on the screen, or has failed to load. Whoever
/// sends the gift takes the goods back from the buyer and closes the gift box.
class PurchaseGifts {
public:
    virtual ~PurchaseGifts() = default;
    virtual engine::Task<> SetupFriendForGift(PurchaseGift gift) = 0;
    virtual engine::Task<> GetInfoMyPartyForGift(PurchaseGift gift) = 0;
};

}  // namespace hooks
}  // namespace game
