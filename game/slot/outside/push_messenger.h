#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

/// The tag by which the push service groups players by what they have spent.
std::string BuyerTag(int buyCount, int64_t buyPrices);

/// Registers the device for push messages, hands it those that arrive, and sends them to other players, through the
/// outbox: each is delivered once.
class PushMessenger : public Manager {
public:
    explicit PushMessenger(slotManager& hub);

    /// Returns at once, and a refusal is only logged. `playerId` is the other's `GlobalData.pushPoleId`.
    void SendPushNotificationToTargetUser(std::string playerId, std::string message);
    /// A push that tells of a letter's step, such as a gift to a mate: it goes once for the step, in the letter's lane,
    /// so that a save that takes the step in from the account's ledger finds the push that went with it there too.
    void SendPushAfter(const std::string& lane, const std::string& step, std::string playerId, std::string message);

    void OnAwake() override;
    void OnDestroy() override;

private:
    void SetExternalId();
    engine::Task<> Listen();
    void SendPushToOtherPerson(std::string playerId, std::string message, std::string lane = {}, Json note = {});

    std::shared_ptr<void> subscription;
    Outbox::Subscription answers;
};

}  // namespace game
