/*
 * Declares the settings of the side leagues as records without logic: one for what the leagues
 * share, one for the wheel offers, and one for each league's own row. Each entry ties a field to
 * the key it is read by and, for some, gives a default as the last argument. Lists stay whole as
 * text, such as "1-2-3", so splitting them and checking their length falls to the code that uses
 * them. The records do not refer to one another, so a change to one leaves the others as they are.
 */
#pragma once

#include "game/core/config/config_record.h"

namespace game {

// clang-format off

/// What the side leagues share: who may enter each, who may still buy play currency, and the booster wheel (entries
/// of "Configs", and the row "sideBoosterConfig").
struct SideLeagueConfig {
    // Eight leagues have a VIP entry here. The legendary league has a record below but no VIP
    // field in this one, so a loop over the leagues cannot count on finding one for each. The keys
    // follow no single pattern ("SideVipJungle", "pSideBoosterState"), so a key cannot be worked
    // out from its field's name.
    CONFIG_RECORD(SideLeagueConfig,
        Int(jungleVip, "SideVipJungle"),
        Int(treasureVip, "SideVipTreasure"),
        Int(castleVip, "SideVipCastle"),
        Int(skyVip, "SideVipSky"),
        Int(alchemyVip, "SideVipAlchemy"),
        Int(arcadeVip, "SideVipArcade"),
        Int(museumVip, "SideVipMuseum"),
        Int(mansionVip, "SideVipMansion"),
        Int(buyCondition, "pLeagueBuyCondition"),
        Int(buyConditionTime, "pLeagueBuyConditionTime"),
        Int(buyConditionMax, "pLeagueBuyConditionMax"),
        Int(buyConditionLastMinute, "pLeagueBuyConditionLastMinute"),
        Int(buyConditionLastMinute2, "pLeagueBuyConditionLastMinute2"),
        Int(continueState, "pSideLeagueContinueState"),
        Int(missionCondition, "pMissionSideLeagueCondition"),
        Int(boosterState, "pSideBoosterState"),
        Text(std::string, boosterItemTypes, "pSideBoosterItemType"),
        Text(std::string, boosterItemValues, "pSideBoosterItemValue"),
        Text(std::string, booster, "pSideBoosterData"),
        Text(std::string, liveTokenNeed, "pLiveTokenReq"))
};

/// The wheel offers of the side leagues' play currencies, each a price and then the amount of each slot (the row
/// "WheelOfferData"). One too short to fill the wheel gives way to the usual one.
struct WheelOfferConfig {
    // As the price comes first, a text of n numbers fills n - 1 slots, and slot i is number i + 1
    // of the list. No default is given here, so the usual offer has to come from the reader.
    // Hearts have three offers, dice two and the others one.
    CONFIG_RECORD(WheelOfferConfig,
        Text(std::string, dice, "WheelOfferDataDice"),
        Text(std::string, heart, "WheelOfferDataHeart"),
        Text(std::string, spade, "WheelOfferDataSpade"),
        Text(std::string, spark, "WheelOfferDataSpark"),
        Text(std::string, energy, "WheelOfferDataEnergy"),
        Text(std::string, potion, "WheelOfferDataPotion"),
        Text(std::string, diceMore, "WheelOfferDataDiceM"),
        Text(std::string, heartMore, "WheelOfferDataHeartM"),
        Text(std::string, heartMost, "WheelOfferDataHeartL"))
};

/// The castle (the row "castleConfig").
struct CastleConfig {
    // Only the dice factors have a default, the three numbers 1, 2 and 3. The last key does not
    // name the castle, unlike the others.
    CONFIG_RECORD(CastleConfig,
        Int(bucket, "pCastleBucketId"),
        Text(std::string, dragonTiles, "pCastleTileDragon"),
        Text(std::string, diceStart, "pCastleDiceStart"),
        Text(std::string, dragonValue, "pCastleDragonValue"),
        Text(std::string, tileUp, "pCastleTileUp"),
        Text(std::string, diceFactors, "pCastleDiceFactorList", "1-2-3"),
        Text(std::string, entry, "pCastleEnterToken"),
        Text(std::string, rewards, "pCastleRewardData"),
        Int(diceTileRewardBase, "pDiceTileRewardBase"))
};

/// The treasure hunt (the row "treasureData").
struct TreasureConfig {
    // The default factors match those of the castle but are a literal of their own, so changing
    // one does not change the other. "pUpgradeData" is this league's key too, though it does not
    // name it.
    CONFIG_RECORD(TreasureConfig,
        Int(bucket, "pTreasureBucketId"),
        Text(std::string, trapTiles, "pTreasureTileTrap"),
        Text(std::string, hearts, "pTreasureHeartData"),
        Text(std::string, tileValue, "pTreasureTileValue"),
        Text(std::string, rewards, "pTreasureRewardData"),
        Text(std::string, factors, "pTreasureFactorData", "1-2-3"),
        Text(std::string, entry, "pTreasureEnterToken"),
        Text(std::string, upgrade, "pUpgradeData"),
        Text(std::string, tileUp, "pTreasureTileUp"))
};

/// The jungle (the row "jungleData").
struct JungleConfig {
    // The spades, the hole values and the rewards have no default, so only the factors have a list
    // to fall back on here.
    CONFIG_RECORD(JungleConfig,
        Int(bucket, "pJungleBucketId"),
        Text(std::string, entry, "pJungleEnterToken"),
        Text(std::string, spades, "pJungleSpadeData"),
        Text(std::string, holeValue, "pJungleHoleValue"),
        Text(std::string, rewards, "pJungleRewardData"),
        Text(std::string, factors, "pJungleFactorData", "1-2-3"))
};

/// The sky (the row "SkyData").
struct SkyConfig {
    // Unlike the jungle, this league has no factors, and none of its entries gives a default.
    CONFIG_RECORD(SkyConfig,
        Int(bucket, "pSkyBucketId"),
        Text(std::string, entry, "pSkyEnterToken"),
        Text(std::string, sparks, "pSkySparkData"),
        Text(std::string, indexValue, "pSkyIndexValue"),
        Text(std::string, rewards, "pSkyRewardData"),
        Text(std::string, slider, "pSkySliderData"))
};

/// The museum (the row "museumLeagueConfigs").
struct MuseumConfig {
    // The key of the factors ends in "DataFactor", where the treasure hunt and the jungle have
    // "FactorData"; a key copied from those would not match.
    CONFIG_RECORD(MuseumConfig,
        Int(bucket, "pMuseumBucketId"),
        Text(std::string, entry, "pMuseumEntryData"),
        Text(std::string, rewards, "pMuseumRewardData"),
        Text(std::string, factors, "pMuseumDataFactor", "1-2-3"),
        Text(std::string, scores, "pMuseumScoreData"),
        Text(std::string, slider, "pMuseumSliderData"))
};

/// The mansion (the row "mansionLeagueConfig").
struct MansionConfig {
    // Two keys differ only in their last character: "pMansionEntryData" fills the game field and
    // "pMansionEntryData2" the entry field. Both are text, so swapping them would still compile.
    // The factors have no default, unlike those of the museum.
    CONFIG_RECORD(MansionConfig,
        Int(bucket, "pMansionBucketId"),
        Text(std::string, itemTypes, "pMansionItemType"),
        Text(std::string, game, "pMansionEntryData"),
        Text(std::string, rewards, "pMansionRewardData"),
        Text(std::string, factors, "pMansionFactorData"),
        Text(std::string, entry, "pMansionEntryData2"),
        Text(std::string, slider, "pMansionSliderData"))
};

/// The legendary league (the row "legendaryLeague").
struct LegendaryConfig {
    // No entry gives a default, not even the factors.
    CONFIG_RECORD(LegendaryConfig,
        Int(bucket, "pLegendaryBucketId"),
        Text(std::string, main, "pLegendaryMainData"),
        Text(std::string, factors, "pLegendaryFactorData"),
        Text(std::string, rewards, "pLegendaryRewardData"),
        Text(std::string, entry, "pLegendaryEntryData"),
        Text(std::string, slider, "pLegendarySliderData"))
};

/// The arcade (the row "arcadeLeagueData").
struct ArcadeConfig {
    // What a tile gives is spread over two texts, one of indexes and one of types, so they need to
    // be changed together. The default rewards and the default factors are three numbers each.
    CONFIG_RECORD(ArcadeConfig,
        Int(bucket, "pArcadeLeagueBucketId"),
        Text(std::string, tileRewardIndexes, "pArcadeTileRewardIndex"),
        Text(std::string, tileRewardTypes, "pArcadeTileRewardType"),
        Text(std::string, torchTiles, "pArcadeTileTorch"),
        Text(std::string, scores, "pArcadeScoreData"),
        Text(std::string, rewards, "pArcadeRewardValueData", "150-220-950"),
        Text(std::string, factors, "pArcadeFactorList", "1-2-3"),
        Text(std::string, entry, "pArcadeEntryData"),
        Text(std::string, slider, "pArcadeSliderData"))
};

/// The alchemy league (the row "AlchemyData").
struct AlchemyConfig {
    // Every text here has a default, and only the bucket has none. The default lists hold 4, 8, 9
    // and 3 numbers in the order of the fields; keep those lengths when changing the values, as
    // nothing here checks them.
    CONFIG_RECORD(AlchemyConfig,
        Int(bucket, "pAlchemyBucketId"),
        Text(std::string, entry, "pAlchemyEnterToken", "20-10-5-8"),
        Text(std::string, energy, "pAlchemyEnergyData", "250-1-2-3-5-10-25-50"),
        Text(std::string, scores, "pAlchemyScoreData", "2-6-8-10-20-25-35-60-100"),
        Text(std::string, rewards, "pAlchemyRewardData", "25-7-25"))
};

// clang-format on

}  // namespace game
