#pragma once

#include "game/core/backend/outbox.h"
#include "game/events/marathon/marathon_manager.h"

namespace game {

struct Purchase;
struct StoreReceipt;

/// Sells the marathon's packs, and brings each to the server exactly once. A pack's count is a letter of the outbox,
/// written with the tokens that it gave, and its minutes are taken in with its first answer.
class MarathonSales : public Manager {
public:
    explicit MarathonSales(slotManager& hub);

    /// `pack` counts from 0.
    void Buy(int pack);
    /// Records a pack that was paid outside the store. Its tokens are the caller's to give.
    void OnPurchaseSuccess(std::string productId, double price, int pack);
    /// The minutes that a pack adds, with the player's time bonus.
    int MinutesOf(int pack) const;

    void OnStart() override { Start(ReadCounts()); }

private:
    void Deliver(const Purchase& purchase);
    void Record(MarathonPurchase row, std::string productId, double price, const StoreReceipt& receipt);
    void Send(const MarathonPurchase& row, const std::optional<StoreReceipt>& receipt);
    MarathonPurchase Promise(int pack);
    engine::Task<> ReadCounts();
    void Counted(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// The minutes that a pack added show a little after they have been counted in.
    engine::Task<> ShowMinutes(int minutes);

    MarathonManager& marathon;
    /// Tells apart the references of one instant.
    int promised = 0;
    Outbox::Subscription counts;
};

}  // namespace game
