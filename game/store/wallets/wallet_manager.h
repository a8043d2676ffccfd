#pragma once

#include "game/slot/rewards.h"
#include "game/store/catalogue/store_rules.h"

namespace game {

/// The purchase meter: a ladder of tiers that purchases through the channel fill. A credit is saved whole, and a
/// tier's reward is due for as long as the saved amount reaches its cap.
class WalletManager : public Manager {
public:
    explicit WalletManager(slotManager& hub);

    /// The price is in the store's unit.
    void SetPurchase(int64_t price);

private:
    void StartProcess(std::string_view walletRewardData);
    /// Null past the last tier, and until the table has arrived.
    const WalletTier* Tier() const;
    Reward RewardOf(const WalletTier& tier) const;
    bool RewardDue() const { return Tier() && Save().PurchaseAmount >= Tier()->rewardCap; }
    /// How many of the meter's tomans one unit of the store's currency is worth.
    double TomansPerUnit() const;
    std::string FormatPrice(int64_t toman) const;
    void SetSliderText();
    engine::Task<> ShowPurchase(int64_t credit, std::string creditText);
    /// Brings the bar up to the save, and offers a reward that is due.
    engine::Task<> ShowProgress();
    /// Offers each reward that is due, one after another.
    engine::Task<> OfferDue();
    engine::Task<> ShopInView() const;
    void GetReward();

    std::vector<WalletTier> tiers;
    engine::TaskHandle showing;

    ui::Screen meter;
    ui::Bar sliderImage{meter, "sliderImage"};
    RewardView nextReward{meter, "nextReward"};
    ui::Label festivalText{meter, "festivalText"};
    ui::Cue fadeWalletText{meter, "fadeWalletText"};

    ui::Dialog rewardItem{*this, "rewardItem", "store/MeterReward", [this] { GetReward(); }};
    ui::Picture rewardIcon{rewardItem, "rewardIcon"};
    ui::Label rewardCountText{rewardItem, "rewardCountText"};
    ui::Label rewardDesText{rewardItem, "rewardDesText"};
};

}  // namespace game
