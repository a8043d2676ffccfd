#pragma once

#include "engine/ports/billing.h"
#include "game/core/backend/outbox.h"
#include "game/slot/rewards.h"
#include "game/store/purchase/purchase_ledger.h"

namespace game {

/// The wheel that may multiply a pack between its payment and its grant. Without one, packs are granted at once.
class PurchaseMultiplier {
public:
    virtual ~PurchaseMultiplier() = default;
    /// Ends when the goods are to be granted. Meanwhile it uses the flow's PayAgain, PaidTwice and SetMultiplier.
    /// It is called again after a restart unless the multiplier was set, perhaps with both payments made.
    virtual engine::Task<> Offer(Purchase purchase) = 0;
};

/// Takes an order through its payment to its grant. Each step is on the disk before the next one begins, and the
/// channel holds a payment until then, so goods arrive exactly once wherever the game dies.
class PurchaseFlow : public Manager {
public:
    explicit PurchaseFlow(slotManager& hub);

    /// Sellers call StoreManager::PurchaseProduct.
    void Begin(Order order);
    /// Whether a payment is being confirmed or made.
    bool Paying() const { return paying.Running() || chargePurchaseAcceptPanel.Shown(); }

    PurchaseLedger Ledger() const;

    // For the multiplier, about the purchase that it was offered.
    void PayAgain();
    bool PaidTwice() const;
    /// Call it as soon as the slot is drawn, before the wheel turns.
    void SetMultiplier(int multipleNumber);

    /// For a seller whose goods live only as long as this run, such as a side league's open game. Called during the
    /// grant, it keeps the purchase in the ledger until Shown; a restart gives its price back as credit.
    void Showing(const Purchase& purchase);
    /// The grant has been shown, and its goods are the player's to use.
    void Shown(int64_t purchaseId);
    /// The goods were lost before the player could use them: the price comes back as credit.
    void Refund(int64_t purchaseId);

    void OnStart() override;
    void OnDestroy() override { runtime.ports.billing->onLatePayment = nullptr; }

private:
    /// How far the oldest paid purchase is, as the save record numbers it.
    enum class Stage { None, WheelOpen, GrantPending, SecondPaymentAsked };

    /// Writes the local file too, and tells whether the file now holds the ledger.
    bool Commit(const PurchaseLedger& ledger);

    void ChooseRoute(Purchase purchase);
    void ChargePurchaseProduct();
    engine::Task<> CashPurchaseProduct(Purchase purchase);
    void TakeIn(const engine::Billing::Receipt& receipt);
    /// Posts the payment's declaration, in the write that books it: a channel's by its order, one with credit by the
    /// id drawn for it; or a grant's, whose `effect` hands its goods over in that write.
    void Declare(const Purchase& purchase, const std::string& channel, const std::string& order,
                 const std::function<void()>& effect = {});
    /// Whether the payment's declaration waits to reach the server, which the channel's hold outlasts.
    bool Declaring(const std::string& reference) const;
    /// Whether the purchase was paid through the channel by this save and the server does not hold it yet.
    bool AwaitsDeclaration(const Purchase& purchase) const;
    /// The grant of the purchase that paid with this order, as another save made it, if the ledger brought it.
    std::optional<Purchase> GrantOf(const std::string& order) const;
    /// Takes the credit of a purchase that another save declared, as that save took it.
    bool TakeHandedCredit(const Purchase& purchase, bool granted);
    /// The server holds a payment's declaration: this save's, whose payment the channel may now let go, or another
    /// save's, which this one books unless it took the payment in itself.
    void Declared(const Outbox::Letter& letter, const Outbox::Answer& answer);
    /// The server holds a grant that another save made: the payment booked from its declaration is granted now, as
    /// it was granted there.
    void TakeGrant(const Purchase& grant);
    /// The server holds a grant that another run of this save made, whose file was lost: it stands for the purchase
    /// of this save that still waits for it, with the payments and the multiplier that the server holds.
    void TakeOwnGrant(const Purchase& grant);
    /// Until the account's ledger has been read in this run, and what it brought of the payments taken in.
    engine::Task<> ReadLedger();
    Purchase Unasked(const std::string& productId) const;
    engine::Task<> CollectHeld();
    engine::Task<> CheckErrorPurchase();
    void RefundCutOff();
    engine::Task<> GrantPaid();
    engine::Task<> Multiply(Purchase purchase);

    Outbox::Subscription declarations;
    bool recovered = false;
    /// What the last run was showing has been refunded: the ledger's payments may be booked.
    bool refunded = false;
    /// The last id of a purchase that the save's file held as the run began: such a purchase waits for the ledger
    /// before it is granted, since a run whose file was lost may have granted it.
    int64_t keptId = 0;
    bool ledgerRead = false;
    /// Whether the last run ended while the wheel asked for a second payment.
    bool secondAsked = false;
    Purchase confirming;
    engine::TaskHandle paying;
    engine::TaskHandle granting;

    ui::Dialog chargePurchaseAcceptPanel{*this, "chargePurchaseAcceptPanel", "store/PayWithCredit"};
    ui::Label productText{chargePurchaseAcceptPanel, "productText"};
    ui::List<RewardView> goods{chargePurchaseAcceptPanel, "goods"};
    ui::Label priceText{chargePurchaseAcceptPanel, "priceText"};
    ui::Label creditText{chargePurchaseAcceptPanel, "creditText"};
    ui::Button creditButton{chargePurchaseAcceptPanel, "creditButton", [this] { ChargePurchaseProduct(); }};
    ui::Button cashButton{chargePurchaseAcceptPanel, "cashButton"};
};

}  // namespace game
