#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"
#include "game/store/purchase/order.h"

namespace game {

struct PurchaseData;

/// Books granted purchases: the backend's row, the save's counters, the analytics, the meter and the task ladder.
class PurchaseRecord : public Manager {
public:
    explicit PurchaseRecord(slotManager& hub);

    /// Each payment is booked by its own route.
    void Record(const Purchase& purchase);

    // These two also serve purchases that an administrator enters.
    void SetPurchaseBucket(std::string productId, double price, PaymentRoute route, int multipleType,
                           int optionalType = 0, std::optional<std::string> payment = std::nullopt);
    /// Credits the meter and the task ladder with a purchase through the channel.
    void CallWalletCaller(int64_t price);

private:
    void RecordHandedOver(const Purchase& purchase);
    void NewBuyEvent(const Purchase& purchase, double price, int payments);
    void ReportRevenue(std::string_view itemType, const std::string& productId, double price, bool second);
    void NoteLastPurchase(const std::string& productId);
    Json OtherData(int optionalType) const;
    /// The row of the backend's list of purchases.
    void Report(std::string productId, double price, PaymentRoute route, int multipleType, int optionalType,
                std::optional<std::string> payment);
    /// The row leaves through the outbox, in the save write of the grant that it records, and is stored once.
    void Send(const PurchaseData& row);

    Outbox::Subscription answers;
};

}  // namespace game
