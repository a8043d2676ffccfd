/*
 * Checks who hears of a newly stored row over a realtime socket, and which sockets are refused or
 * closed. A test opens a session at a gateway, sends auth and then subscribe as JSON texts, stores
 * a row by a request or by SQL, and compares what the session was told. Several tests add another
 * gateway on the same database, so a row stored at one has to reach the other's sockets by way of
 * the database. The answer to a subscription comes through the same queue as the rows, so it is
 * read off before rows are counted.
 */
#include <fmt/format.h>

#include "tests/server/backend.h"

namespace tests {
namespace {

class Realtime : public BackendTest {
protected:
    using Session = std::unique_ptr<server::RealtimeSession>;

    // Polling takes the messages out: a second call returns just what came since the first, which
    // is why the tests can check one step after another on the same session.
    static Json Heard(const Session& session) {
        Json messages = Json::array();
        for (const std::string& text : session->Poll()) messages.push_back(Json::parse(text));
        return messages;
    }

    // Leaves the answers unread, so that callers can expect either a confirmation or errors. A
    // player without a token sends no auth at all, which is how a subscription without signing in
    // is tried.
    static Session Subscribe(server::Gateway& at, const Player& player, const std::string& table = "user_messages") {
        Session session = at.OpenRealtime("the key");
        if (!player.token.empty()) session->Send(Json({{"type", "auth"}, {"token", player.token}}).dump());
        session->Send(Json({{"type", "subscribe"}, {"channel", "inbox"}, {"table", table}}).dump());
        return session;
    }

    // The one expected message also shows that a successful auth is not answered. Reading it here
    // leaves the session empty for the test. The check is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value.
    Session Listening(server::Gateway& at, const Player& player) {
        Session session = Subscribe(at, player);
        EXPECT_EQ(Heard(session), R"([{"type": "subscribed", "channel": "inbox"}])"_json);
        return session;
    }

    Json WriteToBob(const std::string& message) {
        return Insert(ann, "user_messages", {{"sender_id", ann.id}, {"receiver_id", bob.id}, {"message", message}})
            .Value()
            .at(0);
    }
};

TEST_F(Realtime, ARowReachesItsReceiverOnlyAlsoAtAnotherGateway) {
    server::Gateway other({.database = database.Url(), .clock = [this] { return now; }});
    const Session receiver = Listening(other, bob);
    const Session sender = Listening(gateway, ann);
    const Session stranger = Listening(gateway, SignUp("cat"));

    // Longer than a notification may be.
    const Json row = WriteToBob(std::string(10'000, 'm'));
    // Comparing with the whole row shows that nothing was cut: PostgreSQL takes notification
    // payloads of less than 8000 bytes by default, and this message alone has 10,000.
    EXPECT_EQ(Heard(receiver), Json::array({{{"type", "insert"}, {"channel", "inbox"}, {"row", row}}}));
    EXPECT_EQ(Heard(sender), Json::array());
    EXPECT_EQ(Heard(stranger), Json::array());

    receiver->Send(R"({"type": "unsubscribe", "channel": "inbox"})");
    WriteToBob("unheard");
    // Gives a wrongly announced row time to arrive, as an empty answer read at once would prove
    // little. The empty list also shows that unsubscribing is not confirmed by a message.
    other.PumpRealtime(std::chrono::milliseconds(100));
    EXPECT_EQ(Heard(receiver), Json::array());
}

// However a row is stored, its receiver hears of it once on each socket, at the gateway that stored it and at another.
TEST_F(Realtime, EveryRoadAnnouncesARowOnceAtEveryGateway) {
    server::Gateway other({.database = database.Url(), .clock = [this] { return now; }});
    const auto message = [this](const std::string& text) {
        return Json{{"row", {{"sender_id", ann.id}, {"receiver_id", bob.id}, {"message", text}}}};
    };
    // A table whose inserts nobody hears, one of whose rows makes a trigger insert one that is heard.
    Sql(
        fmt::format("create function private.pass_on_for_test() returns trigger language plpgsql as $$ begin "
                    "insert into user_messages (sender_id, receiver_id, message) values (new.user_id, '{}', "
                    "new.event_name); return null; end $$",
                    bob.id));
    // The function reads the new row, so the trigger has to fire for each row. PostgreSQL ignores
    // what an after trigger returns, so the function's null does not drop the event.
    Sql("create trigger pass_on after insert on game_events for each row execute function private.pass_on_for_test()");
    const auto event = [this](const std::string& text) {
        return Json{{"row", {{"user_id", ann.id}, {"event_name", text}}}};
    };
    // The name is also the text that is stored, so a heard row can be traced to its road by
    // looking in the given column. The count is what each single socket must hear.
    struct Road {
        std::string name, table, column;
        std::function<void(const std::string& text)> store;
        size_t heard = 1;
    };
    const Road roads[] = {
        {"an insert", "user_messages", "message",
         [&](const std::string& text) { ASSERT_TRUE(Post(ann, "/table/user_messages/insert", message(text)).Ok()); }},
        {"an insert sent twice under one id", "user_messages", "message",
         [&](const std::string& text) {
             // Both copies carry the same text and so the same id, here "once-33" from the 33
             // characters of the name. The second must be answered as a success too, but must not
             // be announced again.
             for (int copy = 0; copy < 2; ++copy) {
                 ASSERT_TRUE(
                     Post(ann, "/table/user_messages/insert", message(text), "once-" + std::to_string(text.size()))
                         .Ok());
             }
         }},
        {"an insert at the other gateway", "user_messages", "message",
         [&](const std::string& text) {
             serving = &other;
             const Reply reply = Post(ann, "/table/user_messages/insert", message(text));
             // Set back before the assertion: a failed ASSERT returns from the lambda, and the
             // roads after it would then be sent to the wrong gateway.
             serving = &gateway;
             ASSERT_TRUE(reply.Ok());
         }},
        {"a function", "push_messages", "contents",
         [&](const std::string& text) {
             ASSERT_EQ(Call(ann, "send_push", {{"p_player_id", bob.id}, {"p_contents", text}}).Value(), true);
         }},
        {"a function sent twice under one id", "push_messages", "contents",
         [&](const std::string& text) {
             for (int copy = 0; copy < 2; ++copy) {
                 ASSERT_TRUE(
                     Post(ann, "/function/send_push", {{"p_player_id", bob.id}, {"p_contents", text}}, "push-once")
                         .Ok());
             }
         }},
        {"a trigger of a table whose inserts are not heard", "user_messages", "message",
         [&](const std::string& text) { ASSERT_TRUE(Post(ann, "/table/game_events/insert", event(text)).Ok()); }},
        {"such a trigger, sent twice under one id", "user_messages", "message",
         [&](const std::string& text) {
             for (int copy = 0; copy < 2; ++copy) {
                 ASSERT_TRUE(Post(ann, "/table/game_events/insert", event(text), "event-once").Ok());
             }
         }},
        {"the operator", "user_messages", "message",
         [&](const std::string& text) {
             // Goes straight to the database, past both gateways, so the announcement cannot
             // depend on a gateway having handled the insert. The text is pasted into a quoted
             // literal, so this road's name must not contain an apostrophe.
             Sql(fmt::format("insert into user_messages (sender_id, receiver_id, message) values ('{}', '{}', '{}')",
                             ann.id, bob.id, text));
         }},
        {"an insert that is refused", "user_messages", "message",
         [&](const std::string& text) {
             Json forged = message(text);
             // Ann's token with Bob as the sender: the insert is refused, and a refused row must
             // not be announced, hence the 0 below.
             forged["row"]["sender_id"] = bob.id;
             ASSERT_FALSE(Post(ann, "/table/user_messages/insert", forged).Ok());
         },
         0},
    };
    for (const Road& road : roads) {
        // New sockets for each road, opened before the row is stored, so that nothing left over
        // from the road before is counted.
        const Session here = Subscribe(gateway, bob, road.table), there = Subscribe(other, bob, road.table);
        ASSERT_EQ(Column(Heard(here), "type"), Json({"subscribed"})) << road.name;
        ASSERT_EQ(Column(Heard(there), "type"), Json({"subscribed"})) << road.name;

        // A failed ASSERT in here ends just the lambda; the counts below are still checked.
        road.store(road.name);
        for (const Session* session : {&here, &there}) {
            Json heard = Heard(*session);
            // One reading could miss a second announcement that is still on its way. Both gateways
            // are pumped and the session is read again, so a duplicate makes the count 2 instead
            // of 1.
            for (const auto pump : {&gateway, &other}) pump->PumpRealtime(std::chrono::milliseconds(50));
            for (const Json& late : Heard(*session)) heard.push_back(late);
            ASSERT_EQ(heard.size(), road.heard) << road.name << ": " << heard;
            for (const Json& insert : heard) {
                EXPECT_EQ(insert["type"], "insert") << road.name;
                EXPECT_EQ(insert["row"][road.column], road.name) << road.name;
            }
        }
    }
}

TEST_F(Realtime, ARowThatItsReceiverMayNotReadIsHeldBack) {
    const Session receiver = Listening(gateway, bob);
    // Dropped after the subscription was confirmed, so the row can be held back only if the right
    // to read is looked at again when the row is announced.
    Sql("drop policy receiver on user_messages");
    WriteToBob("secret");
    EXPECT_EQ(Heard(receiver), Json::array());
}

TEST_F(Realtime, RefusesWhatItCannotServe) {
    // Someone not signed in, a table that exists but is not offered, and a table that is not
    // there. The first pair is spelled out so that the type of the braced ones can be deduced.
    for (const auto& [player, table] : {std::pair(nobody, "user_messages"), {ann, "user_saves"}, {ann, "unknown"}}) {
        const Session session = Subscribe(gateway, player, table);
        session->Send("not JSON");
        // One error for the subscription and one for the broken text: a refusal does not end the
        // session, which still answers the next message.
        EXPECT_EQ(Column(Heard(session), "type"), Json({"error", "error"})) << table;
    }
}

TEST_F(Realtime, OnlyAKnownClientAndAnAdmittedDeviceAreServed) {
    server::Gateway keyed({.database = database.Url(), .clientKey = "the key", .clock = [this] { return now; }});
    EXPECT_EQ(keyed.OpenRealtime(""), nullptr);
    EXPECT_EQ(keyed.OpenRealtime("another key"), nullptr);
    const Session receiver = Listening(keyed, bob);
    // Written through the fixture's own gateway and heard at the keyed one.
    WriteToBob("heard");
    EXPECT_EQ(Heard(receiver).size(), 1u);

    Sql("insert into banned_devices values ('ann', 'Cheating')");
    const Session banned = Subscribe(gateway, ann);
    EXPECT_THAT(Column(Heard(banned), "type"), testing::Contains("error"));
}

// The attack: an access token that was handed out before a ban or a deletion still signs a socket in, and a
// socket that was signed in stays so.
TEST_F(Realtime, TheBannedAndTheDeletedAreNeitherSignedInNorKeptOn) {
    // Each case ruins its player for good, so each needs its own. Bob is left out because his
    // socket has to survive them all.
    const Player cat = SignUp("cat"), dan = SignUp("dan");
    const struct {
        const char* attack;
        Player player;
        std::string gone;
        const char* refusal;
    } cases[] = {
        {"a banned account", ann, "update private.accounts set banned_until = 'infinity' where id = '{}'",
         "user_banned: this account"},
        {"a deleted account", cat, "delete from private.accounts where id = '{}'", "user not found"},
        {"a banned device", dan, "insert into banned_devices values ('dan', 'Cheating')", "user_banned: this device"},
    };
    const Session bystander = Listening(gateway, bob);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attack);
        // The callbacks hold references to these three, so they are declared before the session:
        // locals are destroyed in reverse order, and the session goes first.
        std::mutex mutex;
        std::vector<Json> heard;
        bool hungUp = false;
        const Session live = gateway.OpenRealtime(
            "the key",
            [&](const std::string& text) {
                const std::lock_guard lock(mutex);
                heard.push_back(Json::parse(text));
            },
            [&] { hungUp = true; });
        live->Send(Json({{"type", "auth"}, {"token", c.player.token}}).dump());
        live->Send(R"({"type": "subscribe", "channel": "inbox", "table": "user_messages"})");

        // The statement is chosen at run time, so fmt cannot check it while compiling. The
        // device's statement has no placeholder, and fmt ignores the spare argument.
        Sql(fmt::format(fmt::runtime(c.gone), c.player.id));
        // At most 20 pumps of 50 ms, about a second, and fewer once the socket is closed.
        for (int pump = 0; pump < 20 && !hungUp; ++pump) gateway.PumpRealtime(std::chrono::milliseconds(50));
        EXPECT_TRUE(hungUp);
        {
            const std::lock_guard lock(mutex);
            // The client is told the reason before the connection ends.
            ASSERT_EQ(Column(Json(heard), "type"), Json({"subscribed", "error"}));
            EXPECT_THAT(heard[1]["message"].get<std::string>(), testing::HasSubstr(c.refusal));
        }

        const Session again = Subscribe(gateway, c.player);
        const Json refused = Heard(again);
        EXPECT_EQ(Column(refused, "type"), Json({"error", "error"}));
        // The first error answers the auth message, so it is the one that carries the reason; the
        // second is for the subscription that followed without a sign-in.
        EXPECT_THAT(refused[0]["message"].get<std::string>(), testing::HasSubstr(c.refusal));
    }
    // Lifting a ban, or banning for a time that has passed, closes nothing.
    Sql("update private.accounts set banned_until = '2030-01-01' where id = '" + bob.id + "'");
    gateway.PumpRealtime(std::chrono::milliseconds(100));
    // Ann is banned by now, so WriteToBob, which writes as her, can no longer be used.
    const Player eve = SignUp("eve");
    const Json row =
        Insert(eve, "user_messages", {{"sender_id", eve.id}, {"receiver_id", bob.id}, {"message", "still heard"}})
            .Value()
            .at(0);
    // The bystander was not read during the cases, so this single row also shows that the others'
    // bans and deletion sent it nothing.
    EXPECT_EQ(Heard(bystander), Json::array({{{"type", "insert"}, {"channel", "inbox"}, {"row", row}}}));
}

TEST_F(Realtime, SubscriptionsOutliveTheDatabasesConnections) {
    const Session receiver = Listening(gateway, bob);
    // Waits up to 5000 ms for each connection to end, so the old ones are gone before the next
    // step. Its own is spared, or the statement would cut itself off.
    Sql("select count(pg_terminate_backend(pid, 5000)) from pg_stat_activity "
        "where datname = current_database() and pid <> pg_backend_pid()");
    // The loss is not passed on to the client, neither as an error nor as a new confirmation.
    EXPECT_EQ(Heard(receiver), Json::array());
    WriteToBob("again");
    EXPECT_EQ(Heard(receiver).size(), 1u);
}

}  // namespace
}  // namespace tests
