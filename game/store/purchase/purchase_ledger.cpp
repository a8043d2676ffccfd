#include "game/store/purchase/purchase_ledger.h"

#include <algorithm>

#include "game/store/catalogue/products.h"

namespace game {
namespace {

/// A request that the game died over is never answered, so the lists have to forget.
constexpr size_t KeptRequests = 16;
constexpr size_t KeptReferences = 64;

template <class T>
void Append(std::vector<T>& list, T item, size_t most) {
    list.push_back(std::move(item));
    if (list.size() > most) list.erase(list.begin());
}

}  // namespace

void PurchaseLedger::Ask(Purchase purchase) {
    Append(asked, std::move(purchase), KeptRequests);
}

std::optional<Purchase> PurchaseLedger::Withdraw(std::string_view productId) {
    const auto latest = std::find_if(asked.rbegin(), asked.rend(), [&](const Purchase& request) {
        return SameProduct(request.productId, productId);
    });
    if (latest == asked.rend()) return std::nullopt;
    Purchase request = std::move(*latest);
    asked.erase(std::next(latest).base());
    return request;
}

bool PurchaseLedger::Remember(const std::string& reference) {
    if (std::ranges::count(references, reference) > 0) return false;
    Append(references, reference, KeptReferences);
    return true;
}

void PurchaseLedger::Book(Purchase purchase, PaymentRoute route, const std::string& order) {
    const auto first = std::ranges::find(paid, purchase.id, &Purchase::id);
    if (first != paid.end() && first->payments.size() == 1 && first->multipleNumber == 0) {
        first->payments.push_back(route);
        if (first->reference.empty()) first->reference = purchase.reference;
        if (!order.empty()) first->orders.push_back(order);
        return;
    }
    purchase.id = ++lastId;
    purchase.payments = {route};
    purchase.orders.clear();
    if (!order.empty()) purchase.orders.push_back(order);
    purchase.multipleNumber = 0;
    paid.push_back(std::move(purchase));
}

bool PurchaseLedger::TakeDeclared(Purchase purchase, PaymentRoute route,
                                  const std::function<bool(const Purchase&)>& later) {
    const std::string& known = route == PaymentRoute::StoreChannel ? purchase.reference : purchase.payment;
    if (known.empty() || !Remember(known)) return false;
    // The second payment that the wheel asked for names the first one's order: it joins that purchase, which still
    // waits here for the wheel, so that the two payments turn it once.
    if (!purchase.orders.empty()) {
        const auto first = std::ranges::find_if(paid, [&](const Purchase& waiting) {
            return waiting.handedOver && waiting.payments.size() == 1 && waiting.multipleNumber == 0 &&
                   std::ranges::count(waiting.orders, purchase.orders.front()) > 0;
        });
        if (first != paid.end()) {
            first->payments.push_back(route);
            first->orders.push_back(known);
            first->handedPayments = static_cast<int>(first->payments.size());
            return true;
        }
    }
    purchase.id = ++lastId;
    purchase.payments = {route};
    purchase.orders = {known};
    purchase.handedPayments = 1;
    // Its wheel is owed as it was to the save that was paid, which never granted it: the server would hold the grant.
    purchase.multipleNumber = 0;
    purchase.handedOver = true;
    paid.insert(std::ranges::find_if(paid, later), std::move(purchase));
    return true;
}

bool PurchaseLedger::JoinOwn(const Purchase& purchase, PaymentRoute route) {
    const std::string& known = route == PaymentRoute::StoreChannel ? purchase.reference : purchase.payment;
    if (known.empty() || purchase.orders.empty() || std::ranges::count(references, known) > 0) return false;
    const auto first = std::ranges::find_if(paid, [&](const Purchase& waiting) {
        return !waiting.handedOver && waiting.payments.size() == 1 && waiting.multipleNumber == 0 &&
               std::ranges::count(waiting.orders, purchase.orders.front()) > 0;
    });
    if (first == paid.end()) return false;
    Remember(known);
    first->payments.push_back(route);
    first->orders.push_back(known);
    return true;
}

bool PurchaseLedger::TakeGranted(Purchase purchase, const std::function<bool(const Purchase&)>& later) {
    if (purchase.orders.empty() || purchase.payments.empty() || purchase.multipleNumber < 1) return false;
    for (const std::string& order : purchase.orders) {
        if (std::ranges::count(references, order) > 0) return false;
    }
    for (const std::string& order : purchase.orders) Remember(order);
    purchase.id = ++lastId;
    purchase.handedOver = true;
    purchase.handedPayments = static_cast<int>(purchase.payments.size());
    paid.insert(std::ranges::find_if(paid, later), std::move(purchase));
    return true;
}

std::optional<Purchase> PurchaseLedger::TakeHandedGrant(const Purchase& grant) {
    if (grant.orders.empty()) return std::nullopt;
    const auto booked = std::ranges::find_if(paid, [&](const Purchase& purchase) {
        return purchase.handedOver && std::ranges::count(purchase.orders, grant.orders.front()) > 0;
    });
    if (booked == paid.end()) return std::nullopt;
    Purchase purchase = *booked;
    paid.erase(booked);
    if (grant.multipleNumber >= 1 && !grant.payments.empty()) {
        // The wheel of that save turned for the payments that it held: the ledger may have brought the later ones
        // first, booked on their own.
        std::erase_if(paid, [&](const Purchase& other) {
            return other.handedOver && other.orders.size() == 1 &&
                   std::ranges::count(grant.orders, other.orders.front()) > 0;
        });
        purchase.order = grant.order;
        purchase.payments = grant.payments;
        purchase.orders = grant.orders;
        purchase.handedPayments = static_cast<int>(grant.payments.size());
        purchase.multipleNumber = grant.multipleNumber;
    }
    for (const std::string& order : purchase.orders) Remember(order);
    purchase.multipleNumber = std::max(purchase.multipleNumber, 1);
    return purchase;
}

std::optional<int64_t> PurchaseLedger::TakeOwnGrant(const Purchase& grant) {
    if (grant.orders.empty() || grant.payments.empty() || grant.multipleNumber < 1) return std::nullopt;
    const auto own = std::ranges::find_if(paid, [&](const Purchase& purchase) {
        return !purchase.handedOver && std::ranges::count(purchase.orders, grant.orders.front()) > 0;
    });
    if (own == paid.end()) return std::nullopt;
    const auto credits = [](const Purchase& purchase) {
        return static_cast<int64_t>(std::ranges::count(purchase.payments, PaymentRoute::ChargeCredit));
    };
    const int64_t untaken = credits(grant) - credits(*own);
    const int64_t id = own->id;
    // What the run granted: a run that had lost the order of a payment gave its price back as credit, which this
    // copy does too, though it knows the order.
    own->order = grant.order;
    own->payments = grant.payments;
    own->orders = grant.orders;
    own->multipleNumber = grant.multipleNumber;
    // A later payment of the grant that the ledger brought before it was booked on its own, its credit not taken yet:
    // it is granted here.
    std::erase_if(paid, [&](const Purchase& purchase) {
        return purchase.id != id && purchase.handedOver && purchase.orders.size() == 1 &&
               std::ranges::count(grant.orders, purchase.orders.front()) > 0;
    });
    for (const std::string& order : grant.orders) Remember(order);
    return std::max<int64_t>(untaken, 0);
}

}  // namespace game
