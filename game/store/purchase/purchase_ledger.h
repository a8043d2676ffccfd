#pragma once

#include <functional>

#include "game/core/save/saved_record.h"
#include "game/store/purchase/order.h"

namespace game {

/// The purchases that are under way. It is part of the save record, so a purchase leaves it in the same write that
/// stores its goods.
struct PurchaseLedger {
    RECORD(PurchaseLedger,
        Field(int64_t, lastId),
        Field(std::vector<Purchase>, asked),  // of the channel, which may yet say that they were paid
        Field(std::vector<Purchase>, paid),  // and not granted, oldest first
        Field(std::vector<Json>, unreported),  // granted marathon packs that the server has yet to count
        Field(std::vector<std::string>, references),  // of the latest payments that were taken in
        Field(std::vector<Purchase>, showing))  // granted into what a restart empties, until the grant is shown

    void Ask(Purchase purchase);
    /// Removes and gives the latest request for the product.
    std::optional<Purchase> Withdraw(std::string_view productId);
    /// False when the payment was taken in before.
    bool Remember(const std::string& reference);
    /// A second payment joins its purchase while that still waits for one, and is else a purchase of its own. `order`
    /// is the payment's on the server.
    void Book(Purchase purchase, PaymentRoute route, const std::string& order = {});

    /// Books a payment that another save of the account declared to the server and that no save granted, unless this
    /// save took the payment in itself: before the first purchase that `later` names (one whose payment the server
    /// does not hold yet), its wheel still to turn; or, the second payment that a wheel asked for, with its first.
    /// False when the save knows it.
    bool TakeDeclared(Purchase purchase, PaymentRoute route, const std::function<bool(const Purchase&)>& later);
    /// Joins the second payment that a wheel asked for, which a run of this save whose file was lost made, to this
    /// save's own purchase that still waits for that wheel. False when no purchase here waits for it, or the save
    /// knows the payment.
    bool JoinOwn(const Purchase& purchase, PaymentRoute route);
    /// Books a purchase that another save of the account granted, as the server holds its grant: with its payments
    /// and its wheel's multiplier. False when the save knows its first payment.
    bool TakeGranted(Purchase purchase, const std::function<bool(const Purchase&)>& later);
    /// Takes out the purchase booked from another save's declaration that the grant granted there, as the grant made
    /// it: with its payments, which may include some that were booked on their own here, and its wheel's multiplier.
    /// Nothing when no purchase here was booked from the grant's first payment.
    std::optional<Purchase> TakeHandedGrant(const Purchase& grant);
    /// Lets a grant that the server holds stand for the purchase of this save that it granted, while that waits here:
    /// a run of this save whose file was lost granted it, perhaps after a second payment and the wheel. The payments
    /// that this save lacks, booked from the ledger as purchases of their own, join it. Gives the payments with credit
    /// that this save has not taken, or nothing when no purchase here is the grant's.
    std::optional<int64_t> TakeOwnGrant(const Purchase& grant);
};

/// The ledger, as the save's PendingPurchases field keeps it.
inline constexpr SavedRecord<PurchaseLedger> SavedPurchases{&MainSaveData::PendingPurchases};

}  // namespace game
