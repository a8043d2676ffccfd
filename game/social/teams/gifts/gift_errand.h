#pragma once

#include "game/hooks/purchase_gifts.h"
#include "game/slot/reward.h"

namespace game {

/// A move of goods between the player and a team mate, with all that is needed to ask for it again.
struct GiftErrand {
    /// Errands are stored with these numbers.
    enum class Kind { SendPurchase, Donate, Take, TakeBack };

    RECORD(GiftErrand,
        Field(Kind, kind),
        Field(std::string, key),  // by which the server knows a repeat
        Field(int64_t, id),       // of the request that is answered, or of the gift that is taken
        Field(Reward, goods),     // credit is counted in tomans
        Field(std::string, mateId),
        Field(std::string, mateName),
        Field(GiftType, type),
        Field(std::string, otherData))

    bool Outgoing() const { return kind == Kind::SendPurchase || kind == Kind::Donate; }
};

}  // namespace game
