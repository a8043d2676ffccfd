#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

/// Keeps paid goods, and the prizes and gifts that the server granted, with the account when another device takes it
/// over: the device that loses it hands over what it granted and could not save, and the device that plays it grants
/// that once.
class PurchaseHandover : public Manager {
public:
    explicit PurchaseHandover(slotManager& hub);

    /// Sends what would be lost with this save, by a record that outlasts it. Call it once the save is given up.
    void HandOver();

    void OnStart() override { Start(Exchange()); }

private:
    engine::Task<> Exchange();
    /// Posts a batch that an earlier version kept in a file of its own.
    void SendKept();
    engine::Task<> TakeHandedOver();
    /// Lets the batch go, unless its letter waits already.
    void Settle(const std::string& batch);

    Outbox::Subscription handedOver;
    Outbox::Subscription settled;
};

}  // namespace game
