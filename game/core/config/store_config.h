#pragma once

#include "game/core/config/config_record.h"

namespace game {

// clang-format off

/// The charge packs of the shop: their prices, their gifts, and the festival that raises the gifts (the row
/// "ChargeConfig").
struct ChargeConfig {
    CONFIG_RECORD(ChargeConfig,
        Text(std::vector<int>, packPrices, "pChargePackData", "19900-99900-399900-999900-3999900"),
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

// clang-format on

}  // namespace game
