#pragma once

#include "game/core/config/config_record.h"

namespace game {

// clang-format off

/// What the whole game reads from the entries of "Configs" rows and from the row "ZoneConfig".
struct GameConfig {
    CONFIG_RECORD(GameConfig,
        Float(version, "pVersion"),
        Text(std::string, textBundleTag, "pTextAssetBundleTag"),
        Int(pingMaximum, "pPingMaximum"),
        Text(std::string, pingAddress, "pingIp"),
        Int(bucketUpdate, "pBucketUpdate"),
        Int(cardTimerState, "pVaskTimerState"),
        Int(sizeChecker, "pSizeChecker"),
        Int(timeOffset, "pTimeOffset"),
        Int(advertState, "pIntAdState"),
        Int(viewSponsor, "ViewSponsor"),
        Text(std::string, chests, "PChestConfig"),
        /// The wait before a server save, in steps of five seconds.
        Int(saveTime, "pSaveTime", 6),
        Int(banMinimumTime, "pBanMinimumTime"),
        Int(banMinimumPurchase, "pBanMinimumPurchase"),
        Int(nativeZoneState, "pNativeZoneState"),
        Text(std::string, nativeZoneOld, "pNativeZoneOld"),
        Text(std::string, nativeIconNew, "pNativeIconNew"),
        Text(std::string, nativeIconText, "pNativeIconTextConfig"))
};

/// The slot machine: its chances, and the bets of its modes (the rows "slotMachineConfig" and "modeConfig", and entries
/// of "Configs").
struct SlotConfig {
    CONFIG_RECORD(SlotConfig,
        Int(maxChance, "pMaxChance"),
        Text(std::string, countMaxList, "countMaxList"),
        Text(std::string, offsets, "pOffsetList"),
        Text(std::string, chances, "pChanceList"),
        Text(std::string, festivalBets, "pModeStateFestival"),
        Text(std::string, festivalLevels, "pModeElixirFestival"),
        Int(modeState, "pModeConfigState"),
        Text(std::string, defaultBets, "pModeStateDefault"),
        Text(std::string, defaultLevels, "pModeElixirDefault"),
        Int(smallChance, "pSmChance"),
        Int(multiTouchTime, "pMultiTouchTime"),
        Int(multiTouchCount, "pMultiTouchCount"),
        /// Taps this close together are a clicker's.
        Int(suspiciousTouches, "pClickerConfig"))
};

/// The villages: the prices of their buildings and how far they go (the row "villagePriceConfig", and entries of
/// "Configs").
struct VillageConfig {
    CONFIG_RECORD(VillageConfig,
        Int(buildPriceBase, "pBuildPriceBase"),
        Text(std::string, buildsFactor, "pBuildsFactor"),
        Text(std::string, buildsCap, "pBuildsCap"),
        Text(std::string, villageFactor, "pVillageFactor"),
        Text(std::string, splashPicture, "pSplashPic"),
        Int(lastVillage, "pLastVillageNumber", 3),
        Int(maxSetCount, "pMaxSetCount"))
};

/// How each kind of reward grows with the player's VIP level: the levels to a step, and the factor of each step (the
/// entries of "factorConfig" rows and the entry "factor" of "Configs"). None where the server gave none, for the
/// readers' defaults differ.
struct RewardFactorConfig {
    CONFIG_RECORD(RewardFactorConfig,
        MaybeInt(friendVip, "pFriendFactorVip"),
        MaybeFloat(friendValue, "pFriendFactorValue"),
        MaybeInt(dailyVip, "pDailyFactorVip"),
        MaybeFloat(dailyValue, "pDailyFactorValue"),
        MaybeInt(returnVip, "pReturnFactorVip"),
        MaybeFloat(returnValue, "pReturnFactorValue"),
        MaybeInt(couponVip, "pCouponFactorVip"),
        MaybeFloat(couponValue, "pCouponFactorValue"),
        MaybeInt(videoVip, "pVideoFactorVip"),
        MaybeFloat(videoValue, "pVideoFactorValue"),
        MaybeInt(optionalVip, "pOptionalFactorVip"),
        MaybeFloat(optionalValue, "pOptionalFactorValue"),
        MaybeInt(treasureVip, "pTreasureFactorVip"),
        MaybeFloat(treasureValue, "pTreasureFactorValue"),
        Float(treasureValueLose, "pTreasureFactorValueLose"),
        Float(treasureValueReward, "pTreasureFactorValueReward"),
        MaybeInt(balloonVip, "pBalloonFactorVip"),
        MaybeFloat(balloonValue, "pBalloonFactorValue"),
        MaybeInt(wayVip, "pWayFactorVip"),
        MaybeFloat(wayValue, "pWayFactorValue"),
        // One key for both: an integer and a float setting may share one.
        Int(sideLeaguesVip, "pSideLeaguesRewardFactor", 5),
        Float(sideLeaguesValue, "pSideLeaguesRewardFactor", 1.4F),
        MaybeInt(calendarVip, "pCalendarFactorVip"),
        MaybeFloat(calendarValue, "pCalendarFactorValue"),
        Int(calendarVipValue, "pCalendarVipValue"),
        MaybeInt(duelVip, "pDuelFactorVip"),
        MaybeFloat(duelValue, "pDuelFactorValue"),
        MaybeInt(cardsStarVip, "pCardsStarFactorVip"),
        MaybeFloat(cardsStarValue, "pCardsStarFactorValue"),
        MaybeInt(exchangeVip, "pExchangeFactorVip"),
        MaybeFloat(exchangeValue, "pExchangeFactorValue"),
        Int(vipFactorCount, "vipFactorCount"),
        Int(villageFactorCount, "villageFactorCount"),
        Float(villageFactor, "villageFactor"))
};

// clang-format on

/// The two fields of one kind of reward in `RewardFactorConfig`.
struct RewardFactorFields {
    std::optional<int> RewardFactorConfig::*step;
    std::optional<float> RewardFactorConfig::*factor;
};

namespace reward_factors {
using C = RewardFactorConfig;
inline constexpr RewardFactorFields Friend{&C::friendVip, &C::friendValue};
inline constexpr RewardFactorFields Daily{&C::dailyVip, &C::dailyValue};
inline constexpr RewardFactorFields Return{&C::returnVip, &C::returnValue};
inline constexpr RewardFactorFields Coupon{&C::couponVip, &C::couponValue};
inline constexpr RewardFactorFields Video{&C::videoVip, &C::videoValue};
inline constexpr RewardFactorFields Optional{&C::optionalVip, &C::optionalValue};
inline constexpr RewardFactorFields Treasure{&C::treasureVip, &C::treasureValue};
inline constexpr RewardFactorFields Balloon{&C::balloonVip, &C::balloonValue};
inline constexpr RewardFactorFields Way{&C::wayVip, &C::wayValue};
inline constexpr RewardFactorFields Calendar{&C::calendarVip, &C::calendarValue};
inline constexpr RewardFactorFields Duel{&C::duelVip, &C::duelValue};
inline constexpr RewardFactorFields CardsStar{&C::cardsStarVip, &C::cardsStarValue};
inline constexpr RewardFactorFields Exchange{&C::exchangeVip, &C::exchangeValue};
}  // namespace reward_factors

}  // namespace game
