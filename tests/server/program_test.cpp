// The server as a program: real sockets, and one local server for several games.

#include <atomic>
#include <csignal>
#include <thread>

#include "server/database/cluster.h"
#include "tests/server/backend.h"
#include "tests/support/temporary_folder.h"
#include "tools/harness/server_program.h"

namespace tests {
namespace {

struct Program : harness::ServerProgram {
    using ServerProgram::ServerProgram;

    Reply Post(const std::string& path, const Json& body, const std::string& token = "") const {
        const server::Response response = harness::GatewayConnection(url).Post(path, body.dump(), token);
        return {response.status, Json::parse(response.body)};
    }
};

TEST(Program, ServesHttpAndWebSocket) {
    const harness::TestDatabase database(harness::Template::Bare);
    Program program({"serve", "--database", database.Url(), "--listen", "127.0.0.1:0"});
    const Json session = program.Post("/auth/sign-up", Backend::Credentials("ann")).Value();
    EXPECT_EQ(program.Post("/auth/sign-up", std::string(2 * server::kMaxRequestBytes, 'x')).status, 413);

    harness::GatewayConnection socket(program.url);
    socket.Upgrade();
    const auto hear = [&socket] { return Json::parse(socket.Hear()); };
    socket.Send(Json({{"type", "auth"}, {"token", session["access_token"]}}).dump());
    socket.Send(Json({{"type", "subscribe"}, {"channel", "c"}, {"table", "user_messages"}}).dump());
    ASSERT_EQ(hear()["type"], "subscribed");

    const Json row = {{"sender_id", session["user"]["id"]}, {"receiver_id", session["user"]["id"]}};
    const Reply stored = program.Post("/table/user_messages/insert", {{"row", row}}, session["access_token"]);
    ASSERT_TRUE(stored.Ok()) << stored;
    EXPECT_EQ(hear()["row"], stored.body.at(0));
    EXPECT_EQ(program.End(SIGTERM), 0);
}

TEST(Program, TwoGatewaysServeOneDatabaseAndLoseNoAcknowledgedWriteToACrash) {
    const TemporaryFolder folder;
    server::Cluster cluster(folder.Path() / "database", server::Cluster::Keeping::Durable);
    const std::vector<std::string> serve{"serve", "--database", cluster.Url(), "--listen", "127.0.0.1:0"};
    Program first(serve), second(serve);
    const Json session = first.Post("/auth/sign-up", Backend::Credentials("ann")).Value();
    const std::string token = session["access_token"];
    const Json user = session["user"]["id"];

    harness::GatewayConnection socket(second.url);
    socket.Upgrade();
    socket.Send(Json({{"type", "auth"}, {"token", token}}).dump());
    socket.Send(Json({{"type", "subscribe"}, {"channel", "c"}, {"table", "user_messages"}}).dump());
    socket.Hear();
    first.Post("/table/user_messages/insert", {{"row", {{"sender_id", user}, {"receiver_id", user}}}}, token);
    EXPECT_EQ(Json::parse(socket.Hear())["type"], "insert");

    const Json point = {{"p_leaderboard_id", "crash"}, {"p_score", 1},      {"p_score_time", ""},
                        {"p_update_type", "sum"},      {"p_user_data", ""}, {"p_user_id", user}};
    std::atomic<int> sent = 0, acknowledged = 0;
    const auto load = [&](std::stop_token stop, const Program* gateway) {
        while (!stop.stop_requested()) {
            try {
                ++sent;
                const bool stored = gateway->Post("/function/submit_score", point, token).Ok();
                acknowledged += stored;
                std::this_thread::sleep_for(std::chrono::milliseconds(stored ? 0 : 100));
            } catch (const std::exception&) {
                return;  // This gateway was killed.
            }
        }
    };
    const auto awaitMore = [&] {
        for (const int before = acknowledged; acknowledged < before + 30;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    {
        const std::jthread one(load, &first), two(load, &second);
        awaitMore();
        first.End(SIGKILL);
        awaitMore();
        cluster.Crash();
        cluster.Start();
        awaitMore();
    }
    const Json own = {{"p_leaderboard_id", "crash"}, {"p_user_id", user}};
    const int stored = second.Post("/function/get_user_leaderboard_row", own, token).Value().at(0)["score"];
    EXPECT_GE(stored, acknowledged);
    EXPECT_LE(stored, sent);
}

TEST(Program, GamesShareALocalServerThatStopsWithTheLastAndKeepsItsData) {
    const TemporaryFolder folder;
    const auto host = [&folder](const std::string& script) {
        return std::vector<std::string>{"host", "--data", folder.Path(), "--", "sh", "-c", script};
    };
    Program first(host("exec sleep 600"));
    Program second(host("echo $TOLLBRISK_SERVER; exec sleep 600"));
    EXPECT_EQ(second.ReadLine(), first.url);
    first.End(SIGKILL);
    EXPECT_TRUE(second.Post("/auth/sign-up", Backend::Credentials("ann")).Ok());
    second.End(SIGKILL);
    ASSERT_TRUE(server::FileLock(folder.Path() / "server.lock")
                    .TryLock(server::FileLock::Mode::Exclusive, std::chrono::minutes(1)));

    Program third(host("echo $$; exec sleep 600"));
    EXPECT_TRUE(third.Post("/auth/sign-in", Backend::Credentials("ann")).Ok());
    kill(std::stoi(third.ReadLine()), SIGTERM);
    EXPECT_EQ(third.End(0), 128 + SIGTERM);
    EXPECT_FALSE(exists(folder.Path() / "database/cluster/postmaster.pid"));
}

}  // namespace
}  // namespace tests
