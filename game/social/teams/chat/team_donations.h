#pragma once

#include "game/slot/manager.h"
#include "game/social/teams/gifts/gift_errand.h"
#include "game/social/teams/team_records.h"

namespace game {

/// Answers a team mate's request. The item is set aside first, and comes back if the server refuses.
class TeamDonations : public Manager {
public:
    explicit TeamDonations(slotManager& hub) : Manager(hub, "TeamDonations") {}

    /// `type` is Item or Card, and `number` says which.
    void Donate(const PartyChatData& request, GiftType type, int number);
    void Sent(const GiftErrand& errand, bool agreed);
};

}  // namespace game
