#pragma once

#include "game/social/teams/party_server.h"

namespace game {

/// Answers a team mate's request. The item is set aside first, and comes back unless its gift was sent.
class TeamDonations : public Manager {
public:
    explicit TeamDonations(slotManager& hub) : Manager(hub, "TeamDonations") {}

    /// `type` is Item or Card, and `number` says which.
    void Donate(PartyChatData request, GiftType type, int number);

private:
    engine::Task<> Give(PartyChatData request, GiftType type, int number);
    engine::Task<bool> Deliver(PartyChatData request, GiftType type, int number);
};

}  // namespace game
