#include "game/store/purchase/purchase_flow.h"

#include "game/core/backend/backend_client.h"
#include "game/core/save/save_data_manager.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/server_clock.h"
#include "game/startup/accounts/device_lock.h"
#include "game/store/purchase/purchase_grants.h"
#include "game/store/purchase/store_channel_link.h"
#include "game/store/store_manager.h"
#include "game/store/wallets/charge_manager.h"

namespace game {

using Outcome = engine::Billing::Outcome;

namespace {

constexpr auto PaymentLetter = "payment";
/// The channel under which a payment with credit is declared, by the id drawn as it is booked.
constexpr auto CreditChannel = "credit";
/// The channel under which a grant is declared, by its purchase's first order, with the wheel's multiplier: a save that
/// lacks the purchase grants it as it was granted.
constexpr auto GrantChannel = "grant";
/// The longest that the store waits, as a run begins, for the payments that the ledger brought to be booked.
constexpr auto LedgerBooking = std::chrono::seconds(5);

/// How many of a handed-over purchase's payments the other save made: the first ones. The rest this save made itself,
/// for the wheel.
ptrdiff_t HandedPayments(const Purchase& purchase) {
    const size_t all = purchase.payments.size();
    const size_t handed = purchase.handedPayments > 0 ? static_cast<size_t>(purchase.handedPayments) : all;
    return static_cast<ptrdiff_t>(std::min(all, handed));
}

}  // namespace

PurchaseFlow::PurchaseFlow(slotManager& hub)
    : Manager(hub, "PurchaseFlow"),
      declarations(hub.game.Outbox().Read(
          PaymentLetter,
          [this](const Outbox::Letter& letter, const Outbox::Answer& answer) { Declared(letter, answer); }, {},
          // What the ledger brings is granted once what the last run was showing has been refunded, and the clock and
          // the channel are known; what comes after it in the account's order waits. It is booked before the channel
          // hands back what it holds, so that a payment that the server holds declared keeps what it was asked for,
          // its wheel too, and the channel's receipt of it is known by its reference.
          [this] { return refunded || recovered; })) {
    cashButton.onClick = [this] {
        chargePurchaseAcceptPanel.Hide();
        paying = Start(CashPurchaseProduct(confirming));
    };
}

void PurchaseFlow::OnStart() {
    keptId = Ledger().lastId;
    runtime.ports.billing->onLatePayment = [this] { Start(CollectHeld()); };
    Start(CheckErrorPurchase());
}

void PurchaseFlow::Begin(Order order) {
    const auto& store = Get<StoreManager>();
    const std::string productId = store.At(order.index).productId;
    const double price = store.Price(order.index);
    Log(" call purchase for : {} , pIndex : {}", productId, order.index);
    Analytics().DesignEvent("PurchaseCall");
    if (price <= 0 || (order.goods.empty() && order.seller.empty())) return MessageSet(Text("storeNotForSale"));
    ChooseRoute({.order = std::move(order), .productId = productId, .price = price});
}

void PurchaseFlow::PayAgain() {
    if (Paying() || PaidTwice()) return;
    Save().MultiplePurchaseState = static_cast<int>(Stage::SecondPaymentAsked);
    ChooseRoute(Ledger().paid.at(0));
}

bool PurchaseFlow::PaidTwice() const {
    const PurchaseLedger ledger = Ledger();
    return !ledger.paid.empty() && ledger.paid.front().payments.size() > 1;
}

void PurchaseFlow::SetMultiplier(int multipleNumber) {
    PurchaseLedger ledger = Ledger();
    Purchase& purchase = ledger.paid.at(0);
    // Two payments never buy less than two packs, whatever a slot says.
    purchase.multipleNumber = purchase.payments.size() > 1 ? std::max(multipleNumber, 2) : 1;
    Save().MultipleNumber = purchase.multipleNumber;
    Save().MultiplePurchaseState = static_cast<int>(Stage::GrantPending);
    Commit(ledger);
}

void PurchaseFlow::Showing(const Purchase& purchase) {
    PurchaseLedger ledger = Ledger();
    ledger.showing.push_back(purchase);
    // The grant that calls this writes the save.
    SavedPurchases.Put(Save(), ledger);
}

void PurchaseFlow::Shown(int64_t purchaseId) {
    PurchaseLedger ledger = Ledger();
    if (std::erase_if(ledger.showing, [&](const Purchase& purchase) { return purchase.id == purchaseId; }) > 0) {
        Commit(ledger);
    }
}

void PurchaseFlow::Refund(int64_t purchaseId) {
    PurchaseLedger ledger = Ledger();
    const auto cut = std::ranges::find(ledger.showing, purchaseId, &Purchase::id);
    if (cut == ledger.showing.end()) return;
    const Purchase purchase = *cut;
    ledger.showing.erase(cut);
    // Refund and removal are written together.
    SavedPurchases.Put(Save(), ledger);
    Get<PurchaseGrants>().RefundAsCredit(purchase);
    Commit(Ledger());
}

void PurchaseFlow::RefundCutOff() {
    const PurchaseLedger ledger = Ledger();
    for (const Purchase& purchase : ledger.showing) {
        Log(" Purchase shown only in part : {}", purchase.productId);
        Refund(purchase.id);
    }
}

PurchaseLedger PurchaseFlow::Ledger() const {
    return SavedPurchases.Of(Save());
}

bool PurchaseFlow::Commit(const PurchaseLedger& ledger) {
    SavedPurchases.Put(Save(), ledger);
    Save().LastPurchaseIdNotGet = ledger.paid.empty() ? "" : ledger.paid.front().productId;
    slManager.FuncSaveForce();
    return Get<SaveDataManager>().SaveDataNew();
}

void PurchaseFlow::ChooseRoute(Purchase purchase) {
    if (Paying()) return;
    const auto& charge = Get<ChargeManager>();
    const bool withCredit = products::PayableWithCredit(purchase.order.index) && charge.Covers(purchase.price);
    Log("chChecker : {} ,p : {} ,ChAmount : {}", withCredit ? 1 : 0, purchase.price, Save().ChargeAmount);
    if (!withCredit) {
        paying = Start(CashPurchaseProduct(std::move(purchase)));
        return;
    }
    const auto& store = Get<StoreManager>();
    productText.Set(store.At(purchase.order.index).productName);
    goods.Clear();
    for (const Reward& good : purchase.order.goods) goods.Add().Set(*this, good);
    priceText.Set(store.MoneyText(purchase.price));
    creditText.Set(charge.BalanceMoney());
    confirming = std::move(purchase);
    chargePurchaseAcceptPanel.Show();
}

void PurchaseFlow::ChargePurchaseProduct() {
    chargePurchaseAcceptPanel.Hide();
    // The credit may have changed while the panel was open.
    if (!Get<ChargeManager>().ChR(confirming.price)) return ChooseRoute(confirming);

    Log(" Purchase With Charge , pId : {} , Price : {}", confirming.productId, confirming.price);
    PurchaseLedger ledger = Ledger();
    // A second payment that joins a purchase is a payment of its own on the server.
    const bool joins = std::ranges::any_of(ledger.paid, [&](const Purchase& purchase) {
        return purchase.id == confirming.id && purchase.payments.size() == 1 && purchase.multipleNumber == 0;
    });
    if (confirming.payment.empty()) confirming.payment = NewRequestId();
    Purchase declared = confirming;
    declared.payment = joins ? NewRequestId() : confirming.payment;
    declared.payments = {PaymentRoute::ChargeCredit};
    declared.multipleNumber = 0;
    ledger.Book(confirming, PaymentRoute::ChargeCredit, declared.payment);
    ledger.Remember(declared.payment);
    Increase(Save().ChargeBuyCount);
    Increase(Save().ChargeBuyPrices, Truncate(confirming.price));
    // The credit lives in this save alone: the server holds what it bought, so a save that loses the payment with its
    // file takes the credit and grants the goods again from the ledger.
    SavedPurchases.Put(Save(), ledger);
    Declare(declared, CreditChannel, declared.payment);
    Commit(ledger);
    MessageSet(Text("buyDes14"));
    if (recovered && !granting.Running()) granting = Start(GrantPaid());
}

engine::Task<> PurchaseFlow::CashPurchaseProduct(Purchase purchase) {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    co_await engine::Until([this] { return recovered; });
    // A channel does not sell a product again while it holds one.
    co_await CollectHeld();

    Increase(Save().BuyStart);
    Analytics().SupabaseEvent("funnel_Purchase_Start", MireUtility::StrToInt(fmt::format("{}", purchase.price)));
    PurchaseLedger ledger = Ledger();
    ledger.Ask(purchase);
    Commit(ledger);

    const auto result = co_await Get<StoreChannelLink>().Pay(purchase);
    if (result.outcome == Outcome::Paid) {
        TakeIn(result.receipt);
    } else if (result.outcome == Outcome::Delayed) {
        MessageSet(Text("storeDelayed"));
    } else {
        ledger = Ledger();
        ledger.Withdraw(purchase.productId);
        Commit(ledger);
        if (result.outcome == Outcome::Failed) MessageSet(Text("storeFailed"));
    }
}

void PurchaseFlow::TakeIn(const engine::Billing::Receipt& receipt) {
    // This save is given up, so the channel keeps the payment and offers it again at the next start.
    if (Get<DeviceLock>().Stopped()) return Log("Purchase Kept For The Next Start : {}", receipt.productId);
    PurchaseLedger ledger = Ledger();
    bool kept = false;
    if (ledger.Remember(receipt.reference)) {
        const std::optional<Purchase> request = ledger.Withdraw(receipt.productId);
        Purchase purchase = request ? *request : Unasked(receipt.productId);
        purchase.reference = receipt.reference;
        purchase.receipt = {.channel = receipt.issuer,
                            .player = receipt.account,
                            .product = receipt.productId,
                            .order = receipt.reference,
                            .signature = receipt.signature};
        ledger.Book(purchase, PaymentRoute::StoreChannel, receipt.reference);
        SavedPurchases.Put(Save(), ledger);
        Declare(purchase, purchase.receipt.channel, purchase.reference);
        kept = Commit(ledger);
    } else {
        Log("Purchase Get Before : {}", receipt.productId);
        kept = Get<SaveDataManager>().SaveDataNew();
    }
    // The channel lets go of a payment only once the server holds its declaration, which the save's file holds until
    // then: so a file that is lost or cannot be written loses no payment. Should the consume fail, the receipt comes
    // again, known by its reference.
    if (Declaring(receipt.reference)) {
        Log("Purchase kept by the store until the server holds it : {}", receipt.productId);
    } else if (kept) {
        Start(runtime.ports.billing->Consume(receipt.reference));
    } else {
        Log("Purchase kept by the store until the save holds it : {}", receipt.productId);
    }
    if (recovered && !granting.Running()) granting = Start(GrantPaid());
}

void PurchaseFlow::Declare(const Purchase& purchase, const std::string& channel, const std::string& order,
                           const std::function<void()>& effect) {
    const Json body{
        {"p_user_id", Client().UserId()}, {"p_channel", channel}, {"p_order", order}, {"p_purchase", purchase}};
    Outbox::Effect moves;
    if (effect) moves = [&effect](const Outbox::Letter&) { effect(); };
    slManager.game.Outbox().Post(PaymentLetter, PaymentLetter, "/function/declare_payment", body,
                                 {{"reference", order}}, Outbox::Posting::Append, Outbox::Keeping::Save, moves);
}

std::optional<Purchase> PurchaseFlow::GrantOf(const std::string& order) const {
    for (const Outbox::Letter& letter : slManager.game.Outbox().Waiting()) {
        if (letter.Kind != PaymentLetter || !letter.Answered || letter.AnswerStatus / 100 != 2) continue;
        const Json body = Json::Parse(letter.Body);
        if (body["p_channel"] != Json(GrantChannel)) continue;
        const auto purchase = body["p_purchase"].As<Purchase>();
        if (std::ranges::count(purchase.orders, order) > 0) return purchase;
    }
    return std::nullopt;
}

bool PurchaseFlow::AwaitsDeclaration(const Purchase& purchase) const {
    return !purchase.handedOver && !purchase.payments.empty() &&
           purchase.payments.front() == PaymentRoute::StoreChannel && !purchase.reference.empty() &&
           Declaring(purchase.reference);
}

bool PurchaseFlow::Declaring(const std::string& reference) const {
    // This save's own declaration of the payment: a grant is declared under its first payment's order too, and another
    // save's letter that the ledger brought is held on the server already.
    return std::ranges::any_of(slManager.game.Outbox().Waiting(), [&](const Outbox::Letter& letter) {
        return letter.Kind == PaymentLetter && !letter.Handed && letter.Note["reference"] == Json(reference) &&
               Json::Parse(letter.Body)["p_channel"] != Json(GrantChannel);
    });
}

void PurchaseFlow::Declared(const Outbox::Letter& letter, const Outbox::Answer& answer) {
    const std::string reference = letter.Note["reference"].As<std::string>();
    const Json body = Json::Parse(letter.Body);
    const bool credit = body["p_channel"] == Json(CreditChannel);
    const bool grant = body["p_channel"] == Json(GrantChannel);
    if (!letter.Handed) {
        if (!answer.Ok()) Log("The payment's declaration was refused : {}", answer.refusal->what());
        if (!credit && !grant) Start(runtime.ports.billing->Consume(reference));
        return;
    }
    if (!answer.Ok()) return;
    if (grant) return TakeGrant(body["p_purchase"].As<Purchase>());
    // Another declaration of the payment, under an id of its own, brought it already.
    if (Json::Parse(answer.body)["known"].As<bool>()) return;
    PurchaseLedger ledger = Ledger();
    const auto declared = body["p_purchase"].As<Purchase>();
    const PaymentRoute route = credit ? PaymentRoute::ChargeCredit : PaymentRoute::StoreChannel;
    const std::optional<Purchase> granted = GrantOf(reference);
    // The second payment of this save's own purchase, made for its wheel by a run whose file was lost: the wheel turns
    // once for both, and a payment with credit takes its credit as that run took it, in the write that books it.
    if (!granted && ledger.JoinOwn(declared, route)) {
        if (!credit || Get<ChargeManager>().ChR(declared.price)) {
            if (credit) {
                Increase(Save().ChargeBuyCount);
                Increase(Save().ChargeBuyPrices, Truncate(declared.price));
            }
            Log("The second payment of a purchase made by a run whose file was lost is booked : {}", reference);
            Commit(ledger);
            if (recovered && !granting.Running()) granting = Start(GrantPaid());
            return;
        }
        Log(" Purchase With Charge of a lost run not covered : {}", declared.productId);
        ledger = Ledger();
    }
    // In the ledger's order: before the payments of this save that the server does not hold yet, which come after it.
    const auto later = [this](const Purchase& purchase) { return AwaitsDeclaration(purchase); };
    if (granted ? !ledger.TakeGranted(*granted, later) : !ledger.TakeDeclared(declared, route, later)) {
        return Log("A payment declared by another save is held already : {}", reference);
    }
    Log("A payment declared by another save is booked : {}", reference);
    Commit(ledger);
    if (recovered && !granting.Running()) granting = Start(GrantPaid());
}

void PurchaseFlow::TakeGrant(const Purchase& grant) {
    PurchaseLedger ledger = Ledger();
    // The payment that another save granted was booked from its declaration: it is granted here as the grant made it,
    // at the grant's entry, so that the entries after it find the save as the grant left it.
    const std::optional<Purchase> purchase = ledger.TakeHandedGrant(grant);
    if (!purchase) return TakeOwnGrant(grant);
    SavedPurchases.Put(Save(), ledger);
    Log("A grant made by another save is granted at its entry : {} x{}", purchase->productId, purchase->multipleNumber);
    TakeHandedCredit(*purchase, true);
    runtime.stage.Call([&] { Get<PurchaseGrants>().ConsumePurchase(*purchase); });
    Commit(Ledger());
}

void PurchaseFlow::TakeOwnGrant(const Purchase& grant) {
    PurchaseLedger ledger = Ledger();
    const std::optional<int64_t> credits = ledger.TakeOwnGrant(grant);
    if (!credits) return;
    // The credit of a payment that the lost run made leaves this save as it left that one, in the write that books it.
    if (*credits > 0) {
        Get<ChargeManager>().TakeTaken(grant.price * static_cast<double>(*credits));
        Increase(Save().ChargeBuyCount, static_cast<int>(*credits));
        Increase(Save().ChargeBuyPrices, Truncate(grant.price) * *credits);
    }
    Log("A grant made by a run whose file was lost is booked : {} x{}", grant.productId, grant.multipleNumber);
    Save().MultipleNumber = grant.multipleNumber;
    Commit(ledger);
    if (recovered && !granting.Running()) granting = Start(GrantPaid());
}

engine::Task<> PurchaseFlow::ReadLedger() {
    while (!ledgerRead) {
        if (!co_await slManager.game.Outbox().CatchUp()) {
            co_await engine::RealTime(5s);
            continue;
        }
        // The lanes read what the ledger brought at their next turn.
        co_await engine::Until([this] {
            return std::ranges::none_of(slManager.game.Outbox().Waiting(), [](const Outbox::Letter& letter) {
                return letter.Kind == PaymentLetter && letter.Answered;
            });
        });
        ledgerRead = true;
    }
}

/// A payment that this save knows nothing of, as after a reinstall, buys what the catalogue says.
Purchase PurchaseFlow::Unasked(const std::string& productId) const {
    const auto& store = Get<StoreManager>();
    const std::optional<int> index = store.ProcessIndex(productId);
    return {.order = index ? store.OrderOf(*index) : Order(),
            .productId = productId,
            .price = store.ProcessPrice(productId)};
}

engine::Task<> PurchaseFlow::CollectHeld() {
    if (!Get<StoreChannelLink>().Connected()) co_return;
    const std::vector<engine::Billing::Receipt> receipts = co_await runtime.ports.billing->HeldPurchases();
    if (receipts.empty()) co_return;
    if (Get<StoreChannelLink>().Current() == engine::Billing::Channel::Myket) {
        Analytics().DesignEvent("queryPurchasesSucceed:Myket");
    }
    const PurchaseLedger before = Ledger();
    for (const auto& receipt : receipts) {
        if (std::ranges::count(before.references, receipt.reference) == 0) MessageSet(Text("storeRecovered"));
        TakeIn(receipt);
    }
    // Time for the channel to let go of them.
    co_await engine::RealTime(0.5s);
}

engine::Task<> PurchaseFlow::CheckErrorPurchase() {
    {
        const engine::ScopeExit done([this] { recovered = true; });
        co_await Get<StoreChannelLink>().Connect();
        co_await Get<ServerClock>().FirstReading();
        // What a grant of the last run was still showing is gone with that run.
        RefundCutOff();
        refunded = true;
        // What the ledger has brought of payments is booked before what the channel holds, for a few seconds at most.
        const auto booking = runtime.clock.Now() + LedgerBooking;
        co_await engine::Until([this, booking] {
            return runtime.clock.Now() >= booking ||
                   std::ranges::none_of(slManager.game.Outbox().Waiting(), [](const Outbox::Letter& letter) {
                       return letter.Kind == PaymentLetter && letter.Answered;
                   });
        });
        co_await CollectHeld();
    }
    Log("multiplePurchaseState: {} ,lastPurchaseIdNotGet: {}", Save().MultiplePurchaseState,
        Save().LastPurchaseIdNotGet);
    if (Ledger().paid.empty()) {
        Log(" Not Find Any Error Purchase ");
        co_return;
    }
    Log("  Find Error Purchase ");
    secondAsked = Save().MultiplePurchaseState == static_cast<int>(Stage::SecondPaymentAsked);
    granting = Start(GrantPaid());
}

engine::Task<> PurchaseFlow::GrantPaid() {
    while (!Ledger().paid.empty()) {
        // A payment of the channel is granted once the server holds it, after what the server held before it: a save
        // that lost a payment with its file takes that one in from the ledger first, so its count of payments goes on
        // from the server's.
        if (const Purchase next = Ledger().paid.front(); AwaitsDeclaration(next)) {
            co_await engine::Until([this, reference = next.reference] { return !Declaring(reference); });
            continue;
        }
        // A run whose file was lost may have granted it, after a second payment and the wheel: the server's grant
        // stands for it then.
        if (const Purchase next = Ledger().paid.front(); !next.handedOver && next.id <= keptId && !ledgerRead) {
            co_await ReadLedger();
            continue;
        }
        // The second payment that the wheel asked for as the last run ended never came, unless the ledger brought it:
        // the first is granted once.
        if (std::exchange(secondAsked, false) && !PaidTwice()) SetMultiplier(1);
        // One that another save granted is granted at its grant's entry, in the account's order.
        if (const Purchase next = Ledger().paid.front(); next.handedOver && GrantOf(next.orders.front())) {
            co_await engine::Until([this, id = next.id, order = next.orders.front()] {
                const PurchaseLedger ledger = Ledger();
                return ledger.paid.empty() || ledger.paid.front().id != id || !GrantOf(order);
            });
            continue;
        }
        if (const Purchase next = Ledger().paid.front(); next.multipleNumber == 0) co_await Multiply(next);

        PurchaseLedger ledger = Ledger();
        const Purchase purchase = ledger.paid.front();
        ledger.paid.erase(ledger.paid.begin());
        // It leaves the ledger before its goods arrive, since paying some of them writes the save.
        SavedPurchases.Put(Save(), ledger);
        Save().MultiplePurchaseState = static_cast<int>(Stage::None);
        if (purchase.handedOver && !TakeHandedCredit(purchase, false)) {
            // What this save paid itself for the wheel comes back as credit, rather than go with goods it cannot take.
            Purchase own = purchase;
            own.payments.erase(own.payments.begin(), own.payments.begin() + HandedPayments(purchase));
            if (!own.payments.empty()) Get<PurchaseGrants>().RefundAsCredit(own);
            Commit(Ledger());
            continue;
        }
        // The server holds the grant as it was made: its declaration's post makes it, in the write that stores its
        // goods.
        const auto grant = [&] { runtime.stage.Call([&] { Get<PurchaseGrants>().ConsumePurchase(purchase); }); };
        if (purchase.orders.empty()) {
            grant();
        } else {
            Declare(purchase, GrantChannel, purchase.orders.front(), grant);
        }
        Commit(Ledger());
    }
}

bool PurchaseFlow::TakeHandedCredit(const Purchase& purchase, bool granted) {
    // A payment that this save made for the wheel took its credit as it was made.
    const auto credits = std::count(purchase.payments.begin(), purchase.payments.begin() + HandedPayments(purchase),
                                    PaymentRoute::ChargeCredit);
    if (credits == 0) return true;
    // The save that paid with this credit lost the payment, and the credit came back with its older file; or another
    // save paid. The credit leaves this save as it left that one, in the write that grants. One that the other save
    // granted is granted here at its entry, as far as the credit goes, since what gave the credit there may have been
    // lost with its file; one that no save granted, whose credit this save spent meanwhile, is not granted.
    const double price = purchase.price * static_cast<double>(credits);
    if (granted) {
        Get<ChargeManager>().TakeTaken(price);
    } else if (!Get<ChargeManager>().ChR(price)) {
        Log(" Purchase With Charge of another save not covered : {}", purchase.productId);
        return false;
    }
    Increase(Save().ChargeBuyCount, static_cast<int>(credits));
    Increase(Save().ChargeBuyPrices, Truncate(purchase.price) * credits);
    return true;
}

engine::Task<> PurchaseFlow::Multiply(Purchase purchase) {
    auto* wheel = Find<PurchaseMultiplier>();
    if (wheel && products::Multipliable(purchase.order.index) && !purchase.order.goods.empty()) {
        // A late payment can arrive while another is being confirmed, and the wheel does not close during a payment.
        co_await chargePurchaseAcceptPanel.Closed();
        Save().MultiplePurchaseState = static_cast<int>(Stage::WheelOpen);
        try {
            co_await wheel->Offer(purchase);
        } catch (const std::exception&) {
            runtime.clock.Report(std::current_exception());
        }
    }
    if (Ledger().paid.front().multipleNumber == 0) SetMultiplier(1);
}

}  // namespace game
