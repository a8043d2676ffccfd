/*
 * Turns the rows of the config table into stored settings and fields of the save record, with
 * tables in place of branches: a name picks a list of steps, and the steps run in order.
 * ApplyConfigs walks the rows and holds back those of the weekly event, while ApplyConfig looks
 * the others up in Rows. Rows named "Configs", "factorConfig" and "Festival" go one level deeper:
 * their columns are dash-separated entries whose first field is looked up in Entries, Factors or
 * Boosts. Everything is written through one ConfigTarget, so a later row overwrites what an
 * earlier one stored, except in the lists that are appended to.
 */
#include "game/startup/config/config_catalogue.h"

#include <fmt/core.h>

#include <map>

#include "game/core/config/event_config.h"
#include "game/core/config/game_config.h"
#include "game/core/config/league_config.h"
#include "game/core/config/side_league_config.h"
#include "game/core/config/social_config.h"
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

// A name that is not in the table is passed over without a log line or an exception, so a row or
// entry that this build does not know has no effect. The same goes for a misspelt name, which
// makes a value that silently stays unset worth checking here first. An exception from a step goes
// on to the caller.
void RunKind(const Kinds& kinds, std::string_view name, ConfigTarget& target, const Values& values) {
    if (const auto kind = kinds.find(name); kind != kinds.end()) Run(kind->second, target, values);
}

// The entries of "Configs" rows.

void SetVersion(ConfigTarget& target, const Values& entry) {
    // Runs after the step that stores the version, because "ver" lists it second, so the setting
    // is already written when onVersion is called. For "ver-1.5" field 2 is "1.5", and the
    // callback gets 1.5.
    target.onVersion(MireUtility::StrToFloat(entry.Required(2)));
}

// A plain Text step would not do, because the stored value depends on the player: with field 2
// "room7" a chat moderator gets "room7Test" and others get "room7". The flag is read when the step
// runs, not when the table is built. The reading still names the setting, so Catalogue shows this
// step like an ordinary copy.
Step SetChatRoom(int from) {
    constexpr Setting room = SettingOf<&SocialConfig::chatRoom>();
    return {[=](ConfigTarget& target, const Values& entry) {
                target.prefs.SetString(room.key, entry.Required(from) + (target.chatModerator ? "Test" : ""));
            },
            {{from, room}}};
}

using Game = GameConfig;
using Shop = ShopConfig;
using Side = SideLeagueConfig;
using Event = WeeklyEventConfig;
using Factor = RewardFactorConfig;

// clang-format off
const Kinds Entries = {
    {"ver", {Float<&Game::version>(2), SetVersion}},
    {"smChance", {Int<&SlotConfig::smallChance>(2)}},
    {"maxDollar", {Int<&Shop::maxDollar>(2)}},
    {"SideLeagueContinueState", {Int<&Side::continueState>(2)}},
    {"dollarPrice", {Int<&Shop::dollarPrice>(2)}},
    {"offerPriceFactor", {Int<&Shop::offerPriceFactor>(2)}},
    {"walletPriceUsdFactor", {Keep(2, &Data::walletPriceFactor)}},
    {"petUnlock", {Keep(2, &Data::petUnlockOtter), Keep(3, &Data::petUnlockLion), Keep(4, &Data::petUnlockCow)}},
    {"leagueBuyCondition", {Ints<&Side::buyCondition, &Side::buyConditionTime, &Side::buyConditionMax,
                                 &Side::buyConditionLastMinute, &Side::buyConditionLastMinute2>(2)}},
    {"multiTouchConfig", {Ints<&SlotConfig::multiTouchTime, &SlotConfig::multiTouchCount>(2)}},
    {"leagueData", {Ints<&SlotLeagueConfig::bucket, &SlotLeagueConfig::miniBucket>(2),
                    Texts<&SlotLeagueConfig::method, &SlotLeagueConfig::miniMethod>(4)}},
    {"chatRoomNew", {SetChatRoom(2)}},
    {"TextAssetBundleTag", {Text<&Game::textBundleTag>(2)}},
    {"lastVillage", {Ints<&VillageConfig::lastVillage, &VillageConfig::maxSetCount>(2)}},
    {"ViewSponsor", {Int<&Game::viewSponsor>(2)}},
    {"inquiryConfig", {NeedField(4), Ints<&ProfileConfig::inquiryElixirNeed, &ProfileConfig::inquiryVipNeed,
                                          &ProfileConfig::inquiryPrice>(2)}},
    {"eventFactor", {Say("Event Config Get : ", WholeEntry), NeedFloats({2, 3, 4, 6}), Float<&Event::factorOne>(2),
                     Float<&Event::factorTwo>(3), Float<&Event::factorThree>(4), Int<&Event::vipCap>(5),
                     Float<&Event::vipFactor>(6)}},
    {"Ping", {Int<&Game::pingMaximum>(2), Text<&Game::pingAddress>(3)}},
    {"sideVip", {Ints<&Side::jungleVip, &Side::treasureVip, &Side::castleVip, &Side::skyVip, &Side::alchemyVip,
                      &Side::arcadeVip, &Side::museumVip, &Side::mansionVip>(2)}},
    {"bucketUpdate", {Int<&Game::bucketUpdate>(2)}},
    {"vaskTimeState", {Int<&Game::cardTimerState>(2)}},
    {"sizeChecker", {Int<&Game::sizeChecker>(2)}},
    {"timeOffset", {Int<&Game::timeOffset>(2)}},
    {"intAdState", {Int<&Game::advertState>(2)}},
    {"factor", {NeedFloats({4, 5}), Ints<&Factor::vipFactorCount, &Factor::villageFactorCount>(2),
                Float<&Event::vipFactor>(4), Float<&Factor::villageFactor>(5)}},
    {"ChestConfig", {Text<&Game::chests>(2)}},
    {"missionSideLeagueCondition", {Int<&Side::missionCondition>(2)}},
    {"zarinpalDiscount", {Int<&Shop::gatewayDiscount>(2), Say("Zarinpal Discount Set From Server : ", 2)}},
    {"saveTime", {Int<&Game::saveTime>(2), Say("Save Time Set From Server : ", 2)}},
    {"banConfig", {NeedField(3), Ints<&Game::banMinimumTime, &Game::banMinimumPurchase>(2)}},
    {"topLeadData", {Text<&ProfileConfig::topStars>(2)}},
    {"WalletConfig", {Text<&Shop::wallet>(2), Say("Wallet Config Set : ", 2)}},
    {"clickerConfig", {Int<&SlotConfig::suspiciousTouches>(2)}},
};

// The entries of "factorConfig" rows: a kind of reward, the levels to a step, and the factor of each step.
const Kinds Factors = {
    {"friend", {Int<&Factor::friendVip>(2), Float<&Factor::friendValue>(3)}},
    {"daily", {Int<&Factor::dailyVip>(2), Float<&Factor::dailyValue>(3)}},
    {"return", {Int<&Factor::returnVip>(2), Float<&Factor::returnValue>(3)}},
    {"coupon", {Int<&Factor::couponVip>(2), Float<&Factor::couponValue>(3)}},
    {"video", {Int<&Factor::videoVip>(2), Float<&Factor::videoValue>(3)}},
    {"optional", {Int<&Factor::optionalVip>(2), Float<&Factor::optionalValue>(3)}},
    {"treasure", {Int<&Factor::treasureVip>(2), Float<&Factor::treasureValue>(3),
                  Float<&Factor::treasureValueLose>(4), Float<&Factor::treasureValueReward>(5)}},
    {"balloon", {Int<&Factor::balloonVip>(2), Float<&Factor::balloonValue>(3)}},
    {"WayReward", {Int<&Factor::wayVip>(2), Float<&Factor::wayValue>(3)}},
    {"SideLeaguesRewardFactor", {Int<&Factor::sideLeaguesVip>(2), Float<&Factor::sideLeaguesValue>(3)}},
    {"CalendarReward", {Int<&Factor::calendarVip>(2), Float<&Factor::calendarValue>(3),
                        Int<&Factor::calendarVipValue>(4)}},
    {"DuelStar", {Int<&Factor::duelVip>(2), Float<&Factor::duelValue>(3)}},
    {"CardsStar", {Int<&Factor::cardsStarVip>(2), Float<&Factor::cardsStarValue>(3)}},
    {"ExchangeChest", {Int<&Factor::exchangeVip>(2), Float<&Factor::exchangeValue>(3)}},
};

using Festival = FestivalConfig;

// The entries of a "Festival" row.
const Kinds Boosts = {
    {"Balloon", {Int<&Festival::balloon>(2)}},
    {"Coupon", {Int<&Festival::coupon>(2)}},
    {"Wallet", {Int<&Festival::wallet>(2)}},
    {"Build", {Int<&Festival::build>(2)}},
    {"Vip", {Int<&Festival::vip>(2)}},
    {"Pet", {Int<&Festival::pet>(2)}},
    {"EventReward", {Int<&Festival::eventReward>(2)}},
};
// clang-format on

// The rows that take more than a copy.

std::vector<std::optional<std::string>> Columns(const Values& row) {
    // Absent columns stay in the result as empty optionals, so the size is always ValueCount and
    // index n holds column n + 1. Callers that depend on a column's position need this form rather
    // than PresentColumns.
    std::vector<std::optional<std::string>> columns;
    for (int number = 1; number <= ConfigModel::ValueCount; ++number) columns.push_back(row.At(number));
    return columns;
}

// Closes the gaps that absent columns leave: with only columns 1 and 4 filled the result has two
// texts, at indexes 0 and 1. The column number is lost, so this suits rows whose columns are alike
// and name themselves, or are simply a list.
std::vector<std::string> PresentColumns(const Values& row) {
    std::vector<std::string> present;
    for (const auto& column : Columns(row)) {
        if (column) present.push_back(*column);
    }
    return present;
}

// Each column is an entry of its own, such as "maxDollar-40", where field 1 picks the steps from
// Entries and field 2 is the value. The columns may come in any order, and if two hold the same
// entry the later one overwrites the earlier.
void ConfigSet(ConfigTarget& target, const Values& row) {
    for (const std::string& text : PresentColumns(row)) {
        // The try block sits inside the loop so that one unreadable entry costs only itself: it is
        // logged and the next column is still read. Steps of that entry that ran before the
        // exception keep their effect, which is why some entries begin with NeedField or
        // NeedFloats.
        try {
            // Only the end is trimmed, which keeps trailing white space out of the last field.
            // White space before the name would stay in field 1, and the lookup would then find
            // nothing.
            const Values entry(TrimEnd(text));
            RunKind(Entries, entry.Required(1), target, entry);
        } catch (const std::exception& error) {
            target.log(fmt::format("Config Set Error : {}", error.what()));
        }
    }
}

// Reads entries such as "daily-5-0.2": the kind, the levels to a step (5) and the factor (0.2).
// Unlike ConfigSet it catches nothing, so an entry with too few fields ends this row and, through
// ApplyConfigs, all rows after it. Entries already read from earlier columns stay stored.
void FactorConfigSet(ConfigTarget& target, const Values& row) {
    for (const std::string& text : PresentColumns(row)) {
        const Values entry(TrimEnd(text));
        // Field 3 is checked before the lookup, so it must be there even for a kind that Factors
        // does not know. It also comes before any write: "daily-5" throws here and leaves the
        // stored levels untouched, where the steps alone would have stored the 5 first.
        NeedFloats({3})(target, entry);
        RunKind(Factors, entry.Required(1), target, entry);
    }
}

// The columns of a "Festival" row that hold its boosts.
constexpr int FirstBoost = 3;
// Columns 1 and 2 hold the window of the festival, so the boosts fill columns 3 to 9, one for each
// of the seven names in Boosts. Catalogue hands out both bounds, so a change here also changes
// what its readers see.
constexpr int LastBoost = 9;

// Runs only while the festival's window is open, as a step inside While. Each of the boost columns
// must be present, since Required throws on an absent one, but the boosts may stand in any order
// because the name in field 1 decides where the value goes.
void SetupFestival(ConfigTarget& target, const Values& row) {
    for (int column = FirstBoost; column <= LastBoost; ++column) {
        const Values entry(row.Required(column));
        // Makes a value field compulsory even when the name is unknown to Boosts and RunKind would
        // pass the entry over.
        NeedField(2)(target, entry);
        RunKind(Boosts, entry.Required(1), target, entry);
    }
    // Comes last, so the state is set to 1 only when every boost column could be read. If one
    // throws, the boosts before it are already stored, but this call has not switched the state.
    config::Store<&Festival::state>(target.prefs, 1);
}

// The number is replaced by each row while the texts are added to the list, so after two rows for
// the player's language the record holds the number of the second and the messages of both.
void AddMessages(ConfigTarget& target, const Values& row) {
    target.data.messageNumber = row.Row().ConfigAmount;
    std::ranges::copy(PresentColumns(row), std::back_inserter(target.data.messageList));
}

// Needs ten columns with at least five numbers each. A column with four numbers throws from at(4),
// and a sixth number would be ignored. Each row appends ten bands, so a second row of this name
// leaves twenty in the list instead of replacing the first ten.
void AddEventTopRewards(ConfigTarget& target, const Values& row) {
    constexpr int RankBands = 10;
    // The bands are gathered here first and appended only once all ten are read, so a bad column
    // cannot leave the record with part of a row.
    std::vector<Data::EventTopRewardsData> bands;
    for (int column = 1; column <= RankBands; ++column) {
        const std::vector<int64_t> rewards = MireUtility::StrToLongList(row.Required(column));
        bands.push_back({rewards.at(0), rewards.at(1), rewards.at(2), rewards.at(3), rewards.at(4)});
    }
    std::ranges::copy(bands, std::back_inserter(target.data.eventTopRewardList));
}

void NameCardLeague(ConfigTarget& target, const Values& row) {
    // The amount becomes part of the leaderboard's id, so an amount of 7 gives "topCardLeague-7".
    target.data.cardLeagueLeaderBoardId = "topCardLeague-" + row.Required(Amount);
    const std::vector<std::string> lines = SplitLines(Trim(row.Required(10)));
    // The lists are taken from column 10 together or not at all: with fewer than three lines the
    // record keeps the names it had, though the id above is already set. With three or more, each
    // line is one list with its names separated by dashes, and further lines are ignored.
    if (lines.size() < 3) return;
    target.data.setNameList = Split(lines[0], "-");
    target.data.setNameListEn = Split(lines[1], "-");
    target.data.setNameListAr = Split(lines[2], "-");
}

// Keeps the row as a whole instead of picking columns, so whoever uses the record reads the
// columns. A second such row replaces the first.
void KeepMedals(ConfigTarget& target, const Values& row) {
    target.data.medalBucket = row.Row();
}

// Stores the columns with their gaps, so index 0 of the field is always column 1. The member
// pointer is captured by value, which lets one function serve both task lists.
Step KeepColumns(std::vector<std::optional<std::string>> Data::*field) {
    return [=](ConfigTarget& target, const Values& row) { target.data.*field = Columns(row); };
}

/// A row that only players of these languages read.
Step In(std::vector<Language> languages, Steps steps) {
    // The language is compared when the row is applied, so the table is the same for every player.
    // For other languages the row does nothing, not even log. The readings are given whatever the
    // language, so a reader of the Catalogue sees the steps of all the languages.
    return {[=](ConfigTarget& target, const Values& row) {
                if (std::ranges::count(languages, target.language) > 0) Run(steps, target, row);
            },
            ReadingsOf(steps)};
}

// clang-format off
const Steps ShopPrices = {
    Say("Shop Config Get , shop Price : ", 1),
    Texts<&Shop::packPrices, &Shop::dayOffer1, &Shop::dayOffer2, &Shop::dayOffer3>(1), Int<&Shop::dailyShopGift>(5),
    Texts<&Shop::elixirBase, &Shop::coinBase, &Shop::xpBase>(6)};

using Slot = SlotConfig;
using Village = VillageConfig;
using Token = TokenConfig;
using Optional = OptionalOfferConfig;
using Wheel = WheelOfferConfig;
using Guarantee = GuaranteeConfig;
using PurchaseWheel = PurchaseWheelConfig;
using Accelerator = AcceleratorConfig;
using League = SlotLeagueConfig;
using Castle = CastleConfig;
using Treasure = TreasureConfig;
using Jungle = JungleConfig;
using Sky = SkyConfig;
using Museum = MuseumConfig;
using Mansion = MansionConfig;
using Legendary = LegendaryConfig;
using Arcade = ArcadeConfig;
using Alchemy = AlchemyConfig;
using Way = WayConfig;
using Task = TaskConfig;
using Deal = DealConfig;
using Duel = DuelConfig;
using Team = TeamConfig;
using Social = SocialConfig;
using Invite = InviteConfig;

// Names must match exactly, including case. The number in a step is a column of the row, but
// inside Fields or Items it counts from 1 again within that column's text. Steps outside a While
// run whatever the date: "ChargeConfig" stores its caps from columns 4 and 9 even when its window
// is closed. Some rows fill settings of other groups, as "goldenLeague" does for charge, token and
// optional offer prices. ShopPrices must stay defined above this table, because it is copied in
// while the table is being built.
const Kinds Rows = {
    {"Configs", {ConfigSet}},
    {"factorConfig", {FactorConfigSet}},
    {"message", {In({Language::Persian}, {AddMessages})}},
    {"messageEn", {In({Language::English}, {AddMessages})}},
    {"messageAr", {In({Language::Arabic}, {AddMessages})}},

    // Slot machine and village.
    {"slotMachineConfig", {
        Int<&Slot::maxChance>(Amount), Texts<&Slot::countMaxList, &Slot::offsets, &Slot::chances>(1),
        Texts<&Slot::festivalBets, &Slot::festivalLevels>(7),
        Keep(12, &Data::maxCapSlot), Keep(13, &Data::baseCoef), Keep(14, &Data::chanceConfig)}},
    {"modeConfig", {Int<&Slot::modeState>(Amount), Texts<&Slot::defaultBets, &Slot::defaultLevels>(1)}},
    {"villagePriceConfig", {
        Int<&Village::buildPriceBase>(Amount),
        Texts<&Village::buildsFactor, &Village::buildsCap, &Village::villageFactor, &Village::splashPicture>(1),
        Keep(8, &Data::villageThresholds), Keep(9, &Data::divisionValues), Keep(10, &Data::minValue)}},
    {"ZoneConfig", {
        Int<&Game::nativeZoneState>(Amount),
        Texts<&Game::nativeZoneOld, &Game::nativeIconNew, &Game::nativeIconText>(1)}},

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
        Texts<&Token::rewardType, &Token::rewardValue>(1), Keep(10, &Data::tokenRewardTypeList),
        Keep(11, &Data::tokenRewardCountList), Keep(12, &Data::tokenModeList), Text<&Token::modeValue>(3),
        Fields(4, {NeedFloats({3, 4}), Ints<&Token::vipFactorCount, &Token::villageFactorCount>(1),
                   Float<&Token::vipFactor>(3), Float<&Token::villageFactor>(4)}),
        Text<&Token::packs>(5),
        Texts<&Optional::prices, &Optional::elixir, &Optional::coin, &Optional::xp>(6)}},
    {"WheelOfferData", {
        Texts<&Wheel::dice, &Wheel::heart, &Wheel::spade, &Wheel::spark, &Wheel::energy, &Wheel::potion,
              &Wheel::diceMore, &Wheel::heartMore, &Wheel::heartMost>(1)}},
    {"guaranteeConfigNew", {While({General, 3, 4}, {
        Say(" Active Guarantee Config: ", Amount), Int<&Guarantee::number>(Amount), Int<&Guarantee::value>(1),
        Texts<&Guarantee::checkPoints, &Guarantee::start, &Guarantee::end>(2)})}},
    {"PurchaseWheelConfigNew", {While({General, 3, 4}, {
        Say(" Active PurchaseWheel Config: ", Amount), Int<&PurchaseWheel::state>(Amount),
        Texts<&PurchaseWheel::slots, &PurchaseWheel::festivalSlots>(1),
        Texts<&PurchaseWheel::festivalEnd, &PurchaseWheel::festivalTitle>(4)})}},
    {"AcceleratorConfig", {While({General, 1, 2}, {
        Say(" Active Accelerator Config: ", Amount), Int<&Accelerator::number>(Amount),
        Texts<&Accelerator::start, &Accelerator::end>(1)})}},
    {"AcceleratorConfigData", {
        Texts<&Accelerator::data1, &Accelerator::data2, &Accelerator::data3>(6),
        Text<&Accelerator::finalPercent>(4),
        Fields(5, {Int<&Accelerator::factorVip>(1), Float<&Accelerator::factorValue>(2)})}},
    {"Festival", {While({Exact, 1, 2}, {
        Say(" Active Festival Config: ", Amount), SetupFestival, Text<&Festival::end>(2)})}},
    {"FestivalChest", {Keep(1, &Data::festivalChestTimeStart), Keep(2, &Data::festivalChestTimeEnd)}},
    {"DailyWheelConfig", {
        Texts<&DailyWheelConfig::values, &DailyWheelConfig::vipFactor, &DailyWheelConfig::villageFactor>(1)}},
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
        Int<&League::dayHour>(Amount),
        Texts<&League::points, &League::miniPoints, &League::miniCap, &League::chargeMaxWinner, &League::limited,
              &Event::triplePoints, &Event::symbolPoints, &Event::attackPoints, &Event::raidPoints>(1)}},
    {"castleConfig", {
        Int<&Castle::bucket>(Amount),
        Texts<&Castle::dragonTiles, &Castle::diceStart, &Castle::dragonValue, &Castle::tileUp, &Castle::diceFactors,
              &Castle::entry>(1),
        Text<&Castle::rewards>(8), Int<&Castle::diceTileRewardBase>(9)}},
    {"treasureData", {
        Int<&Treasure::bucket>(Amount),
        Texts<&Treasure::trapTiles, &Treasure::hearts, &Treasure::tileValue, &Treasure::rewards, &Treasure::factors,
              &Treasure::entry, &Treasure::upgrade, &Treasure::tileUp>(1)}},
    {"jungleData", {
        Int<&Jungle::bucket>(Amount),
        Texts<&Jungle::entry, &Jungle::spades, &Jungle::holeValue, &Jungle::rewards, &Jungle::factors>(1)}},
    {"SkyData", {
        Int<&Sky::bucket>(Amount),
        Texts<&Sky::entry, &Sky::sparks, &Sky::indexValue, &Sky::rewards, &Sky::slider>(1)}},
    {"museumLeagueConfigs", {
        Int<&Museum::bucket>(Amount),
        Texts<&Museum::entry, &Museum::rewards, &Museum::factors, &Museum::scores, &Museum::slider>(1)}},
    {"mansionLeagueConfig", {
        Int<&Mansion::bucket>(Amount),
        Texts<&Mansion::itemTypes, &Mansion::game, &Mansion::rewards, &Mansion::factors, &Mansion::entry,
              &Mansion::slider>(1)}},
    {"legendaryLeague", {
        Int<&Legendary::bucket>(Amount),
        Texts<&Legendary::main, &Legendary::factors, &Legendary::rewards, &Legendary::entry,
              &Legendary::slider>(1)}},
    {"arcadeLeagueData", {
        Int<&Arcade::bucket>(Amount),
        Texts<&Arcade::tileRewardIndexes, &Arcade::tileRewardTypes, &Arcade::torchTiles, &Arcade::scores,
              &Arcade::rewards, &Arcade::factors, &Arcade::entry, &Arcade::slider>(1)}},
    {"AlchemyData", {
        Int<&Alchemy::bucket>(Amount),
        Texts<&Alchemy::entry, &Alchemy::energy, &Alchemy::scores, &Alchemy::rewards>(1)}},
    {"sideBoosterConfig", {
        Int<&Side::boosterState>(Amount),
        Texts<&Side::boosterItemTypes, &Side::boosterItemValues, &Side::booster, &Side::liveTokenNeed>(1)}},

    // Timed events.
    {"eventTopRewards", {AddEventTopRewards}},
    {"goldenLeague", {
        Int<&Way::bucket>(Amount), Texts<&Way::price, &Way::priceUsd, &Way::ticket>(1),
        Text<&Charge::packPricesUsd>(9), Text<&Token::packsUsd>(7), Text<&Optional::pricesUsd>(6)}},
    {"taskConfig", {
        Say(" Task Config Get : taskConfig ", Amount), Int<&Task::number>(Amount),
        Texts<&Task::rewards1, &Task::rewards2, &Task::rewards3, &Task::start, &Task::end, &Task::board,
              &Task::boardPer, &Task::ticket>(1),
        Int<&Task::cancelPrice>(9)}},
    {"taskConfigItemNew", {KeepColumns(&Data::taskConfigItemList)}},
    {"taskConfigRewardNew", {KeepColumns(&Data::pTaskConfigRewardList)}},
    {"dealConfigNew", {While({General, 1, 2}, {
        Say(" Active Deal Config: ", Amount), Int<&Deal::number>(Amount),
        Texts<&Deal::start, &Deal::end, &Deal::board>(1)})}},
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
        Int<&Duel::vipRequest>(Amount), Ints<&Duel::vipAccept, &Duel::vipElixir, &Duel::hour>(1),
        Texts<&Duel::rewardWin, &Duel::rewardNotWin>(4), Int<&Duel::vipDistance>(6), Keep(8, &Data::duelTimeLength),
        Fields(9, {Keep(1, &Data::duelUnlockActCount), Keep(2, &Data::duelRewardToken),
                   Keep(3, &Data::duelRewardChestType)})}},
    {"teamConfig", {
        Int<&Team::duelStarValue>(Amount), Int<&Team::createPrice>(1),
        Texts<&Team::members, &Team::vips, &Team::upgradeCheckPoints, &Team::duelRequire, &Team::duelTokens,
              &Team::duelRubies, &Team::duelActions>(2),
        Int<&Team::createStars>(9), Say("Team Create Star Reward : ", 9),
        Keep(12, &Data::teamMemberMaxList), Keep(13, &Data::teamRubyCountList)}},
    {"socialdata", {
        Texts<&Social::title1, &Social::link1, &Social::title2, &Social::link2, &Social::title3, &Social::link3,
              &Social::mailTitle, &Social::mail, &Social::privateChatNeed>(1)}},
    {"inviteConfig", {Texts<&Invite::counts, &Invite::rewards, &Invite::codeReward>(1)}},
};
// clang-format on

}  // namespace

// The shape holds references to the very tables that ApplyConfig uses, so the two cannot drift
// apart. Those tables are filled during static initialisation, so this must not be called from
// another file's static initialiser, which may run before they are filled.
const CatalogueShape& Catalogue() {
    static const CatalogueShape shape{Rows, Entries, Factors, Boosts, FirstBoost, LastBoost};
    return shape;
}

// The name is looked up as it stands, with no trimming or change of case, so "Festival " with a
// trailing space matches nothing. A row named "eventData" has no entry in Rows either and would be
// dropped here, which is why ApplyConfigs sorts those out first.
void ApplyConfig(const ConfigModel& row, ConfigTarget& target) {
    RunKind(Rows, row.ConfigName, target, Values(row));
}

void ApplyConfigs(std::span<const ConfigModel> rows, ConfigTarget& target) {
    std::vector<ConfigModel> eventBucketList;
    for (const ConfigModel& row : rows) {
        // A row without a name is logged and skipped rather than treated as an error, so the rows
        // after it are still read.
        if (row.ConfigName.empty()) {
            target.log(" vBucket is null ");
        } else if (ToLower(Trim(row.ConfigName)) == ToLower("eventData")) {
            // Event rows are recognised whatever their case or surrounding white space, so "
            // EventData" counts too. They are only collected here, since the choice needs all of
            // them together.
            eventBucketList.push_back(row);
        } else {
            ApplyConfig(row, target);
        }
    }
    // Reached only when no row has thrown, and then also with an empty list. By now every other
    // row is stored, so the choice is made on top of the settings from this same table.
    CheckEventList(std::move(eventBucketList), target);
}

}  // namespace game
