// Past one machine: gateways on several addresses share one primary, and boards are read from a streaming replica.

#include <thread>

#include "server/database/cluster.h"
#include "server/database/connection.h"
#include "server/database/setup.h"
#include "tests/server/backend.h"
#include "tests/support/temporary_folder.h"
#include "tools/harness/server_program.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

// Runs the server by its command line and talks to it over HTTP, unlike the gateway objects that
// other tests call directly.
struct Gateway : harness::ServerProgram {
    Gateway(const server::Cluster& primary, const server::Cluster& replica, const std::string& address)
        : ServerProgram({"serve", "--database", primary.Url(), "--replica", replica.Url(), "--listen", address}) {}

    // Opens a new connection for each request. The answer must be JSON whatever its status, as
    // parsing throws otherwise.
    Reply Post(const std::string& path, const Json& body, const std::string& token = "") const {
        const server::Response response = harness::GatewayConnection(url).Post(path, body.dump(), token);
        return {response.status, Json::parse(response.body)};
    }
};

struct Player {
    Player(const Gateway& gateway, const std::string& name) {
        const Json session = gateway.Post("/auth/sign-up", Backend::Credentials(name)).Value();
        id = session["user"]["id"];
        token = session["access_token"];
    }

    // The update type "sum" adds to the stored score: 10 and then 5 make 15, which tells the old
    // board from the new one below.
    Reply Submit(const Gateway& gateway, int score) const {
        return gateway.Post("/function/submit_score",
                            {{"p_leaderboard_id", "topStar1"},
                             {"p_score", score},
                             {"p_score_time", ""},
                             {"p_update_type", "sum"},
                             {"p_user_data", "{}"},
                             {"p_user_id", id}},
                            token);
    }

    /// The score that the board shows for the player, or -1 for none.
    int64_t OnBoard(const Gateway& gateway) const {
        const Json rows = gateway
                              .Post("/function/get_leaderboard_with_user",
                                    {{"p_leaderboard_id", "topStar1"}, {"p_uid", id}, {"p_limit", 10}}, token)
                              .Value();
        for (const Json& row : rows) {
            // The board lists other players too, so the row is picked by its id and not by its
            // place.
            if (row["user_id"] == id) return row["score"];
        }
        return -1;
    }

    std::string id;
    std::string token;
};

/// Whether the condition came true within a few seconds, as a replica's replay does.
template <class Condition>
bool Soon(Condition condition) {
    // The steady clock keeps the deadline right if the system's time is changed. The condition
    // runs again every 20 ms, so it must be harmless to repeat.
    for (const auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        if (condition()) return true;
        std::this_thread::sleep_for(20ms);
    }
    // A last try after the deadline, for a condition that came true during the final sleep.
    return condition();
}

TEST(Replica, TwoGatewaysWriteToThePrimaryAndReadBoardsFromTheReplica) {
    // Declared first so that it is destroyed last, after the gateways and then the clusters that
    // keep their files in it.
    const TemporaryFolder folder;
    const server::Cluster primary(folder.Path() / "primary", server::Cluster::Keeping::Durable);
    // Only the primary is migrated: a streaming replica is read-only and gets the tables from its
    // primary.
    server::Migrate(primary.Url(), server::ShareFolder());
    const server::Cluster replica(folder.Path() / "replica", server::Cluster::Keeping::Durable, &primary);
    // Two addresses of this machine stand for two machines.
    const Gateway first(primary, replica, "127.0.0.1:0"), second(primary, replica, "127.0.0.2:0");
    const Player ann(first, "ann"), bob(second, "bob");

    // Each player submits at the gateway where they did not sign up, so a token from one must be
    // accepted by the other.
    ASSERT_TRUE(ann.Submit(second, 10).Ok());
    ASSERT_TRUE(bob.Submit(first, 3).Ok());
    EXPECT_TRUE(Soon([&] { return ann.OnBoard(first) == 10 && bob.OnBoard(second) == 3; }));

    // While the replica replays nothing, the boards stay as they were, although the primary has the new score.
    server::Connection standby(replica.Url());
    standby.RunScript("select pg_wal_replay_pause()");
    // The call above merely requests the pause. Until the state is "paused", the replica may still
    // replay, and the next score could slip onto the boards.
    ASSERT_TRUE(
        Soon([&] { return server::FirstValue(standby.Run({"select pg_get_wal_replay_pause_state()"})) == "paused"; }));
    ASSERT_TRUE(ann.Submit(first, 5).Ok());
    server::Connection operatorOfPrimary(primary.Url());
    EXPECT_EQ(server::FirstValue(
                  operatorOfPrimary.Run({"select score from leaderboard_scores where user_id = $1", {ann.id}})),
              "15");
    // The primary already holds 15, so a board that shows 10 was read from the replica. No waiting
    // here, since the old score must be there at once.
    EXPECT_EQ(ann.OnBoard(first), 10);
    EXPECT_EQ(ann.OnBoard(second), 10);

    standby.RunScript("select pg_wal_replay_resume()");
    // Shows that the boards were merely behind: once replay goes on, the 15 arrives without
    // another submission.
    EXPECT_TRUE(Soon([&] { return ann.OnBoard(first) == 15 && ann.OnBoard(second) == 15; }));
}

}  // namespace
}  // namespace tests
