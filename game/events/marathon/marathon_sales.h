#pragma once

#include "game/events/marathon/marathon_manager.h"

namespace game {

struct Purchase;

/// Sells the marathon's packs, and brings each to the server exactly once. Until the server has answered, a pack waits
/// in the ledger of the save record, beside the tokens that it gave.
class MarathonSales : public Manager {
public:
    explicit MarathonSales(slotManager& hub);

    /// `pack` counts from 0.
    void Buy(int pack);
    /// Records a pack that was paid outside the store. Its tokens are the caller's to give.
    void OnPurchaseSuccess(std::string productId, double price, int pack);
    /// The minutes that a pack adds, with the player's time bonus.
    int MinutesOf(int pack) const;

    void OnStart() override { SendPending(); }

private:
    void Deliver(const Purchase& purchase);
    void Record(MarathonPurchase row, std::string productId, double price);
    MarathonPurchase Promise(int pack);
    std::vector<MarathonPurchase> Pending() const;
    void SetPending(const std::vector<MarathonPurchase>& pending);
    void SendPending();
    engine::Task<> Send();
    void Counted(std::optional<int> minutes);

    MarathonManager& marathon;
    /// Tells apart the references of one instant.
    int promised = 0;
    engine::TaskHandle sending;
};

}  // namespace game
