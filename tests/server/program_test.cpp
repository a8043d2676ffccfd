// The server as a program: real sockets, and one local server for several games.

#include <atomic>
#include <csignal>
#include <thread>

#include "server/database/cluster.h"
#include "server/database/connection.h"
#include "tests/server/backend.h"
#include "tests/support/temporary_folder.h"
#include "tools/harness/server_program.h"

namespace tests {
namespace {

struct Program : harness::ServerProgram {
    using ServerProgram::ServerProgram;

    // Opens a new connection for each call. It throws when the gateway cannot be reached, which
    // the loops of the crash test use to notice that theirs was killed.
    Reply Post(const std::string& path, const Json& body, const std::string& token = "") const {
        const server::Response response = harness::GatewayConnection(url).Post(path, body.dump(), token);
        return {response.status, Json::parse(response.body)};
    }
};

TEST(Program, ServesHttpAndWebSocket) {
    const harness::TestDatabase database(harness::Template::Bare);
    // Port 0 lets the system choose a free port, so tests can run side by side; `url` then holds
    // the address that was really taken.
    Program program({"serve", "--database", database.Url(), "--listen", "127.0.0.1:0"});
    const Json session = program.Post("/auth/sign-up", Backend::Credentials("ann")).Value();
    // Twice the limit is refused for its size with 413, whatever the body holds.
    EXPECT_EQ(program.Post("/auth/sign-up", std::string(2 * server::kMaxRequestBytes, 'x')).status, 413);

    harness::GatewayConnection socket(program.url);
    socket.Upgrade();
    const auto hear = [&socket] { return Json::parse(socket.Hear()); };
    // The socket signs in before it subscribes. Signing in brings no message of its own, so the
    // first one heard is the answer to the subscription. The test waits for it, because a row
    // inserted earlier might not be announced.
    socket.Send(Json({{"type", "auth"}, {"token", session["access_token"]}}).dump());
    socket.Send(Json({{"type", "subscribe"}, {"channel", "c"}, {"table", "user_messages"}}).dump());
    ASSERT_EQ(hear()["type"], "subscribed");

    // Ann is both sender and receiver, so one account is enough to send the message and to hear of
    // it.
    const Json row = {{"sender_id", session["user"]["id"]}, {"receiver_id", session["user"]["id"]}};
    const Reply stored = program.Post("/table/user_messages/insert", {{"row", row}}, session["access_token"]);
    ASSERT_TRUE(stored.Ok()) << stored;
    // The announced row equals the one the insert returned, including any columns that the
    // database filled in.
    EXPECT_EQ(hear()["row"], stored.body.at(0));
    // The socket is still open here, and must not keep the server from ending with status 0.
    EXPECT_EQ(program.End(SIGTERM), 0);
}

TEST(Program, ServesOnlyClientsThatKnowTheKey) {
    const harness::TestDatabase database(harness::Template::Bare);
    Program program({"serve", "--database", database.Url(), "--listen", "127.0.0.1:0", "--client-key", "the key"});
    // This function needs no signed-in player, as the next line shows, so the 401 can only come
    // from the key.
    EXPECT_EQ(harness::GatewayConnection(program.url).Post("/function/get_server_time", "{}").status, 401);
    EXPECT_EQ(harness::GatewayConnection(program.url, "the key").Post("/function/get_server_time", "{}").status, 200);
    EXPECT_ANY_THROW(harness::GatewayConnection(program.url).Upgrade());
    EXPECT_ANY_THROW(harness::GatewayConnection(program.url, "another key").Upgrade());
    harness::GatewayConnection known(program.url, "the key");
    known.Upgrade();
    // The key admits the program, not a player: the upgrade succeeds, yet subscribing still asks
    // for a sign-in.
    known.Send(R"({"type": "subscribe", "channel": "c", "table": "user_messages"})");
    EXPECT_EQ(Json::parse(known.Hear())["message"], "not signed in");
}

// The shared local server below shows that loopback is served.
// Clients that arrive together go to different workers, so that one's wait on the database holds the other up.
TEST(Program, SpreadsClientsThatArriveTogetherOverTheWorkers) {
    const harness::TestDatabase database(harness::Template::Bare);
    Program program({"serve", "--database", database.Url(), "--listen", "127.0.0.1:0", "--workers", "2"});
    const Json session = program.Post("/auth/sign-up", Backend::Credentials("ann")).Value();
    harness::GatewayConnection waiting(program.url), other(program.url);

    server::Connection owner(database.Url());
    // The transaction stays open after the script. Its lock lets others read the table but makes
    // every write to it wait until the commit.
    owner.RunScript("begin; lock table user_saves in exclusive mode");
    std::atomic<bool> saved = false;
    std::jthread save([&] {
        const Json row = {{"row", {{"user_id", session["user"]["id"]}, {"json_data_2", "{}"}}}};
        saved = waiting.Post("/table/user_saves/upsert", row.dump(), session["access_token"]).status == 200;
    });
    // Waits until the database reports a lock that is not granted, which is the save being held
    // up. Without this the next request might be answered before the save had reached the
    // database, and would prove nothing.
    while (server::FirstValue(owner.Run({"select count(*) from pg_locks where not granted"})) == "0")
        std::this_thread::sleep_for(std::chrono::milliseconds(5));

    // On the same worker as the save this call would hang, since the commit that frees the save
    // comes only after it.
    EXPECT_EQ(other.Post("/function/get_server_time", "{}").status, 200);
    // Shows that the save was still waiting when the other client got its answer.
    EXPECT_FALSE(saved);
    owner.RunScript("commit");
    save.join();
    EXPECT_TRUE(saved);
}

// Both addresses listen on every interface, for IPv4 and for IPv6. The program must give up by
// itself: it has no url, and its status is 1 instead of the 0 with which a serving program answers
// SIGTERM.
TEST(Program, IssuesTestIdentitiesOnLoopbackOnly) {
    const harness::TestDatabase database(harness::Template::Bare);
    for (const char* address : {"0.0.0.0:0", "[::]:0"}) {
        Program program({"serve", "--database", database.Url(), "--local", "--listen", address});
        EXPECT_EQ(program.url, "") << address;
        EXPECT_EQ(program.End(SIGTERM), 1) << address;
    }
}

TEST(Program, TwoGatewaysServeOneDatabaseAndLoseNoAcknowledgedWriteToACrash) {
    const TemporaryFolder folder;
    // The database must keep what it has committed through the crash below, as the test compares
    // acknowledged writes with what is left.
    server::Cluster cluster(folder.Path() / "database", server::Cluster::Keeping::Durable);
    const std::vector<std::string> serve{"serve", "--database", cluster.Url(), "--listen", "127.0.0.1:0"};
    Program first(serve), second(serve);
    const Json session = first.Post("/auth/sign-up", Backend::Credentials("ann")).Value();
    const std::string token = session["access_token"];
    const Json user = session["user"]["id"];

    // The token was issued by the first gateway and is used here on the second, so sessions have
    // to be shared through the database.
    harness::GatewayConnection socket(second.url);
    socket.Upgrade();
    socket.Send(Json({{"type", "auth"}, {"token", token}}).dump());
    socket.Send(Json({{"type", "subscribe"}, {"channel", "c"}, {"table", "user_messages"}}).dump());
    socket.Hear();
    // Inserted through the first gateway and heard through the second. The subscription was
    // confirmed just before, so the row cannot slip past it.
    first.Post("/table/user_messages/insert", {{"row", {{"sender_id", user}, {"receiver_id", user}}}}, token);
    EXPECT_EQ(Json::parse(socket.Hear())["type"], "insert");

    // Each call adds one point, so the final score is the number of calls that were stored.
    const Json point = {{"p_leaderboard_id", "topStar2"}, {"p_score", 1},      {"p_score_time", ""},
                        {"p_update_type", "sum"},         {"p_user_data", ""}, {"p_user_id", user}};
    // A call is counted as sent before it goes out and as acknowledged after its answer. A crash
    // may lose the answer to a stored call, so the stored score can lie anywhere from
    // `acknowledged` to `sent`, both included.
    std::atomic<int> sent = 0, acknowledged = 0;
    // A jthread passes its own stop token as the first argument, and its destructor asks for the
    // stop and joins. The blocks below therefore decide how long each loop runs.
    const auto score = [&](std::stop_token stop, const Program* gateway) {
        while (!stop.stop_requested()) {
            try {
                ++sent;
                const bool stored = gateway->Post("/function/submit_score", point, token).Ok();
                acknowledged += stored;
                // Pauses only after a refusal, so that the loop does not spin while the database
                // is down.
                std::this_thread::sleep_for(std::chrono::milliseconds(stored ? 0 : 100));
            } catch (const std::exception&) {
                return;  // This gateway was killed.
            }
        }
    };
    // Each gateway carries one player's saves, written whole as the game writes them, each with a higher spin count.
    struct Saves {
        explicit Saves(const Json& session) : token(session["access_token"]), user(session["user"]["id"]) {}
        std::string token;
        Json user;
        // Here `acknowledged` is the spin count of the last save that was confirmed, not a number
        // of saves.
        std::atomic<int> acknowledged = 0, sent = 0;
    };
    Saves onFirst(first.Post("/auth/sign-up", Backend::Credentials("bob")).Value());
    Saves onSecond(first.Post("/auth/sign-up", Backend::Credentials("cy")).Value());
    // Depends on nothing but the player and the spin count, so the row that was written can be
    // rebuilt from the count read back.
    const auto row = [](const Saves& saves, int spins) {
        const Json record = {{"uId", saves.user}, {"VillageName", "Rosa"}, {"CurrentSpineCount", spins}};
        return Json{{"user_id", saves.user},
                    {"user_name", "Rosa"},
                    {"phone_number", ""},
                    {"gmail", ""},
                    {"purchase_amount", 0},
                    {"purchase_count", 0},
                    {"version", 1.5},
                    {"store", "Bazaar"},
                    {"ban_state", 0},
                    {"json_data_1", "Desktop"},
                    {"json_data_2", record.dump()},
                    {"json_data_3", ""},
                    {"updated_at", "01/07/2030 09:00:00"}};
    };
    const auto save = [&](std::stop_token stop, const Program* gateway, Saves* saves) {
        while (!stop.stop_requested()) {
            try {
                // A failed attempt uses up its number too, so a higher count always means a later
                // save. This holds because no two threads save for the same player at once: the
                // second player's next thread starts only after the earlier one has been joined.
                const int spins = ++saves->sent;
                if (gateway->Post("/table/user_saves/upsert", {{"row", row(*saves, spins)}}, saves->token).Ok()) {
                    saves->acknowledged = spins;
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            } catch (const std::exception&) {
                return;
            }
        }
    };
    // Counts acknowledged scores from both gateways, not saves. Once the first gateway is dead, 30
    // more can only come from the second.
    const auto awaitMore = [&] {
        for (const int before = acknowledged; acknowledged < before + 30;)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // The last save that was acknowledged is read back whole, unless a later one got in and its answer was lost.
    const auto expectSaved = [&](const Saves& saves) {
        Reply read;
        // Right after the restart the gateway may still refuse, so the read is repeated until it
        // succeeds.
        while (!(read = second.Post("/table/user_saves/select", Json::object(), saves.token)).Ok())
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // A failed ASSERT leaves only this lambda; the test itself goes on.
        ASSERT_EQ(read.body.size(), 1) << saves.user;
        const int spins = Json::parse(read.body.at(0)["json_data_2"].get<std::string>())["CurrentSpineCount"];
        // With 41 acknowledged and 42 sent, both 41 and 42 are right, since the answer to 42 may
        // have been lost. Call this only when nothing is saving for the player, or the bounds move
        // during the check.
        EXPECT_GE(spins, saves.acknowledged.load()) << saves.user;
        EXPECT_LE(spins, saves.sent.load()) << saves.user;
        const Json written = row(saves, spins);
        for (const auto& [column, value] : written.items()) {
            if (column != "updated_at") EXPECT_EQ(read.body.at(0)[column], value) << column;
        }
    };
    {
        // Both gateways add to the same score at once. The second keeps doing so through the
        // database crash, so a call may be acknowledged right up to that moment.
        const std::jthread one(score, &first), two(score, &second), three(save, &first, &onFirst);
        {
            const std::jthread four(save, &second, &onSecond);
            awaitMore();
            // Cuts off whatever the first gateway is doing. Its two loops end when their next call
            // throws.
            first.End(SIGKILL);
            awaitMore();
        }
        // The saves stop just before the crash, so that none written after it can hide a loss.
        cluster.Crash();
        cluster.Start();
        // Read before saving starts again, as a new save would replace the row and hide a lost
        // one.
        expectSaved(onSecond);
        // The last loop of this block waits for a number above this one, which proves that the
        // second gateway can save again after the restart.
        const int savedBefore = onSecond.acknowledged;
        const std::jthread five(save, &second, &onSecond);
        awaitMore();
        while (onSecond.acknowledged <= savedBefore) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const Json own = {{"p_leaderboard_id", "topStar2"}, {"p_user_id", user}};
    // All threads have been joined by now, so the score and both counters stand still.
    const int stored = second.Post("/function/get_user_leaderboard_row", own, token).Value().at(0)["score"];
    EXPECT_GE(stored, acknowledged);
    EXPECT_LE(stored, sent);
    // This player's gateway is dead, so the saves written through it are read through the other
    // one.
    expectSaved(onFirst);
    expectSaved(onSecond);
}

TEST(Program, PlayersOnDifferentGatewaysShareATeamAndADuel) {
    harness::TestDatabase database(harness::Template::Bare);
    database.Sql("insert into configs (config_name, config_values8) values ('ConfigDuelNew', '10')",
                 harness::kStartTime);
    // One player with a server process of their own. Whatever two guests see of each other must
    // have passed through the database.
    struct Guest {
        Guest(const std::string& url, const std::string& name)
            : gateway({"serve", "--database", url, "--listen", "127.0.0.1:0"}),
              session(gateway.Post("/auth/sign-up", Backend::Credentials(name)).Value()),
              id(session["user"]["id"]) {}
        Json Call(const std::string& function, const Json& arguments) const {
            return gateway.Post("/function/" + function, arguments, session["access_token"]).Value();
        }
        // The order of these members matters: signing up needs the running gateway, and the id
        // comes from the session.
        Program gateway;
        Json session;
        std::string id;
    };
    const Guest ann(database.Url(), "ann"), bob(database.Url(), "bob");

    const Json team = ann.Call("party_create_new", {{"p_name", "Lions"},
                                                    {"p_description", "Roar!"},
                                                    {"p_logo_index", 0},
                                                    {"p_max_members", 0},
                                                    {"p_required_vip_level", 0},
                                                    {"p_creator_id", ann.id},
                                                    {"p_creator_username", ""},
                                                    {"p_initial_score", 3},
                                                    {"p_initial_ruby", 0},
                                                    {"p_creator_viplevel", 0},
                                                    {"p_creator_avatar_index", 0},
                                                    {"p_created_at", ""}})["id"];
    // Bob asks through his gateway, and ann finds and accepts the request through hers.
    bob.Call("party_request_join", {{"p_party_id", team},
                                    {"p_user_id", bob.id},
                                    {"p_username", ""},
                                    {"p_party_name", ""},
                                    {"p_viplevel", 0},
                                    {"p_avatar_index", 0},
                                    {"p_score", 4}});
    const Json request = ann.Call("party_get_pending_join_requests", {{"p_party_id", team}}).at(0)["id"];
    ann.Call("party_accept_join_request", {{"p_request_id", request}});
    // Ann's initial 3 and bob's 4 make 7, read on the gateway that did not accept the request.
    EXPECT_EQ(bob.Call("party_get_user_party_info", {{"p_user_id", bob.id}, {"p_party_id", team}})["score"], 7);

    const auto ask = [](const Guest& guest) {
        return guest.Call("duel_starter_v2",
                          {{"p_player", guest.id}, {"p_player_info", ""}, {"p_start_time", ""}, {"p_end_time", ""}});
    };
    const auto strike = [](const Guest* guest, int points) {
        // Points are added to the score, not put in its place: ten strikes of 5 make 50, and ten
        // of 7 make 70. The two players strike at the same time through different processes, so an
        // update that overwrote another would leave a total short.
        for (int count = 0; count < 10; ++count) {
            guest->Call(
                "duel_update_score_v2",
                {{"p_duel_id", 1}, {"p_player_id", guest->id}, {"p_new_score", points}, {"p_last_updated", ""}});
        }
    };
    // Ann asks first and waits for an opponent; bob's request on the other gateway must find her
    // instead of opening a second duel.
    ask(ann);
    ASSERT_EQ(ask(bob).at(0)["player2"], ann.id);
    { const std::jthread attacks(strike, &ann, 5), raids(strike, &bob, 7); }
    const auto scores = [](const Guest& guest) {
        const Json seen = guest.Call("duel_get_scores", {{"p_duel_id", 1}, {"p_player_id", guest.id}}).at(0);
        return Json::array({seen["player_score"], seen["opponent_score"]});
    };
    // Each player sees their own score first, so the two answers mirror each other.
    EXPECT_EQ(scores(ann), Json::array({50, 70}));
    EXPECT_EQ(scores(bob), Json::array({70, 50}));
}

TEST(Program, GamesShareALocalServerThatStopsWithTheLastAndKeepsItsData) {
    const TemporaryFolder folder;
    // The script after the dashes plays the part of the game that the host program starts.
    const auto host = [&folder](const std::string& script) {
        return std::vector<std::string>{"host", "--data", folder.Path(), "--", "sh", "-c", script};
    };
    Program first(host("exec sleep 600"));
    // Prints the address this game was given. It equals the first one's, so the second host joined
    // the running server.
    Program second(host("echo $TOLLBRISK_SERVER; exec sleep 600"));
    EXPECT_EQ(second.ReadLine(), first.url);
    // A killed host cannot hand anything over, yet the server must live on for the other game.
    first.End(SIGKILL);
    EXPECT_TRUE(second.Post("/auth/sign-up", Backend::Credentials("ann")).Ok());
    second.End(SIGKILL);
    // With both hosts gone the server stops by itself, and the lock becomes free once it has. The
    // third host starts only after that, so it cannot join the old server.
    ASSERT_TRUE(server::FileLock(folder.Path() / "server.lock")
                    .TryLock(server::FileLock::Mode::Exclusive, std::chrono::minutes(1)));

    // The shell prints its process id and is then replaced by sleep under the same id, so the
    // signal below reaches the game itself and not the host.
    Program third(host("echo $$; exec sleep 600"));
    // Signs in instead of signing up: the account was made under the earlier server and must still
    // be there.
    EXPECT_TRUE(third.Post("/auth/sign-in", Backend::Credentials("ann")).Ok());
    kill(std::stoi(third.ReadLine()), SIGTERM);
    // The game has already been told to stop, so End sends no further signal. The host passes on
    // the game's death in the way shells do, as 128 + 15 = 143.
    EXPECT_EQ(third.End(0), 128 + SIGTERM);
    // PostgreSQL removes this file when it shuts down, so its absence shows that the database was
    // stopped along with the last game.
    EXPECT_FALSE(exists(folder.Path() / "database/cluster/postmaster.pid"));
}

}  // namespace
}  // namespace tests
