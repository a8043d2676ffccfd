#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/language.h"
#include "game/core/numbers.h"
#include "game/slot/reward.h"

// The store's arithmetic.
namespace game {

/// The coins of a pack whose base counts in tens of thousands.
int64_t CoinPackSize(int64_t base, int village);
/// `pack` counts from 0.
int64_t ElixirPackSize(int64_t base, int pack, int village);

/// The position of the first pack that covers what is missing, or else of the last.
int JustEnoughPack(const std::vector<int64_t>& amounts, int64_t missing);

/// What the gateway's discount leaves of a price.
double GatewayPrice(double price, int discountPercent);

/// Credit as players outside Iran see it. Nothing without a rate.
float CreditInDollars(int64_t tomans, int dollarPrice);
/// An amount of credit in tomans: tomans in Persian, and else dollars at the rate, cut toward zero.
int64_t CreditInTomans(double amount, Language language, int dollarPrice);
/// Whether the credit pays for the price and stays at 0 or above. The dollars shown are rounded up, so this goes by
/// what would be taken. Without a rate every price would be worth nothing, so nothing is paid with credit.
bool CreditCovers(int64_t tomans, double price, Language language, int dollarPrice);

/// Players who have spent less than a cap get only a share of the charge festival's gifts.
struct ChargeCaps {
    int chargeCap1 = 0;
    int chargeCap2 = 0;
    float pChargeCapValue1 = 0;
    float pChargeCapValue2 = 0;
};
int FestivalGiftPercent(int percent, int buyPrices, const ChargeCaps& caps, bool persian);

/// A step of the purchase meter.
struct WalletTier {
    int64_t rewardCap = 0;
    Reward reward;
};
/// Throws for a line without a cap or a known kind of reward.
std::vector<WalletTier> ParseWalletTiers(std::string_view table);
Reward WalletReward(const WalletTier& tier, VipRewardFactor growth, int level);

/// The amount to two decimals.
double ToCents(double amount);

}  // namespace game
