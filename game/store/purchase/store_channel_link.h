#pragma once

#include "engine/ports/billing.h"
#include "game/slot/manager.h"
#include "game/store/purchase/order.h"

namespace game {

/// The store channel of this device: what differs between the four, and what each tells the analytics.
class StoreChannelLink : public Manager {
public:
    using Channel = engine::Billing::Channel;

    explicit StoreChannelLink(slotManager& hub) : Manager(hub, "StoreChannelLink") {}

    engine::Task<> Connect();
    bool Connected() const { return connected; }
    engine::Task<engine::Billing::Result> Pay(Purchase purchase);

    Channel Current() const;
    /// As the purchase records spell it; empty for none.
    std::string Name() const;
    /// What the channel charges for a product of this price.
    double Charged(double price) const;

    void OnQuit() override { runtime.ports.billing->Disconnect(); }

private:
    void ReportStart();
    /// Why the channel cannot be asked; empty when it can.
    std::string Obstacle(const std::string& productId);
    void ReportFailure(const std::string& productId, const engine::Billing::Result& result);

    bool connected = false;
    std::vector<engine::Billing::Listing> listings;
};

}  // namespace game
