/*
 * Runs migrations and seeding against real databases and checks what they leave behind. The
 * fixture writes scripts and pictures into a temporary share folder, passes its path to
 * server::Migrate or server::Seed, and reads the outcome through Sql or the gateway. Seed is given
 * the time as an argument, so a test moves to a later day by changing now and seeding again. The
 * crash test starts a cluster of its own.
 */
#include "server/database/setup.h"

#include <fstream>

#include "server/database/cluster.h"
#include "tests/server/backend.h"
#include "tests/support/temporary_folder.h"

namespace tests {
namespace {

class DatabaseSetup : public BackendTest {
protected:
    // Opening the stream truncates, so writing a name again replaces the file: the tests mend a
    // migration and change a picture this way.
    void Write(const std::string& name, const std::string& text) {
        create_directories((share.Path() / name).parent_path());
        std::ofstream(share.Path() / name) << text;
    }

    TemporaryFolder share;
};

// The number in the name decides the order, not the folder: b/9001 must create the table before
// a/9002 fills it. In the first run 9003 inserts 3 and then fails, which takes the 3 back. The
// second run carries out only the mended 9003, so "2,4" remains.
TEST_F(DatabaseSetup, MigrationsRunOnceInOrderAndWhollyOrNotAtAll) {
    Write("sql/b/9001_first.sql", "create table steps (n int)");
    Write("sql/a/9002_second.sql", "insert into steps values (2)");
    Write("sql/a/9003_third.sql", "insert into steps values (3); select 1 / 0");
    EXPECT_THAT([&] { server::Migrate(database.Url(), share.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("9003_third.sql")));
    Write("sql/a/9003_third.sql", "insert into steps values (4)");
    server::Migrate(database.Url(), share.Path());
    EXPECT_EQ(Sql("select string_agg(n::text, ',' order by n) from steps"), "2,4");
}

TEST_F(DatabaseSetup, SeedingFollowsTheClockAndTheFilesAndAddsRivalsOnRequest) {
    Write("seed/content/a.sql",
          "insert into configs (id, config_name) values (1, app_now()::date) on conflict do nothing");
    Write("seed/rivals/a.sql", "select private.rival('one')");
    // The second round changes the picture and adds the rival; the third repeats it, and the rival
    // must not be added twice.
    const std::tuple<server::Rivals, const char*, const char*> rounds[] = {
        {server::Rivals::Without, "old", "0"}, {server::Rivals::With, "new", "1"}, {server::Rivals::With, "new", "1"}};
    for (const auto& [rivals, picture, rivalCount] : rounds) {
        Write("storage/Png/a.png", picture);
        server::Seed(database.Url(), share.Path(), rivals, now);
        EXPECT_EQ(gateway.Handle({"GET", "/storage/tollbrisk/Png/a.png"}).body, picture);
        EXPECT_EQ(Sql("select count(*) from private.accounts where is_rival"), rivalCount);
    }
    EXPECT_EQ(Sql("select config_name from configs"), "2030-01-07");
}

TEST_F(DatabaseSetup, AMessageGoesAt90Days) {
    const auto send = [&](const std::string& text) {
        ASSERT_TRUE(
            Insert(ann, "user_messages", {{"sender_id", ann.id}, {"receiver_id", bob.id}, {"message", text}}).Ok());
    };
    // Seeding is what removes old messages here, so each look at the table seeds first.
    const auto left = [&] {
        server::Seed(database.Url(), server::ShareFolder(), server::Rivals::Without, now);
        return Sql("select string_agg(message, ',' order by id) from user_messages");
    };
    send("old");
    now += std::chrono::days(89);
    Renew(ann);
    send("new");
    EXPECT_EQ(left(), "old,new");
    // "old" is now 91 days old and "new" is 2; one look earlier "old" was 89 days old and stayed.
    now += std::chrono::days(2);
    EXPECT_EQ(left(), "new");
}

TEST(Seeds, TheShippedOnesCanBeRunAgainOnALaterDay) {
    harness::TestDatabase database(harness::Template::Seeded);
    const std::string rivals = "select count(*) from private.accounts where is_rival";
    const std::string before = database.Sql(rivals);
    server::Seed(database.Url(), server::ShareFolder(), server::Rivals::With,
                 harness::kStartTime + std::chrono::days(40));
    EXPECT_EQ(database.Sql(rivals), before);
}

TEST(Cluster, TheGatewayCarriesOnAfterACrashOfTheDatabase) {
    const auto cluster = harness::StartThrowAwayCluster();
    server::Migrate(cluster->Url(), server::ShareFolder());
    server::Gateway gateway({.database = cluster->Url()});
    // The same gateway and session serve before, during and after the crash, so the gateway has to
    // replace its broken connections by itself.
    const Json session = Json::parse(
        gateway.Handle({.method = "POST", .path = "/auth/sign-up", .body = Backend::Credentials("ann").dump()}).body);
    const server::Request read{"POST", "/table/user_saves/select",
                               "Bearer " + session["access_token"].get<std::string>()};

    cluster->Crash();
    EXPECT_EQ(gateway.Handle(read).status, 503);
    cluster->Start();
    EXPECT_EQ(gateway.Handle(read).status, 200);
}

}  // namespace
}  // namespace tests
