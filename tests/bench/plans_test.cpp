#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "server/database/cluster.h"
#include "server/database/setup.h"
#include "server/gateway/gateway.h"
#include "tools/bench/mix.h"

namespace tests {
namespace {

using nlohmann::json;

/// A database of its own that counts the plans of every statement, the ones inside functions too.
class CountedPlans {
public:
    CountedPlans() {
        server::Connection(cluster->Url())
            .RunScript("alter system set shared_preload_libraries = 'pg_stat_statements'");
        cluster->Crash();
        cluster->Start();
        server::Connection database(Url());
        database.RunScript("create extension pg_stat_statements");
        database.RunScript("alter system set pg_stat_statements.track = 'all'");
        database.RunScript("alter system set pg_stat_statements.track_planning = on");
        database.RunScript("select pg_reload_conf()");
        server::Migrate(Url(), server::ShareFolder());
        server::Seed(Url(), server::ShareFolder(), server::Rivals::Without);
        // One player sends here what a crowd's players send.
        database.RunScript("update private.request_limits set per_minute = null, per_day = null, bytes_per_day = null");
    }
    ~CountedPlans() {
        cluster.reset();
        remove_all(folder);
    }

    std::string Url() const { return cluster->Url(); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("tollbrisk-plans-{}", getpid());
    std::optional<server::Cluster> cluster{std::in_place, folder / "database", server::Cluster::Keeping::ThrowAway};
};

// PostgreSQL keeps one plan of a statement for all its runs only while a plan made for a run's own values costs no
// less than one made for any, and a function of SQL that is not inlined plans its statements at every call. A
// statement that is planned anew at each run, as one with a test that a value switches off, costs more to plan than
// to run. The game's whole mix is played here, a few times over, and no statement that it runs, at the top or inside
// a function, may be planned at most of its runs.
TEST(Plans, NoStatementThatTheGameRunsIsPlannedAtEachRun) {
    CountedPlans site;
    server::Connection database(site.Url());
    bench::Mix mix = bench::ReadMix(bench::RecordedMixFile());
    bench::MoveToBoards(mix, bench::BoardsRunning(database));
    server::Gateway gateway({.database = site.Url()});

    const json credentials = {{"email", "veteran@device.invalid"}, {"password", "the veteran's long secret"}};
    const server::Response signedUp =
        gateway.Handle({.method = "POST", .path = "/auth/sign-up", .body = credentials.dump()});
    ASSERT_EQ(signedUp.status, 200) << signedUp.body;
    const json session = json::parse(signedUp.body);
    const std::string player = session.at("user").at("id");
    const std::string authorization = "Bearer " + session.at("access_token").get<std::string>();

    std::vector<bench::Mix::Request> played = mix.prelude;
    played.insert(played.end(), mix.requests.begin(), mix.requests.end());
    constexpr int kRounds = 3;
    int sent = 0, answered = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const bench::Mix::Request& request : played) {
            // What the game sends back from an earlier answer is the recorded player's own.
            if (request.body.find("@learned:") != std::string::npos) continue;
            std::string body = request.body;
            for (size_t at = body.find(mix.player); at != std::string::npos; at = body.find(mix.player, at))
                body.replace(at, mix.player.size(), player);
            const server::Response response =
                gateway.Handle({.method = request.method,
                                .path = request.path,
                                .authorization = authorization,
                                .body = body,
                                .requestId = request.once ? fmt::format("plan-{}", sent) : "",
                                .letter = request.once ? request.letter : ""});
            ++sent;
            answered += response.status == 200;
        }
    }
    // Most of it is carried out, so that the statements of its work are run and not only those of refusals.
    EXPECT_GT(answered, sent * 3 / 4);

    // Each of the gateway's few connections makes a plan for a statement's first runs, before it keeps one.
    const server::Rows planned = database.RunScript(
        "select calls, plans, left(regexp_replace(query, '\\s+', ' ', 'g'), 200) from pg_stat_statements "
        "where calls >= 30 and plans * 2 > calls order by plans desc");
    for (const std::vector<std::string>& statement : planned) {
        ADD_FAILURE() << statement[1] << " plans in " << statement[0] << " runs: " << statement[2];
    }
    // The count is kept: the statements that run the most are there.
    EXPECT_FALSE(database.RunScript("select from pg_stat_statements where calls >= 30").empty());
}

}  // namespace
}  // namespace tests
