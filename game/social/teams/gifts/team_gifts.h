#pragma once

#include "game/social/teams/party_server.h"

namespace game {

/// Passes a pack that was just bought on to a team mate.
class TeamGifts : public Manager, public hooks::PurchaseGifts {
public:
    explicit TeamGifts(slotManager& hub) : Manager(hub, "TeamGifts") {}

    engine::Task<> SetupFriendForGift(PurchaseGift gift) override;
    engine::Task<> GetInfoMyPartyForGift(PurchaseGift gift) override;
    void Sent(const GiftErrand& errand, bool agreed);
    /// Tells the receiver's device that the player has sent them `what`.
    /// Tells the mate of the errand's gift, once for the errand.
    void NotifyReceiver(const GiftErrand& errand, std::string_view what, std::string_view endingTag);
    /// Takes a gift's goods from the player, as a send does: no more than the player holds.
    void TakeBack(const PurchaseGift& gift);
    int64_t Balance(GiftType type) const;

private:
    void PartyGiftSend(PurchaseGift gift, PartyMemberData receiver);
};

}  // namespace game
