#include "game/startup/config/config_catalogue.h"

#include <fmt/core.h>

#include <map>

#include "game/core/config/store_config.h"
#include "game/core/mire_utility.h"
#include "game/core/texts.h"
#include "game/startup/config/weekly_event_choice.h"

namespace game {
namespace {

using namespace config;
using enum DateReading;
using Data = ConfigSaveData;
using Charge = ChargeConfig;

void RunKind(const Kinds& kinds, std::string_view name, ConfigTarget& target, const Values& values) {
    if (const auto kind = kinds.find(name); kind != kinds.end()) Run(kind->second, target, values);
}

// The entries of "Configs" rows.

void SetVersion(ConfigTarget& target, const Values& entry) {
    target.onVersion(MireUtility::StrToFloat(entry.Required(2)));
}

void SetChatRoom(ConfigTarget& target, const Values& entry) {
    target.prefs.SetString("chatRoomNew", entry.Required(2) + (target.chatModerator ? "Test" : ""));
}

// clang-format off
const Kinds Entries = {
    {"ver", {Float(2, "pVersion"), SetVersion}},
    {"smChance", {Int(2, "pSmChance")}},
    {"maxDollar", {Int(2, "pMaxDollarValue")}},
    {"SideLeagueContinueState", {Int(2, "pSideLeagueContinueState")}},
    {"dollarPrice", {Int(2, "pDollarPrice")}},
    {"offerPriceFactor", {Int(2, "pOfferPriceFactor")}},
    {"walletPriceUsdFactor", {Keep(2, &Data::walletPriceFactor)}},
    {"petUnlock", {Keep(2, &Data::petUnlockOtter), Keep(3, &Data::petUnlockLion), Keep(4, &Data::petUnlockCow)}},
    {"leagueBuyCondition", {Ints(2, {"pLeagueBuyCondition", "pLeagueBuyConditionTime", "pLeagueBuyConditionMax",
                                     "pLeagueBuyConditionLastMinute", "pLeagueBuyConditionLastMinute2"})}},
    {"multiTouchConfig", {Ints(2, {"pMultiTouchTime", "pMultiTouchCount"})}},
    {"leagueData", {Ints(2, {"pLeagueState", "pMiniLeagueState"}), Texts(4, {"pLeagueType", "pMiniLeagueType"})}},
    {"chatRoomNew", {SetChatRoom}},
    {"TextAssetBundleTag", {Text(2, "pTextAssetBundleTag")}},
    {"lastVillage", {Ints(2, {"pLastVillageNumber", "pMaxSetCount"})}},
    {"ViewSponsor", {Int(2, "ViewSponsor")}},
    {"inquiryConfig", {NeedField(4), Ints(2, {"pInquiryElixirReq", "pInquiryVipReq", "pInquiryTokenNeed"})}},
    {"eventFactor", {Say("Event Config Get : ", WholeEntry), NeedFloats({2, 3, 4, 6}), Float(2, "eventFactorOne"),
                     Float(3, "eventFactorTwo"), Float(4, "eventFactorThree"), Int(5, "vipCap"),
                     Float(6, "vipFactor")}},
    {"Ping", {Int(2, "pPingMaximum"), Text(3, "pingIp")}},
    {"sideVip", {Ints(2, {"SideVipJungle", "SideVipTreasure", "SideVipCastle", "SideVipSky", "SideVipAlchemy",
                          "SideVipArcade", "SideVipMuseum", "SideVipMansion"})}},
    {"bucketUpdate", {Int(2, "pBucketUpdate")}},
    {"vaskTimeState", {Int(2, "pVaskTimerState")}},
    {"sizeChecker", {Int(2, "pSizeChecker")}},
    {"timeOffset", {Int(2, "pTimeOffset")}},
    {"intAdState", {Int(2, "pIntAdState")}},
    {"factor", {NeedFloats({4, 5}), Ints(2, {"vipFactorCount", "villageFactorCount"}), Float(4, "vipFactor"),
                Float(5, "villageFactor")}},
    {"ChestConfig", {Text(2, "PChestConfig")}},
    {"missionSideLeagueCondition", {Int(2, "pMissionSideLeagueCondition")}},
    {"zarinpalDiscount", {Int(2, "pZarinpalDiscount"), Say("Zarinpal Discount Set From Server : ", 2)}},
    {"saveTime", {Int(2, "pSaveTime"), Say("Save Time Set From Server : ", 2)}},
    {"banConfig", {NeedField(3), Ints(2, {"pBanMinimumTime", "pBanMinimumPurchase"})}},
    {"topLeadData", {Text(2, "pTopLeadMax1")}},
    {"WalletConfig", {Text(2, "pWalletConfig"), Say("Wallet Config Set : ", 2)}},
    {"clickerConfig", {Int(2, "pClickerConfig")}},
};

// The entries of "factorConfig" rows: a kind of reward, the levels to a step, and the factor of each step.
const Kinds Factors = {
    {"friend", {Int(2, "pFriendFactorVip"), Float(3, "pFriendFactorValue")}},
    {"daily", {Int(2, "pDailyFactorVip"), Float(3, "pDailyFactorValue")}},
    {"return", {Int(2, "pReturnFactorVip"), Float(3, "pReturnFactorValue")}},
    {"coupon", {Int(2, "pCouponFactorVip"), Float(3, "pCouponFactorValue")}},
    {"video", {Int(2, "pVideoFactorVip"), Float(3, "pVideoFactorValue")}},
    {"optional", {Int(2, "pOptionalFactorVip"), Float(3, "pOptionalFactorValue")}},
    {"treasure", {Int(2, "pTreasureFactorVip"), Float(3, "pTreasureFactorValue"),
                  Float(4, "pTreasureFactorValueLose"), Float(5, "pTreasureFactorValueReward")}},
    {"balloon", {Int(2, "pBalloonFactorVip"), Float(3, "pBalloonFactorValue")}},
    {"WayReward", {Int(2, "pWayFactorVip"), Float(3, "pWayFactorValue")}},
    {"SideLeaguesRewardFactor", {Int(2, "pSideLeaguesRewardFactor"), Float(3, "pSideLeaguesRewardFactor")}},
    {"CalendarReward", {Int(2, "pCalendarFactorVip"), Float(3, "pCalendarFactorValue"), Int(4, "pCalendarVipValue")}},
    {"DuelStar", {Int(2, "pDuelFactorVip"), Float(3, "pDuelFactorValue")}},
    {"CardsStar", {Int(2, "pCardsStarFactorVip"), Float(3, "pCardsStarFactorValue")}},
    {"ExchangeChest", {Int(2, "pExchangeFactorVip"), Float(3, "pExchangeFactorValue")}},
};

// The entries of a "Festival" row.
const Kinds Boosts = {
    {"Balloon", {Int(2, "pFestivalValueBalloon")}},
    {"Coupon", {Int(2, "pFestivalValueCoupon")}},
    {"Wallet", {Int(2, "pFestivalValueWallet")}},
    {"Build", {Int(2, "pFestivalValueBuild")}},
    {"Vip", {Int(2, "pFestivalValueVip")}},
    {"Pet", {Int(2, "pFestivalValuePet")}},
    {"EventReward", {Int(2, "pFestivalValueEventReward")}},
};
// clang-format on

// The rows that take more than a copy.

std::vector<std::optional<std::string>> Columns(const Values& row) {
    std::vector<std::optional<std::string>> columns;
    for (int number = 1; number <= ConfigModel::ValueCount; ++number) columns.push_back(row.At(number));
    return columns;
}

std::vector<std::string> PresentColumns(const Values& row) {
    std::vector<std::string> present;
    for (const auto& column : Columns(row)) {
        if (column) present.push_back(*column);
    }
    return present;
}

void ConfigSet(ConfigTarget& target, const Values& row) {
    for (const std::string& text : PresentColumns(row)) {
        try {
            const Values entry(TrimEnd(text));
            RunKind(Entries, entry.Required(1), target, entry);
        } catch (const std::exception& error) {
            target.log(fmt::format("Config Set Error : {}", error.what()));
        }
    }
}

void FactorConfigSet(ConfigTarget& target, const Values& row) {
    for (const std::string& text : PresentColumns(row)) {
        const Values entry(TrimEnd(text));
        NeedFloats({3})(target, entry);
        RunKind(Factors, entry.Required(1), target, entry);
    }
}

// The columns of a "Festival" row that hold its boosts.
constexpr int FirstBoost = 3;
constexpr int LastBoost = 9;

void SetupFestival(ConfigTarget& target, const Values& row) {
    for (int column = FirstBoost; column <= LastBoost; ++column) {
        const Values entry(row.Required(column));
        NeedField(2)(target, entry);
        RunKind(Boosts, entry.Required(1), target, entry);
    }
    target.prefs.SetInt("pFestivalState", 1);
}

void AddMessages(ConfigTarget& target, const Values& row) {
    target.data.messageNumber = row.Row().ConfigAmount;
    std::ranges::copy(PresentColumns(row), std::back_inserter(target.data.messageList));
}

void AddEventTopRewards(ConfigTarget& target, const Values& row) {
    constexpr int RankBands = 10;
    std::vector<Data::EventTopRewardsData> bands;
    for (int column = 1; column <= RankBands; ++column) {
        const std::vector<int64_t> rewards = MireUtility::StrToLongList(row.Required(column));
        bands.push_back({rewards.at(0), rewards.at(1), rewards.at(2), rewards.at(3), rewards.at(4)});
    }
    std::ranges::copy(bands, std::back_inserter(target.data.eventTopRewardList));
}

void NameCardLeague(ConfigTarget& target, const Values& row) {
    target.data.cardLeagueLeaderBoardId = "topCardLeague-" + row.Required(Amount);
    const std::vector<std::string> lines = SplitLines(Trim(row.Required(10)));
    if (lines.size() < 3) return;
    target.data.setNameList = Split(lines[0], "-");
    target.data.setNameListEn = Split(lines[1], "-");
    target.data.setNameListAr = Split(lines[2], "-");
}

void KeepMedals(ConfigTarget& target, const Values& row) {
    target.data.medalBucket = row.Row();
}

Step KeepColumns(std::vector<std::optional<std::string>> Data::*field) {
    return [=](ConfigTarget& target, const Values& row) { target.data.*field = Columns(row); };
}

/// A row that only players of these languages read.
Step In(std::vector<Language> languages, Steps steps) {
    return {[=](ConfigTarget& target, const Values& row) {
                if (std::ranges::count(languages, target.language) > 0) Run(steps, target, row);
            },
            ReadingsOf(steps)};
}

// clang-format off
const Steps ShopPrices = {
    Say("Shop Config Get , shop Price : ", 1),
    Texts(1, {"pShopPriceList", "pDailyOffer1", "pDailyOffer2", "pDailyOffer3"}), Int(5, "pDailyShopGift"),
    Texts(6, {"pElixirBase", "pCoinBase", "pXpBase"})};

const Kinds Rows = {
    {"Configs", {ConfigSet}},
    {"factorConfig", {FactorConfigSet}},
    {"message", {In({Language::Persian}, {AddMessages})}},
    {"messageEn", {In({Language::English}, {AddMessages})}},
    {"messageAr", {In({Language::Arabic}, {AddMessages})}},

    // Slot machine and village.
    {"slotMachineConfig", {
        Int(Amount, "pMaxChance"), Texts(1, {"countMaxList", "pOffsetList", "pChanceList"}),
        Texts(7, {"pModeStateFestival", "pModeElixirFestival"}),
        Keep(12, &Data::maxCapSlot), Keep(13, &Data::baseCoef), Keep(14, &Data::chanceConfig)}},
    {"modeConfig", {Int(Amount, "pModeConfigState"), Texts(1, {"pModeStateDefault", "pModeElixirDefault"})}},
    {"villagePriceConfig", {
        Int(Amount, "pBuildPriceBase"), Texts(1, {"pBuildsFactor", "pBuildsCap", "pVillageFactor", "pSplashPic"}),
        Keep(8, &Data::villageThresholds), Keep(9, &Data::divisionValues), Keep(10, &Data::minValue)}},
    {"ZoneConfig", {
        Int(Amount, "pNativeZoneState"), Texts(1, {"pNativeZoneOld", "pNativeIconNew", "pNativeIconTextConfig"})}},

    // Store, offers, cards and boosts.
    {"shopPrice", {In({Language::Persian}, ShopPrices)}},
    {"shopPriceEn", {In({Language::English, Language::Arabic}, ShopPrices)}},
    {"specialOfferData", {
        Keep(Amount, &Data::OfferState), Keep(Amount, &Data::OfferPrice), Keep(1, &Data::OfferCoin),
        Keep(2, &Data::OfferElixir), Keep(3, &Data::OfferFood), Keep(4, &Data::OfferXp), Keep(5, &Data::OfferToken),
        Keep(6, &Data::OfferCharge), Keep(7, &Data::OfferName), Keep(8, &Data::OfferBundle)}},
    {"ChargeConfig", {
        IfPresent(4, {Fields(4, {Millions<&Charge::cap1>(1), Millions<&Charge::cap2>(2),
                                 Float<&Charge::capValue1>(3), Float<&Charge::capValue2>(4)}),
                      Say("Charge Cap Config : ", 4)}),
        IfPresent(9, {Fields(9, {Millions<&Charge::cap1Usd>(1), Millions<&Charge::cap2Usd>(2),
                                 Float<&Charge::capValue1Usd>(3), Float<&Charge::capValue2Usd>(4)}),
                      Say("Charge Cap Config Usd : ", 9)}),
        While({General, 2, 3, "Charge Config"}, {
            Say("Charge Config Active : ", 8),
            Texts<&Charge::packPrices, &Charge::festivalStart, &Charge::festivalEnd>(1),
            Text<&Charge::discounts>(5), Texts<&Charge::giftsNormal, &Charge::giftsFestival>(7)})}},
    {"tokenConfig", {
        Texts(1, {"pTokenRewardType", "pTokenRewardValue"}), Keep(10, &Data::tokenRewardTypeList),
        Keep(11, &Data::tokenRewardCountList), Keep(12, &Data::tokenModeList), Text(3, "pTokenModeValue"),
        Fields(4, {NeedFloats({3, 4}), Ints(1, {"vipFactorCountToken", "villageFactorCountToken"}),
                   Float(3, "vipFactorToken"), Float(4, "villageFactorToken")}),
        Texts(5, {"pTokenPackData", "pOptionalPrice", "pOptionalElixir", "pOptionalCoin", "pOptionalXp"})}},
    {"WheelOfferData", {
        Texts(1, {"WheelOfferDataDice", "WheelOfferDataHeart", "WheelOfferDataSpade", "WheelOfferDataSpark",
                  "WheelOfferDataEnergy", "WheelOfferDataPotion", "WheelOfferDataDiceM", "WheelOfferDataHeartM",
                  "WheelOfferDataHeartL"})}},
    {"guaranteeConfigNew", {While({General, 3, 4}, {
        Say(" Active Guarantee Config: ", Amount), Int(Amount, "pGuaranteeNumber"), Int(1, "pGuaranteeValue"),
        Texts(2, {"pGuaranteeCheckPoints", "pGuaranteeStartTime", "pGuaranteeEndTime"})})}},
    {"PurchaseWheelConfigNew", {While({General, 3, 4}, {
        Say(" Active PurchaseWheel Config: ", Amount), Int(Amount, "pPurchaseWheelState"),
        Texts(1, {"pPurchaseWheelType1", "pPurchaseWheelType2"}),
        Texts(4, {"pPurchaseWheelTime", "pPurchaseWheelTitle"})})}},
    {"AcceleratorConfig", {While({General, 1, 2}, {
        Say(" Active Accelerator Config: ", Amount), Int(Amount, "PAcceleratorModeNumber"),
        Texts(1, {"PAcceleratorModeStart", "PAcceleratorModeEnd"})})}},
    {"AcceleratorConfigData", {
        Texts(6, {"PAcceleratorModeData1", "PAcceleratorModeData2", "PAcceleratorModeData3"}),
        Text(4, "PAcceleratorModeData4"),
        Fields(5, {Int(1, "pAcceleratorFactorVip"), Float(2, "pAcceleratorFactorValue")})}},
    {"Festival", {While({Exact, 1, 2}, {
        Say(" Active Festival Config: ", Amount), SetupFestival, Text(2, "pFestivalEndTime")})}},
    {"FestivalChest", {Keep(1, &Data::festivalChestTimeStart), Keep(2, &Data::festivalChestTimeEnd)}},
    {"DailyWheelConfig", {Texts(1, {"pDailyValues", "pDailyVipFactor", "pDailyVillageFactor"})}},
    {"ChestStarProbabilities", {Keep(1, &Data::chestStarProbabilitiesJson)}},
    {"albumLeague", {While({Exact, 2, 3, "Card League Config"}, {
        Say("Card League  Config Active : ", Amount), Keep(Amount, &Data::cardLeagueNumber),
        Keep(1, &Data::cardLeagueName), Keep(2, &Data::cardLeagueTimeStart), Keep(3, &Data::cardLeagueTimeEnd),
        Keep(4, &Data::cardLeagueSetRewardTypeList), Keep(5, &Data::cardLeagueSetRewardAmountLint),
        Keep(6, &Data::cardLeagueSetRewardTypeListEnd), Keep(7, &Data::cardLeagueSetRewardAmountLintEnd),
        Keep(8, &Data::cardLeagueBundleTag),
        Fields(11, {Keep(1, &Data::cardScoreX), Keep(2, &Data::cardScoreSet), Keep(3, &Data::cardScoreSetTotal)}),
        NameCardLeague})}},

    // Leagues. A side league's amount is the id of the `league_data` row that holds its window.
    {"LeagueActionConfig", {
        Int(Amount, "pLeagueDayHour"),
        Texts(1, {"pLeagueAction", "pMiniLeagueAction", "pMiniLeagueCap", "pChargeMaxWinnerLeague",
                  "pLeagueLimitedData", "ActionConfigEvent1", "ActionConfigEvent2", "ActionConfigEvent3",
                  "ActionConfigEvent4"})}},
    {"castleConfig", {
        Int(Amount, "pCastleBucketId"),
        Texts(1, {"pCastleTileDragon", "pCastleDiceStart", "pCastleDragonValue", "pCastleTileUp",
                  "pCastleDiceFactorList", "pCastleEnterToken"}),
        Text(8, "pCastleRewardData"), Int(9, "pDiceTileRewardBase")}},
    {"treasureData", {
        Int(Amount, "pTreasureBucketId"),
        Texts(1, {"pTreasureTileTrap", "pTreasureHeartData", "pTreasureTileValue", "pTreasureRewardData",
                  "pTreasureFactorData", "pTreasureEnterToken", "pUpgradeData", "pTreasureTileUp"})}},
    {"jungleData", {
        Int(Amount, "pJungleBucketId"),
        Texts(1, {"pJungleEnterToken", "pJungleSpadeData", "pJungleHoleValue", "pJungleRewardData",
                  "pJungleFactorData"})}},
    {"SkyData", {
        Int(Amount, "pSkyBucketId"),
        Texts(1, {"pSkyEnterToken", "pSkySparkData", "pSkyIndexValue", "pSkyRewardData", "pSkySliderData"})}},
    {"museumLeagueConfigs", {
        Int(Amount, "pMuseumBucketId"),
        Texts(1, {"pMuseumEntryData", "pMuseumRewardData", "pMuseumDataFactor", "pMuseumScoreData",
                  "pMuseumSliderData"})}},
    {"mansionLeagueConfig", {
        Int(Amount, "pMansionBucketId"),
        Texts(1, {"pMansionItemType", "pMansionEntryData", "pMansionRewardData", "pMansionFactorData",
                  "pMansionEntryData2", "pMansionSliderData"})}},
    {"legendaryLeague", {
        Int(Amount, "pLegendaryBucketId"),
        Texts(1, {"pLegendaryMainData", "pLegendaryFactorData", "pLegendaryRewardData", "pLegendaryEntryData",
                  "pLegendarySliderData"})}},
    {"arcadeLeagueData", {
        Int(Amount, "pArcadeLeagueBucketId"),
        Texts(1, {"pArcadeTileRewardIndex", "pArcadeTileRewardType", "pArcadeTileTorch", "pArcadeScoreData",
                  "pArcadeRewardValueData", "pArcadeFactorList", "pArcadeEntryData", "pArcadeSliderData"})}},
    {"AlchemyData", {
        Int(Amount, "pAlchemyBucketId"),
        Texts(1, {"pAlchemyEnterToken", "pAlchemyEnergyData", "pAlchemyScoreData", "pAlchemyRewardData"})}},
    {"sideBoosterConfig", {
        Int(Amount, "pSideBoosterState"),
        Texts(1, {"pSideBoosterItemType", "pSideBoosterItemValue", "pSideBoosterData", "pLiveTokenReq"})}},

    // Timed events.
    {"eventTopRewards", {AddEventTopRewards}},
    {"goldenLeague", {
        Int(Amount, "pWayLeagueBucketId"), Texts(1, {"pWayLeaguePrice", "pWayLeaguePriceUsd", "pGoldenTicketData"}),
        Text(9, "pChargePackDataUsd"), Text(7, "pTokenPackDataUsd"), Text(6, "pOptionalPriceUsd")}},
    {"taskConfig", {
        Say(" Task Config Get : taskConfig ", Amount), Int(Amount, "pTaskAmount"),
        Texts(1, {"pTaskConfig1", "pTaskConfig2", "pTaskConfig3", "pTaskStartTime", "pTaskEndTime",
                  "pTaskLeaderBoardId", "pTaskLeaderBoardIdPer", "pTaskLeagueRewardData"}),
        Int(9, "pTaskCancelPrice")}},
    {"taskConfigItemNew", {KeepColumns(&Data::taskConfigItemList)}},
    {"taskConfigRewardNew", {KeepColumns(&Data::pTaskConfigRewardList)}},
    {"dealConfigNew", {While({General, 1, 2}, {
        Say(" Active Deal Config: ", Amount), Int(Amount, "pDealIndex"),
        Texts(1, {"pDealStartTime", "pDealEndTime", "pDealLeaderBoardId"})})}},
    {"MarathonConfige", {
        Keep(Amount, &Data::marathonIndex), Keep(1, &Data::marathonStartTime),
        Items(2, {Keep(1, &Data::marathonDayLength), Keep(2, &Data::marathonDayMax)}),
        Items(3, {Keep(1, &Data::marathonRewardMain), Keep(2, &Data::marathonRewardLottery)}),
        Keep(4, &Data::marathonPackagePricesList), Keep(5, &Data::marathonPackageTokensList),
        Keep(6, &Data::marathonPackageTimeRewardsList), Keep(7, &Data::marathonMilestoneTotalBuysList),
        Keep(8, &Data::marathonTopFactorList), Keep(9, &Data::marathonSecondFactorList),
        Keep(10, &Data::marathonBuysCheckPointList), Keep(11, &Data::marathonBuyRewardTimeList),
        Keep(13, &Data::marathonLimitedUsers)}},

    // Social.
    {"medalConfigList", {KeepMedals}},
    {"ConfigDuelNew", {
        Int(Amount, "pDuelVipRequest"), Ints(1, {"pDuelVipAccept", "pDuelVipElixir", "pDuelHour"}),
        Texts(4, {"pDuelRewardWin", "pDuelRewardNotWin"}), Int(6, "pDuelVipDistance"), Keep(8, &Data::duelTimeLength),
        Fields(9, {Keep(1, &Data::duelUnlockActCount), Keep(2, &Data::duelRewardToken),
                   Keep(3, &Data::duelRewardChestType)})}},
    {"teamConfig", {
        Int(Amount, "pTeamDuelStarValue"), Int(1, "pCreateTeamPrice"),
        Texts(2, {"pTeamMemberList", "pTeamVipList", "pTeamUpgradeCheckPoint", "pTeamDuelRequire",
                  "pTeamDuelTokenData", "pTeamDuelRubyData", "pTeamDuelActionData"}),
        Int(9, "pTeamCreateStars"), Say("Team Create Star Reward : ", 9),
        Keep(12, &Data::teamMemberMaxList), Keep(13, &Data::teamRubyCountList)}},
    {"socialdata", {
        Texts(1, {"pSocialTitle1", "pSocialLink1", "pSocialTitle2", "pSocialLink2", "pSocialTitle3", "pSocialLink3",
                  "pGmailTitle", "pGmailLink", "pPrivateChatNeed"})}},
    {"inviteConfig", {Texts(1, {"pInviteConfigCount", "pInviteConfigReward", "pInviteConfigRewardCode"})}},
};
// clang-format on

}  // namespace

const CatalogueShape& Catalogue() {
    static const CatalogueShape shape{Rows, Entries, Factors, Boosts, FirstBoost, LastBoost};
    return shape;
}

void ApplyConfig(const ConfigModel& row, ConfigTarget& target) {
    RunKind(Rows, row.ConfigName, target, Values(row));
}

void ApplyConfigs(std::span<const ConfigModel> rows, ConfigTarget& target) {
    std::vector<ConfigModel> eventBucketList;
    for (const ConfigModel& row : rows) {
        if (row.ConfigName.empty()) {
            target.log(" vBucket is null ");
        } else if (ToLower(Trim(row.ConfigName)) == ToLower("eventData")) {
            eventBucketList.push_back(row);
        } else {
            ApplyConfig(row, target);
        }
    }
    CheckEventList(std::move(eventBucketList), target);
}

}  // namespace game
