/*
 * Applies configuration rows to preferences and save data and checks what each row leaves there.
 * Rows are built as JSON models and handed to ApplyConfigs with one target, which also carries the
 * clock, the language and the log and version callbacks. Later tests read the written preferences
 * back through the config records, and one compares the catalogue's own description with all
 * settings that the listed records declare. Other tests cover failures, date windows and the
 * choice of the current event.
 */
#include "game/startup/config/config_catalogue.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/core/config/event_config.h"
#include "game/core/config/game_config.h"
#include "game/core/config/league_config.h"
#include "game/core/config/side_league_config.h"
#include "game/core/config/social_config.h"
#include "game/core/config/store_config.h"
#include "tests/support/temporary_folder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Dates with slashes are read month first, so Now is noon on 1 June. The ISO dates used further
// down, in May and July, enclose it too.
constexpr const char* Past = "01/01/2026 00:00:00";
constexpr const char* Now = "06/01/2026 12:00:00";
constexpr const char* Future = "12/01/2026 00:00:00";

/// A row with these values in its first columns; null leaves one empty.
ConfigModel Row(const char* name, int amount, std::vector<const char*> values) {
    Json row{{"config_name", name}, {"config_amount", amount}};
    for (size_t i = 0; i < values.size(); ++i) {
        // Columns are numbered from 1, so values[0] becomes config_values1. A null leaves the key
        // out of the JSON altogether.
        if (values[i]) row.Set(fmt::format("config_values{}", i + 1), values[i]);
    }
    return row.As<ConfigModel>();
}

// A closed event both starts and ends in the future, so it has not begun; its other columns stay
// readable.
ConfigModel Event(int number, bool open) {
    return Row("eventData", number, {"icon", open ? Past : Future, Future, "fa-en-ar", "1-2", "3"});
}

struct ConfigCatalogueTest : testing::Test {
    void Apply(const std::vector<ConfigModel>& rows) { ApplyConfigs(rows, target); }

    // The order of these members matters: prefs takes its path from folder, and target, declared
    // last, is built from prefs and data. Destruction runs the other way, so the folder outlives
    // the preferences stored in it.
    tests::TemporaryFolder folder;
    engine::Prefs prefs{folder.Path() / "prefs.json"};
    ConfigSaveData data;
    std::string log;
    std::vector<float> versions;
    ConfigTarget target{.prefs = prefs,
                        .data = data,
                        .serverDateTime = DateTime::Parse(Now),
                        .language = Language::English,
                        .log = [this](std::string_view line) { log += line; },
                        .onVersion = [this](float version) { versions.push_back(version); }};
};

TEST_F(ConfigCatalogueTest, ABadEntryLosesOnlyItsOwnRest) {
    // Entries of a Configs row fail separately. sideVip-5-6 keeps its 6 although SideVipCastle is
    // not written, and saveTime and the last version still get through after ver-one and an empty
    // column.
    Apply({Row("Configs", 0,
               {"sideVip-5-6", "eventFactor-0.2-x-2-30-1.5", "banConfig-3", "ver-one", nullptr, "saveTime-9  ",
                "smChance-1.5", "ver-1.52"})});
    EXPECT_EQ(prefs.GetInt("SideVipTreasure"), 6);
    for (const char* key : {"SideVipCastle", "eventFactorOne", "pBanMinimumTime"}) EXPECT_FALSE(prefs.HasKey(key));
    EXPECT_EQ(prefs.GetInt("pSaveTime"), 9);
    // The default of -1 tells a stored 0 from a missing key: 1.5 is no whole number and is written
    // as 0.
    EXPECT_EQ(prefs.GetInt("pSmChance", -1), 0);
    EXPECT_THAT(versions, ElementsAre(1.52F));
    EXPECT_THAT(log, HasSubstr("Config Set Error : "));
}

TEST_F(ConfigCatalogueTest, ABadRowEndsTheStepAndKeepsWhatCameBefore) {
    const ConfigModel badRows[] = {
        Row("factorConfig", 0, {"daily-5"}),
        Row("factorConfig", 0, {"unknown-5-x"}),
        Row("Festival", 1, {Past, Future, "Vip-10"}),
        Row("dealConfigNew", 1, {"soon", Future}),
        Row("eventTopRewards", 0, std::vector<const char*>(10, "1-2-3-4")),
        Row("villagePriceConfig", 54, {"1.1"}),
        Row("MarathonConfige", 1, {Past, "7-"}),
        Row("ChargeConfig", 0, {nullptr, nullptr, nullptr, "2148-1-1-1"}),
    };
    for (const ConfigModel& bad : badRows) {
        // Clearing first makes sure that the 4 found below was written in this round and not left
        // by the row before.
        prefs.DeleteAll();
        // The bad row stands between two good ones. Its exception leaves ApplyConfigs, so the 5 is
        // never reached, and nothing rolls back the 4 already written.
        EXPECT_ANY_THROW(Apply({Row("Configs", 0, {"smChance-4"}), bad, Row("Configs", 0, {"smChance-5"})}))
            << bad.ToString();
        EXPECT_EQ(prefs.GetInt("pSmChance"), 4);
    }
}

TEST_F(ConfigCatalogueTest, ADatedRowCountsFromItsStartUntilJustBeforeItsEnd) {
    // The start is inclusive and the end exclusive: Now opens a window as its start and closes it
    // as its end. A missing start counts as begun, a missing end as over.
    const struct {
        const char* start;
        const char* end;
        bool open;
    } cases[] = {{Now, Future, true},     {Past, Now, false},     {Future, Future, false},
                 {nullptr, Future, true}, {Past, nullptr, false}, {"2026-05-01", "2026-07-01T00:00:00Z", true}};
    for (const auto& [start, end, open] : cases) {
        prefs.DeleteAll();
        Apply({Row("dealConfigNew", 7, {start, end, "topDeal-7"})});
        EXPECT_EQ(prefs.HasKey("pDealIndex"), open) << testing::PrintToString(std::pair(start, end));
    }
}

TEST_F(ConfigCatalogueTest, ChargeCapsAreWrittenWhileTheFestivalIsClosed) {
    Apply({Row("ChargeConfig", 1, {"19900", Future, Future, "500-900-1.2-1.5"})});
    // Caps are given in millions, so 900 is stored as 900,000,000, which still fits an int. The
    // pack prices in the first column wait for an open festival.
    EXPECT_EQ(prefs.GetInt("pChargeCap2"), 900'000'000);
    EXPECT_EQ(prefs.GetFloat("pChargeCapValue1"), 1.2F);
    EXPECT_FALSE(prefs.HasKey("pChargeCap1Usd") || prefs.HasKey("pChargePackData"));
}

// A step writes a field of a record only as the kind of setting that the record declares for it.
template <auto field>
concept WritesInt = requires { config::Int<field>(1); };
template <auto field>
concept WritesText = requires { config::Text<field>(1); };
// The concepts turn a call that would not compile into false, so a field used as the wrong kind of
// setting stops the build. capValue1 is read as a float, hence Int refuses it.
static_assert(WritesInt<&ChargeConfig::cap1> && WritesText<&ChargeConfig::packPrices>);
static_assert(!WritesInt<&ChargeConfig::packPrices> && !WritesText<&ChargeConfig::cap1>);
static_assert(!WritesInt<&ChargeConfig::capValue1>);

TEST_F(ConfigCatalogueTest, ARecordReadsWhatTheCatalogueWroteAndItsDefaultsForTheRest) {
    // Nothing has been applied yet, so these are the record's own defaults.
    EXPECT_THAT(ChargeConfig::Read(prefs).packPrices, ElementsAre(19900, 99900, 399900, 999900, 3999900));
    EXPECT_EQ(ChargeConfig::Read(prefs).festivalStart, std::nullopt);
    Apply({Row("ChargeConfig", 1, {"5- 6-x", Past, Future, "500-900-1.2-1.5", nullptr, nullptr, "1-2"})});
    const ChargeConfig config = ChargeConfig::Read(prefs);
    // Blanks around a piece are dropped and a piece that is no number becomes 0, so "5- 6-x" keeps
    // its three places.
    EXPECT_THAT(config.packPrices, ElementsAre(5, 6, 0));
    EXPECT_EQ(config.festivalStart, DateTime::Parse(Past));
    EXPECT_EQ(config.festivalEnd, DateTime::Parse(Future));
    EXPECT_EQ(config.cap2, 900'000'000);
    EXPECT_EQ(config.capValue2, 1.5F);
    EXPECT_THAT(config.giftsNormal, ElementsAre(1, 2));
    EXPECT_TRUE(config.giftsFestival.empty());
}

using Setting = std::pair<std::string, config::Stored>;

// Walks the readings depth first, because a reading may hold others in inner. One without a
// setting, or with an empty key, adds nothing itself, but its inner readings are still visited.
void CollectWritten(const std::vector<config::Reading>& reads, std::multiset<Setting>& written) {
    for (const config::Reading& read : reads) {
        if (read.setting && !read.setting->key.empty()) written.emplace(read.setting->key, read.setting->stored);
        CollectWritten(read.inner, written);
    }
}

template <class... Records>
std::multiset<Setting> Declared() {
    // A multiset keeps duplicates, which the count check in the next test needs. The outer fold
    // goes over the records and the inner one over the fields in each record's Settings tuple.
    std::multiset<Setting> declared;
    const auto add = [&](const auto& one) { declared.emplace(one.setting.key, one.setting.stored); };
    (std::apply([&](const auto&... fields) { (add(fields), ...); }, Records::Settings()), ...);
    return declared;
}

TEST(ConfigRecords, EachSettingHasOneFieldOfOneRecordAndTheCatalogueWritesEach) {
    std::multiset<Setting> written;
    const CatalogueShape& catalogue = Catalogue();
    for (const config::Kinds* kinds : {&catalogue.rows, &catalogue.entries, &catalogue.factors, &catalogue.boosts}) {
        for (const auto& [name, steps] : *kinds) CollectWritten(config::ReadingsOf(steps), written);
    }
    // The festival's state is the game's own: the catalogue sets it when a festival opens, the loader clears it.
    written.emplace(config::SettingOf<&FestivalConfig::state>().key, config::Stored::Int);

    const std::multiset<Setting> declared =
        Declared<GameConfig, SlotConfig, VillageConfig, RewardFactorConfig, ShopConfig, ChargeConfig, TokenConfig,
                 OptionalOfferConfig, GuaranteeConfig, PurchaseWheelConfig, DailyWheelConfig, AcceleratorConfig,
                 FestivalConfig, SlotLeagueConfig, SideLeagueConfig, WheelOfferConfig, CastleConfig, TreasureConfig,
                 JungleConfig, SkyConfig, MuseumConfig, MansionConfig, LegendaryConfig, ArcadeConfig, AlchemyConfig,
                 WeeklyEventConfig, WayConfig, TaskConfig, DealConfig, DuelConfig, TeamConfig, SocialConfig,
                 InviteConfig, ProfileConfig>();
    // A setting is a key with its stored kind; a count of 2 means that two fields claim it.
    for (const Setting& setting : declared) EXPECT_EQ(declared.count(setting), 1) << setting.first;
    // Several steps may write one setting, so repeats are dropped before comparing. Equality works
    // both ways: a declared setting that no step writes fails, and so does a written one without a
    // field.
    EXPECT_EQ(std::set(written.begin(), written.end()), std::set(declared.begin(), declared.end()));
}

TEST_F(ConfigCatalogueTest, AnEmptiedColumnGivesTheReadersDefaultBack) {
    // The second row has no values, and it must undo the first instead of leaving "1-2" behind.
    Apply({Row("DailyWheelConfig", 0, {"1-2"}), Row("DailyWheelConfig", 0, {})});
    EXPECT_EQ(prefs.GetString("pDailyValues", "default"), "default");
}

TEST_F(ConfigCatalogueTest, RowsFollowTheLanguageAndNamesTheirCase) {
    target.language = Language::Arabic;
    target.chatModerator = true;
    // In Arabic the messageAr row counts and messageEn does not, while prices come from
    // shopPriceEn. " EVENTDATA " is recognised despite blanks and capitals, but castleconfig is
    // not. A moderator's chat room gets "Test" added.
    Apply({Row("messageAr", 2, {"a", nullptr, "b"}), Row("messageEn", 3, {"c"}), Row("shopPriceEn", 0, {"1-2"}),
           Row("shopPrice", 0, {"3-4"}), Row("castleconfig", 9, {}), Row("Configs", 0, {"chatRoomNew-room7"}),
           Row(" EVENTDATA ", 4, {"icon", Past, Future, "fa-en-ar"})});
    EXPECT_EQ(data.messageNumber, 2);
    EXPECT_THAT(data.messageList, ElementsAre("a", "b"));
    EXPECT_EQ(prefs.GetString("pShopPriceList"), "1-2");
    EXPECT_FALSE(prefs.HasKey("pCastleBucketId"));
    EXPECT_EQ(prefs.GetString("chatRoomNew"), "room7Test");
    EXPECT_EQ(data.eventData.value().eventName, "ar");
}

TEST_F(ConfigCatalogueTest, TheCardLeagueFillsTheRecord) {
    Apply({Row("albumLeague", 3,
               {"Sea", Past, Future, "coin-Gems-TOKEN", " 5--x-7", "Xp", "1", "cards_3", nullptr, "a-b\nc-d\ne-f",
                "1-20-300"})});
    // Kinds ignore case and the unknown "Gems" is left out. In the amounts an empty piece is
    // skipped, yet x becomes 0, giving 5, 0, 7.
    EXPECT_THAT(data.cardLeagueSetRewardTypeList, ElementsAre(CardRewardType::Coin, CardRewardType::Token));
    EXPECT_THAT(data.cardLeagueSetRewardAmountLint, ElementsAre(5, 0, 7));
    EXPECT_THAT(data.setNameListEn, ElementsAre("c", "d"));
    EXPECT_EQ(data.cardLeagueLeaderBoardId, "topCardLeague-3");
    EXPECT_EQ(data.cardScoreSetTotal, 300);
}

TEST_F(ConfigCatalogueTest, TheHighestOpenEventWinsWithItsNeighbours) {
    const struct {
        std::set<int> open;
        std::array<int, 3> chosen;
    } cases[] = {{{}, {0, 0, 0}}, {{8}, {7, 8, 9}}, {{7}, {0, 7, 0}}, {{9}, {8, 9, 0}}, {{8, 9}, {8, 9, 9}}};
    const auto number = [](const auto& event) { return event ? event->eventNumber : 0; };
    for (const auto& [open, chosen] : cases) {
        data = {};
        Apply({Event(9, open.contains(9)), Event(7, open.contains(7)), Event(8, open.contains(8))});
        EXPECT_EQ((std::array{number(data.eventDataBefore), number(data.eventData), number(data.eventDataNext)}),
                  chosen);
    }
}

TEST_F(ConfigCatalogueTest, AnUnreadableEventEndsTheSearchButNotTheStep) {
    // Unlike the bad rows above, an unreadable date here does not throw: event 1 stays chosen and
    // the open event 3 is no longer considered.
    Apply({Event(1, true), Row("eventData", 2, {"icon", "soon", Future}), Event(3, true)});
    EXPECT_EQ(data.eventData.value().eventNumber, 1);
}

}  // namespace
}  // namespace game
