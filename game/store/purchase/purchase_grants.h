#pragma once

#include <map>

#include "game/store/store_manager.h"

namespace game {

/// Hands over what a paid purchase bought.
class PurchaseGrants : public Manager {
public:
    explicit PurchaseGrants(slotManager& hub) : Manager(hub, "PurchaseGrants") {}

    void AddSeller(std::string key, StoreManager::Seller handler) { sellers[std::move(key)] = std::move(handler); }
    /// Listeners run after each grant: to close the offer that sold it, or to count it for a campaign.
    void OnGranted(StoreManager::Seller listener) { listeners.push_back(std::move(listener)); }

    /// The grant step. The purchase flow calls it, once for each purchase.
    void ConsumePurchase(const Purchase& purchase);
    /// For a seller that can no longer deliver, because its league has ended, say.
    void RefundAsCredit(const Purchase& purchase);
    /// Pays a present for coming back, and gives what the pop-up shows of it once its offer has been seen.
    std::vector<Reward> AddSourcesR(int64_t elixirs, int64_t coins, int64_t foods, int64_t xps);
    /// Shows goods that were paid before.
    void PresentSources(const std::vector<Reward>& goods, std::string_view titleTag);

private:
    /// How the analytics and the save's totals tell one source of goods from another.
    struct Source {
        std::string_view itemType;
        std::string_view itemId;
        std::string_view titleTag;
    };

    void AddSources(const std::vector<Reward>& goods, const Source& source);
    void GrantSources(const std::vector<Reward>& goods, const Source& source);

    std::map<std::string, StoreManager::Seller> sellers;
    std::vector<StoreManager::Seller> listeners;
};

}  // namespace game
