#pragma once

#include "game/core/config/store_config.h"
#include "game/store/store_manager.h"

namespace game {

/// The just-enough offer: the smallest pack that covers what the player lacks.
class OptionalOffer : public Manager {
public:
    explicit OptionalOffer(slotManager& hub);

    /// These two take the whole price, and subtract what the player has.
    void SetCoinPack(int64_t coinRequire);
    void SetElixirPack(int64_t elixirRequire);
    /// Covers fifty spins at this bet.
    void SetElixirEnd(int mode);
    /// Takes what is missing.
    void SetXpOffer(int64_t xpRequire);

    ui::Dialog optionalPanel{*this, "optionalPanel", "store/OptionalOffer"};

private:
    /// What differs between the offers of coins, elixir and pet experience.
    struct Currency {
        RewardKind kind;
        std::string OptionalOfferConfig::*amounts;
        int64_t unit;
        std::string_view state;
        std::string_view descriptionTag;
    };

    void SetupPrice();
    int64_t SetReward(int64_t amount) const;
    void Open(const Currency& currency, int64_t missing);

    ui::Label descriptionText{optionalPanel, "descriptionText"};
    ui::Label amountText{optionalPanel, "amountText"};
    ui::Button optionalItem{optionalPanel, "optionalItem"};
};

}  // namespace game
