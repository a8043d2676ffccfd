#pragma once

#include "game/store/purchase/order.h"

namespace game {

/// A grant that may not be on the server yet.
struct GrantedPurchase {
    RECORD(GrantedPurchase,
        Field(Purchase, purchase),
        Field(int64_t, upload))  // the number of the last upload sent before the grant, which does not carry it
};

/// Purchases that another device handed over, granted here and not yet settled on the server.
struct AdoptedBatch {
    RECORD(AdoptedBatch,
        Field(std::string, batch),
        Field(int64_t, upload))  // as for a grant
};

/// The purchases that are under way. It is part of the save record, so a purchase leaves it in the same write that
/// stores its goods.
struct PurchaseLedger {
    RECORD(PurchaseLedger,
        Field(int64_t, lastId),
        Field(std::vector<Purchase>, asked),  // of the channel, which may yet say that they were paid
        Field(std::vector<Purchase>, paid),  // and not granted, oldest first
        Field(std::vector<Json>, unreported),  // granted marathon packs that the server has yet to count
        Field(std::vector<std::string>, references),  // of the latest payments that were taken in
        Field(std::vector<GrantedPurchase>, unsaved),  // granted here, and perhaps in no save that the server keeps
        Field(std::vector<AdoptedBatch>, adopted),
        Field(std::vector<Purchase>, showing))  // granted into what a restart empties, until the
                                                                      // grant is shown

    void Ask(Purchase purchase);
    /// Removes and gives the latest request for the product.
    std::optional<Purchase> Withdraw(std::string_view productId);
    /// False when the payment was taken in before.
    bool Remember(const std::string& reference);
    /// A second payment joins its purchase while that still waits for one, and is else a purchase of its own.
    void Book(Purchase purchase, PaymentRoute route);

    /// Notes a grant, and forgets those that an upload numbered `stored` has carried to the server.
    void Granted(Purchase purchase, int64_t lastUpload, int64_t stored);
    /// What would be lost with this save, were it never uploaded again: the paid purchases and the grants that no
    /// stored upload has carried. Those handed over from elsewhere are left out, as their batch is still on the server.
    std::vector<Purchase> Unsaved(int64_t stored) const;
    /// Takes in the purchases of a batch that another device handed over, but for payments that it knows. False when
    /// the batch was taken in before.
    bool Adopt(const std::string& batch, std::vector<Purchase> purchases, int64_t lastUpload);
    /// Whether the batch was taken in before.
    bool Took(const std::string& batch) const;
    /// The batches among those offered that a save which the server keeps has taken in, so that none is needed again.
    std::vector<std::string> Settleable(const std::vector<std::string>& offered, int64_t stored) const;
    void Settled(const std::string& batch);
};

}  // namespace game
