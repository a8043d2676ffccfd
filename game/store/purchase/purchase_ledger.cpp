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

void PurchaseLedger::Book(Purchase purchase, PaymentRoute route) {
    const auto first = std::ranges::find(paid, purchase.id, &Purchase::id);
    if (first != paid.end() && first->payments.size() == 1 && first->multipleNumber == 0) {
        first->payments.push_back(route);
        if (first->reference.empty()) first->reference = purchase.reference;
        return;
    }
    purchase.id = ++lastId;
    purchase.payments = {route};
    purchase.multipleNumber = 0;
    paid.push_back(std::move(purchase));
}

void PurchaseLedger::Granted(Purchase purchase, int64_t lastUpload, int64_t stored) {
    std::erase_if(unsaved, [&](const GrantedPurchase& grant) { return grant.upload < stored; });
    if (!purchase.handedOver) unsaved.push_back({std::move(purchase), lastUpload});
}

std::vector<Purchase> PurchaseLedger::Unsaved(int64_t stored) const {
    std::vector<Purchase> lost;
    const auto keep = [&](Purchase purchase) {
        // Credit that was spent is lost with the save, like the rest of it, so only money paid is handed over.
        const size_t payments = purchase.payments.size();
        std::erase(purchase.payments, PaymentRoute::ChargeCredit);
        if (purchase.handedOver || purchase.payments.empty()) return;
        if (purchase.payments.size() < payments) purchase.multipleNumber = 1;
        lost.push_back(std::move(purchase));
    };
    for (const GrantedPurchase& grant : unsaved) {
        if (grant.upload >= stored) keep(grant.purchase);
    }
    for (const Purchase& purchase : paid) keep(purchase);
    return lost;
}

bool PurchaseLedger::Took(const std::string& batch) const {
    return std::ranges::count(references, "handover:" + batch) > 0;
}

bool PurchaseLedger::Adopt(const std::string& batch, std::vector<Purchase> purchases, int64_t lastUpload) {
    if (!Remember("handover:" + batch)) return false;
    for (Purchase& purchase : purchases) {
        // The save may hold the payment already: its device was stored with it and did not hear so.
        if (!purchase.reference.empty() && !Remember(purchase.reference)) continue;
        purchase.id = ++lastId;
        purchase.handedOver = true;
        paid.push_back(std::move(purchase));
    }
    adopted.push_back({batch, lastUpload});
    return true;
}

std::vector<std::string> PurchaseLedger::Settleable(const std::vector<std::string>& offered, int64_t stored) const {
    std::vector<std::string> settleable;
    for (const std::string& batch : offered) {
        const auto pending = std::ranges::find(adopted, batch, &AdoptedBatch::batch);
        if (Took(batch) && (pending == adopted.end() || pending->upload < stored)) settleable.push_back(batch);
    }
    return settleable;
}

void PurchaseLedger::Settled(const std::string& batch) {
    std::erase_if(adopted, [&](const AdoptedBatch& held) { return held.batch == batch; });
}

}  // namespace game
