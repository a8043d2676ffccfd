#pragma once

#include "game/slot/manager.h"

namespace game {

/// Keeps paid goods with the account when another device takes it over: the device that loses it hands over what it
/// granted and could not save, and the device that plays it grants that once.
class PurchaseHandover : public Manager {
public:
    explicit PurchaseHandover(slotManager& hub) : Manager(hub, "PurchaseHandover") {}

    /// Keeps on the disk, and sends, what would be lost with this save. Call it before the save is given up.
    void HandOver();

    void OnStart() override { Start(Exchange()); }

private:
    engine::Task<> Exchange();
    engine::Task<> SendKept();
    engine::Task<> TakeHandedOver();
};

}  // namespace game
