#pragma once

#include "game/core/config/config_record.h"

namespace game {

// clang-format off

/// The shop's packs of coins, elixir and pets: their prices and what they give (the rows "shopPrice" and
/// "shopPriceEn"), and the prices of money in the other currencies (entries of "Configs").
struct ShopConfig {
    CONFIG_RECORD(ShopConfig,
        Text(std::string, packPrices, "pShopPriceList", "5900-14900-34900-59900-159900-299900"),
        Text(std::string, dayOffer1, "pDailyOffer1"),
        Text(std::string, dayOffer2, "pDailyOffer2"),
        Text(std::string, dayOffer3, "pDailyOffer3"),
        Int(dailyShopGift, "pDailyShopGift"),
        Text(std::string, elixirBase, "pElixirBase", "30-85-230-470-1400-3300"),
        Text(std::string, coinBase, "pCoinBase", "75-120-300-800-2300-6000"),
        Text(std::string, xpBase, "pXpBase", "300-900-2700-7000-20000-55000"),
        Int(dollarPrice, "pDollarPrice"),
        Int(maxDollar, "pMaxDollarValue"),
        Int(offerPriceFactor, "pOfferPriceFactor"),
        Int(gatewayDiscount, "pZarinpalDiscount", 2),
        Text(std::string, wallet, "pWalletConfig", "7*1.7"))
};

/// The charge packs of the shop: their prices, their gifts, and the festival that raises the gifts (the row
/// "ChargeConfig").
struct ChargeConfig {
    CONFIG_RECORD(ChargeConfig,
        Text(std::vector<int>, packPrices, "pChargePackData", "19900-99900-399900-999900-3999900"),
        Text(std::string, packPricesUsd, "pChargePackDataUsd"),
        Text(std::optional<DateTime>, festivalStart, "pChargeFestivalTimeStart"),
        Text(std::optional<DateTime>, festivalEnd, "pChargeFestivalTimeEnd"),
        Text(std::string, discounts, "pChargeDiscountData"),
        Text(std::vector<int>, giftsNormal, "pChargeGiftDataNormal"),
        Text(std::vector<int>, giftsFestival, "pChargeGiftDataFestival"),
        // What the festival's gifts are capped to, in tomans and in dollars.
        Int(cap1, "pChargeCap1"),
        Int(cap2, "pChargeCap2"),
        Float(capValue1, "pChargeCapValue1"),
        Float(capValue2, "pChargeCapValue2"),
        Int(cap1Usd, "pChargeCap1Usd"),
        Int(cap2Usd, "pChargeCap2Usd"),
        Float(capValue1Usd, "pChargeCapValue1Usd"),
        Float(capValue2Usd, "pChargeCapValue2Usd"))
};

/// The tokens: their packs, the prizes of the token wheel, and how they grow (the row "tokenConfig").
struct TokenConfig {
    CONFIG_RECORD(TokenConfig,
        Text(std::string, rewardType, "pTokenRewardType"),
        Text(std::string, rewardValue, "pTokenRewardValue"),
        Text(std::string, modeValue, "pTokenModeValue"),
        Int(vipFactorCount, "vipFactorCountToken", 15),
        Int(villageFactorCount, "villageFactorCountToken", 30),
        Float(vipFactor, "vipFactorToken", 2.1F),
        Float(villageFactor, "villageFactorToken", 1.6F),
        Text(std::string, packs, "pTokenPackData"),
        Text(std::string, packsUsd, "pTokenPackDataUsd"))
};

/// The optional offer, a pack of one kind at a price of the player's choice (the row "tokenConfig").
struct OptionalOfferConfig {
    CONFIG_RECORD(OptionalOfferConfig,
        Text(std::string, prices, "pOptionalPrice", "4900-9900-19900-39900-79900-99900"),
        Text(std::string, pricesUsd, "pOptionalPriceUsd"),
        Text(std::string, elixir, "pOptionalElixir", "5000-90000-450000-1200000-2500000-9900000"),
        Text(std::string, coin, "pOptionalCoin", "10-90-450-1200-5500-45000"),
        Text(std::string, xp, "pOptionalXp", "10000-50000-120000-500000-1500000-12500000"))
};

/// The guarantee that lifts the purchase wheel's prizes for a while (the row "guaranteeConfigNew").
struct GuaranteeConfig {
    CONFIG_RECORD(GuaranteeConfig,
        Int(number, "pGuaranteeNumber"),
        Int(value, "pGuaranteeValue"),
        Text(std::vector<int>, checkPoints, "pGuaranteeCheckPoints"),
        Text(std::optional<DateTime>, start, "pGuaranteeStartTime"),
        Text(std::optional<DateTime>, end, "pGuaranteeEndTime"))
};

/// The wheel that a purchase turns (the row "PurchaseWheelConfigNew").
struct PurchaseWheelConfig {
    CONFIG_RECORD(PurchaseWheelConfig,
        Int(state, "pPurchaseWheelState"),
        MaybeText(slots, "pPurchaseWheelType1"),
        MaybeText(festivalSlots, "pPurchaseWheelType2"),
        Text(std::optional<DateTime>, festivalEnd, "pPurchaseWheelTime"),
        Text(std::string, festivalTitle, "pPurchaseWheelTitle"))
};

/// The daily wheel's prizes and how they grow (the row "DailyWheelConfig").
struct DailyWheelConfig {
    CONFIG_RECORD(DailyWheelConfig,
        Text(std::string, values, "pDailyValues", "50-4500-100-500-900-15000-250-2000"),
        Text(std::string, vipFactor, "pDailyVipFactor", "10-1.851"),
        Text(std::string, villageFactor, "pDailyVillageFactor", "5-1.325"))
};

/// The accelerator, a time in which the modes pay more (the rows "AcceleratorConfig" and "AcceleratorConfigData").
struct AcceleratorConfig {
    CONFIG_RECORD(AcceleratorConfig,
        Int(number, "PAcceleratorModeNumber"),
        Text(std::optional<DateTime>, start, "PAcceleratorModeStart"),
        Text(std::optional<DateTime>, end, "PAcceleratorModeEnd"),
        Text(std::string, data1, "PAcceleratorModeData1", "40-10"),
        Text(std::string, data2, "PAcceleratorModeData2", "40-10"),
        Text(std::string, data3, "PAcceleratorModeData3", "40-10"),
        Text(int, finalPercent, "PAcceleratorModeData4"),
        Int(factorVip, "pAcceleratorFactorVip", 5),
        Float(factorValue, "pAcceleratorFactorValue", 1.01F))
};

/// The festival that boosts balloons, coupons, wallets, buildings, VIP, pets and event rewards (the row "Festival").
struct FestivalConfig {
    CONFIG_RECORD(FestivalConfig,
        Int(state, "pFestivalState"),
        Text(std::optional<DateTime>, end, "pFestivalEndTime"),
        Int(balloon, "pFestivalValueBalloon"),
        Int(coupon, "pFestivalValueCoupon"),
        Int(wallet, "pFestivalValueWallet"),
        Int(build, "pFestivalValueBuild"),
        Int(vip, "pFestivalValueVip"),
        Int(pet, "pFestivalValuePet"),
        Int(eventReward, "pFestivalValueEventReward"))
};

// clang-format on

}  // namespace game
