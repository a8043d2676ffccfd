#pragma once

#include "game/slot/manager.h"
#include "game/social/teams/gifts/gift_errand.h"

namespace game {

/// Sees that goods end up with exactly one player. An errand is stored, and repeated until the server says yes or no,
/// also after a restart.
class GiftCourier : public Manager {
public:
    explicit GiftCourier(slotManager& hub) : Manager(hub, "GiftCourier") {}

    /// Goods that go out have been taken from the player already, and come back on a no. Those that come in are paid
    /// on a yes.
    void Dispatch(GiftErrand errand);
    /// Goes on with what an earlier run left unanswered.
    void Resume();

private:
    engine::Task<> RunWatched(GiftErrand errand);
    engine::Task<> KeepTrying(GiftErrand errand);
    /// Gives whether the errand is over.
    engine::Task<bool> Try(GiftErrand errand);
    engine::Task<bool> Ask(GiftErrand errand);
    void Settle(const GiftErrand& errand, bool agreed);

    std::vector<GiftErrand> Pending() const;
    void Store(const std::vector<GiftErrand>& pending);

    int dispatched = 0;
};

}  // namespace game
