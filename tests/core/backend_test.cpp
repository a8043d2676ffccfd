/*
 * Drives the game's client against a local backend and checks how sign-in, saves, queries and
 * realtime messages behave when things go wrong. A Player stands for one device: Await runs a task
 * to its result, Wait lets time pass, and Restart begins the app anew on the same device. Faults
 * are set on the player's network, while bans, limits and test rows are written straight into the
 * database. The tests tell failures apart by the Kind of the error or by the outcome returned,
 * since callers act on that difference.
 */
#include "game/core/backend/realtime.h"
#include "game/core/device_info.h"
#include "game/core/rows/content_rows.h"
#include "game/core/rows/feature_rows.h"
#include "tests/core/player.h"

namespace game {
namespace {

using testing::HasSubstr;
using Kind = BackendError::Kind;
using BackendTest = CoreTest;

// The coroutine keeps just the reference, so the Realtime object must outlive the task. A failed
// connection leaves as an exception from the first line and never becomes false.
engine::Task<bool> Connected(Realtime& realtime) {
    co_await realtime.Connect();
    co_return realtime.Connected();
}

TEST_F(BackendTest, ADeviceSignsUpOnceAndKeepsItsAccount) {
    ASSERT_TRUE(sam.SignIn());
    const std::string userId = sam.Client().UserId();
    sam.Restart();
    ASSERT_TRUE(sam.SignIn());
    EXPECT_EQ(sam.Client().UserId(), userId);

    // The same device now has to come up under another user id, which also shows that the id kept
    // above was not simply a constant.
    sam.settings.testAccountState = 2;
    sam.Restart();
    ASSERT_TRUE(sam.SignIn());
    EXPECT_NE(sam.Client().UserId(), userId);
}

TEST_F(BackendTest, AFailedSignInCanBeRepeatedAndABanIsToldApart) {
    sam.network.Spoil(Fault::Lose, "sign-up");
    EXPECT_FALSE(sam.SignIn());
    // A lost request must not look like a ban: the flag stays clear, and the very next attempt may
    // succeed.
    EXPECT_FALSE(sam.game->Supabase().banState);
    EXPECT_TRUE(sam.SignIn());

    backend.Sql("update private.accounts set banned_until = 'infinity'");
    sam.Restart();
    EXPECT_FALSE(sam.SignIn());
    EXPECT_TRUE(sam.game->Supabase().banState);

    // A banned device is told so by the server as a banned account is.
    backend.Sql("update private.accounts set banned_until = null");
    // The account's own ban was lifted just before, so this row for the device is the one reason
    // left for the refusal.
    backend.Sql("insert into banned_devices values ('" + sam.game->Device().GetDeviceId() + "', 'Cheating')");
    sam.Restart();
    EXPECT_FALSE(sam.SignIn());
    EXPECT_TRUE(sam.game->Supabase().banState);
}

TEST_F(BackendTest, PlainHttpStaysOnThisMachine) {
    // The last two addresses merely look local. The first of them is a host name under
    // game.example that starts like an IP address; in the other, localhost:1 is the user part
    // before the @ and game.example is the host. Comparing prefixes would let both through.
    const std::pair<const char*, bool> cases[] = {{"http://localhost:8470/", true},
                                                  {"https://game.example", true},
                                                  {"http://game.example", false},
                                                  {"http://127.0.0.1.game.example", false},
                                                  {"http://localhost:1@game.example", false}};
    for (const auto& [url, allowed] : cases) {
        sam.settings.supabaseUrl = url;
        sam.Restart();
        EXPECT_EQ(sam.SignIn(), allowed) << url;
    }
    EXPECT_THAT(sam.phone.events, testing::Contains("SupabaseErrorInit"));
}

TEST_F(BackendTest, AFailedSaveReadIsNotAMissingRow) {
    using enum SaveLookup::Outcome;
    SupabaseManager& supabase = sam.game->Supabase();
    // Without a sign-in nothing can be known about the row, so the answer is Failed. A caller that
    // took it for NoRow would treat an existing save as absent.
    EXPECT_EQ(sam.Await(supabase.LoadUserGameData()).outcome, Failed);
    EXPECT_FALSE(sam.Await(supabase.SaveUserGameData({})).Stored());

    ASSERT_TRUE(sam.SignIn());
    EXPECT_EQ(sam.Await(supabase.LoadUserGameData()).outcome, NoRow);
    EXPECT_TRUE(sam.Await(supabase.SaveUserGameData({.JsonData2 = "{}"})).Stored());
    // The row exists by now and the fault spoils one request: the first read reports Failed, and
    // the next finds the data unchanged.
    sam.network.Spoil(Fault::Drop, "user_saves");
    EXPECT_EQ(sam.Await(supabase.LoadUserGameData()).outcome, Failed);
    EXPECT_EQ(sam.Await(supabase.LoadUserGameData()).row.JsonData2, "{}");
}

TEST_F(BackendTest, AnExpiredTokenIsRefreshedOrElseTheSaveSignsInAgain) {
    ASSERT_TRUE(sam.SignIn());
    backend.Advance(30h);
    // The backend's clock starts at 09:00 on 7 January 2030, and 30 hours later it is 15:00 on the
    // 8th. The call succeeds without a new sign-in by the test.
    EXPECT_EQ(sam.Await(sam.Client().Rpc<DateTime>("get_server_time")), DateTime(2030, 1, 8, 15));

    // After a year a plain table read is refused. Saving goes through the manager instead, which
    // signs in again by itself, and the log line proves that it took this path.
    backend.Advance(365 * 24h);
    EXPECT_THAT([&] { sam.Await(sam.Client().From<UserSave>().Get()); }, FailsWith(Kind::Table));
    EXPECT_TRUE(sam.Await(sam.game->Supabase().SaveUserGameData({})).Stored());
    EXPECT_THAT(sam.log, HasSubstr("after re-authentication"));
}

TEST_F(BackendTest, ErrorsTellWhichPartRefused) {
    ASSERT_TRUE(sam.SignIn());
    BackendClient& client = sam.Client();
    EXPECT_THAT([&] { sam.Await(client.SignIn("a@b.example", "wrong")); }, FailsWith(Kind::Account));
    EXPECT_THAT([&] { sam.Await(client.From<UserSave>().Upsert({.UserId = "other"})); }, FailsWith(Kind::Table));
    EXPECT_THAT([&] { sam.Await(client.Rpc("no_such_function")); }, FailsWith(Kind::Function));
    EXPECT_THAT([&] { sam.Await(client.Download("tollbrisk", "Png/none")); }, FailsWith(Kind::Storage));
    // The server does answer this call, but the condition it raises reports a broken connection,
    // so the client must class it as Network and not as Function.
    backend.Sql("create function cut_off() returns void language plpgsql as 'begin raise connection_failure; end'");
    backend.Sql("call private.expose_function('cut_off')");
    EXPECT_THAT([&] { sam.Await(client.Rpc("cut_off")); }, FailsWith(Kind::Network));
    // A limit is a refusal, which changed nothing, and no lost answer.
    backend.Sql("insert into private.request_limits values ('player', 'get_server_time', 0, null, null)");
    EXPECT_THAT([&] { sam.Await(client.Rpc("get_server_time")); }, FailsWith(Kind::Request));
    // This comes last, as the other cases need a running server. The limit of 0 still stands, so
    // Network in place of Request shows that no answer came.
    backend.running = false;
    EXPECT_THAT([&] { sam.Await(client.Rpc("get_server_time")); }, FailsWith(Kind::Network));
}

TEST_F(BackendTest, QueriesFilterOrderAndLimit) {
    // Makes 9 * 2 = 18 rows, Village1 to Village9 and Map1 to Map9, so a query that ignored its
    // type filter would return villages too.
    backend.Sql(
        "insert into bundle_data (bundle_name, type, bundle_number) "
        "select type || n, type, n from generate_series(1, 9) n, unnest('{Village,Map}'::text[]) type");
    ASSERT_TRUE(sam.SignIn());
    // Builds a new query at each call, so the filters of one expectation do not carry over into
    // the next.
    const auto maps = [&] { return sam.Client().From<BundleData>().Eq(&BundleData::Type, "Map"); };
    const auto number = &BundleData::BundleNumber;
    // The bounds are inclusive and leave maps 3, 4, 5 and 6; descending order with a limit of 2
    // keeps 6 and 5.
    EXPECT_EQ(sam.Await(maps().Gte(number, 3).Lte(number, 6).Order(number, Ordering::Descending).Limit(2).Get()),
              (std::vector<BundleData>{{"Map6", "Map", "", {}, 6}, {"Map5", "Map", "", {}, 5}}));
    // Just the name is selected, so the remaining fields keep their defaults and the row equals a
    // record made from the name alone.
    EXPECT_EQ(sam.Await(maps().Select({"bundle_name"}).Gt(number, 8).Single()), BundleData{"Map9"});
    EXPECT_EQ(sam.Await(maps().Gt(number, 9).Single()), std::nullopt);
}

TEST_F(BackendTest, EveryRowRecordFitsItsTable) {
    Player kim(backend, "the-long-random-secret-of-kim-s-device");
    ASSERT_TRUE(sam.SignIn() && kim.SignIn());
    const std::string me = sam.Client().UserId();
    const std::string other = kim.Client().UserId();

    // Selects every field of the record by name, so a column that the table lacks makes the server
    // refuse the query. The table may be empty, as no row is looked at.
    const auto readable = [&]<class Row>(const Row& row) {
        std::vector<typename Query<Row>::Column> columns;
        Row::VisitFields(row, [&](const char* key, const auto&, FieldSource) { columns.emplace_back(key); });
        EXPECT_NO_THROW(sam.Await(sam.Client().From<Row>().Select(columns).Get())) << Row::Table;
    };
    // The tuple's values are defaults that serve to carry the types; the fold calls readable once
    // for each.
    std::apply([&](auto... rows) { (readable(rows), ...); },
               std::tuple<BannedDeviceData, ConfigModel, LeagueData, BundleData, OfferData, GoldenWayData, MissionData,
                          EventCheckpointData, DealData, DealLevelData>());

    const auto insert = [&]<class Row>(const Row& row) {
        return sam.Await(sam.Client().From<Row>().Insert(row)).at(0);
    };
    // Compares the row that the server returns with the one sent, so a field that changes on the
    // way through the database, such as the Persian team name, fails the test.
    const auto upsert = [&]<class Row>(const Row& row) {
        EXPECT_EQ(sam.Await(sam.Client().From<Row>().Upsert(row)).at(0), row) << Row::Table;
    };
    upsert(UserData{.Id = me, .GlobalData = ToJson(GlobalData{})});
    // The revision that an upload names is the one before the stored row's.
    EXPECT_EQ(sam.Await(sam.Client().From<UserSave>().Upsert({.UserId = me, .Version = 1.1F})).at(0),
              (UserSave{.UserId = me, .Version = 1.1F, .Revision = 1}));
    upsert(UserSortableData{.UserId = me, .GlobalData = {.teamName = "گل"}});
    upsert(PurchaseData{.BuyerId = me, .Price = 5, .BuyNumber = 1, .UserData = {{"Days", 2}}, .Version = 1.1F});
    // A claim is written only by its function, and read back as the record.
    const WinnerData claim{.UserId = me, .RequestCharge = "money", .LeagueType = "League"};
    EXPECT_TRUE(sam.Await(sam.Client().Rpc<bool>("claim_prize", {{"p_claim", claim}})));
    EXPECT_EQ(sam.Await(sam.Client().From<WinnerData>().Get()).at(0).RequestCharge, "money");
    insert(DeleteAccountRequests{.UserId = me});
    kim.Await(kim.Client().From<UserReferralData>().Insert({.UserId = other}));
    backend.Sql(
        fmt::format("insert into private.identities (provider, subject, account_id) values ('google', 's', '{}')", me));
    insert(UserReferralHistory{.UserId = me, .TargetUserId = other});
    // The record is sent without an id, so a positive one in the returned row was assigned by the
    // database.
    EXPECT_GT(insert(SupportMessage{.UserId = me, .UserMessage = "Help"}).Id, 0);
    EXPECT_GT(insert(UserReferralData{.UserId = me}).Id, 0);

    // Both rows agree in the four conflict columns, so the second replaces the first and the sum
    // is 2. Were they stored side by side, it would be 1 + 2 = 3.
    for (const int score : {1, 2}) {
        const UserDataWayMission row{.UserId = me, .LeagueNumber = 1, .DayOfYear = 7, .Year = 2030, .Mission1 = score};
        sam.Await(
            sam.Client().From<UserDataWayMission>().Upsert(row, {"userid", "day_of_year", "year", "league_number"}));
    }
    EXPECT_EQ(backend.Sql("select sum(mission1) from \"UserDataWayMission\""), "2");
}

TEST_F(BackendTest, EveryConnectionCarriesTheClientKey) {
    driver::LocalBackend keyed(harness::Template::Bare, "the key");
    Player kim(keyed, "the-long-random-secret-of-kim-s-device");
    for (const char* key : {"the key", "another key"}) {
        SCOPED_TRACE(key);
        kim.settings.supabaseKey = key;
        kim.Restart();
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        const bool known = key == std::string_view("the key");
        EXPECT_EQ(kim.SignIn(), known);
        if (known) {
            EXPECT_TRUE(kim.Await(Connected(kim.Client().Realtime())));
        } else {
            EXPECT_THAT([&] { kim.Await(Connected(kim.Client().Realtime())); }, FailsWith(Kind::Network));
        }
    }
}

TEST_F(BackendTest, ASubscriptionOutlivesALostConnectionAndEndsWithItsHandle) {
    Player kim(backend, "the-long-random-secret-of-kim-s-device");
    ASSERT_TRUE(sam.SignIn() && kim.SignIn());
    // Kim sends and Sam then waits a second, which gives the message time to arrive before the
    // test goes on.
    const auto send = [&](const char* text) {
        kim.Await(kim.Client().From<UserMessageClass>().Insert({.SenderId = kim.Client().UserId(),
                                                                .ReceiverId = sam.Client().UserId(),
                                                                .Message = text,
                                                                .MessageType = "PvMessage"}));
        sam.Wait(1s);
    };
    Realtime& realtime = sam.Client().Realtime();
    std::string heard;
    auto subscription = sam.Await(realtime.Subscribe<UserMessageClass>(
        "public:user_messages", [&](const UserMessageClass& row) { heard += row.Message; }));
    EXPECT_THAT([&] { sam.Await(realtime.Subscribe<UserSave>("saves", {})); }, FailsWith(Kind::Request));
    send("a");

    // Seven seconds offline break the connection, and seven more online leave time to restore it.
    // Nobody subscribes again, so hearing b depends on the subscription being resumed.
    sam.network.online = false;
    sam.Wait(7s);
    sam.network.online = true;
    sam.Wait(7s);
    send("b");

    // Giving up the handle ends the subscription. Message c is still sent, and its absence from
    // the final text shows that the callback is no longer called.
    subscription.reset();
    send("c");
    EXPECT_EQ(heard, "ab");
}

TEST_F(BackendTest, WithoutRealtimeItTriesThreeTimesAndThenProbes) {
    sam.network.clock = nullptr;
    ASSERT_TRUE(sam.SignIn());
    sam.Wait(40s);
    EXPECT_THAT(sam.log, HasSubstr("attempt 3 failed"));
    // EndsWith also demands silence after the fifth poll: a sixth within the 40 seconds would add
    // lines behind it.
    EXPECT_THAT(sam.log, testing::EndsWith("[Try 5] SupabaseFallback polling data received.\n"
                                           "✅ Supabase Fallback polling finished after 5 tries.\n"));
}

}  // namespace
}  // namespace game
