#include "tests/server/backend.h"

namespace tests {
namespace {

class Realtime : public BackendTest {
protected:
    using Session = std::unique_ptr<server::RealtimeSession>;

    static Json Heard(const Session& session) {
        Json messages = Json::array();
        for (const std::string& text : session->Poll()) messages.push_back(Json::parse(text));
        return messages;
    }

    static Session Subscribe(server::Gateway& at, const Player& player, const std::string& table = "user_messages") {
        Session session = at.OpenRealtime("the key");
        if (!player.token.empty()) session->Send(Json({{"type", "auth"}, {"token", player.token}}).dump());
        session->Send(Json({{"type", "subscribe"}, {"channel", "inbox"}, {"table", table}}).dump());
        return session;
    }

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
    EXPECT_EQ(Heard(receiver), Json::array({{{"type", "insert"}, {"channel", "inbox"}, {"row", row}}}));
    EXPECT_EQ(Heard(sender), Json::array());
    EXPECT_EQ(Heard(stranger), Json::array());

    receiver->Send(R"({"type": "unsubscribe", "channel": "inbox"})");
    WriteToBob("unheard");
    other.PumpRealtime(std::chrono::milliseconds(100));
    EXPECT_EQ(Heard(receiver), Json::array());
}

TEST_F(Realtime, ARowThatItsReceiverMayNotReadIsHeldBack) {
    const Session receiver = Listening(gateway, bob);
    Sql("drop policy receiver on user_messages");
    WriteToBob("secret");
    EXPECT_EQ(Heard(receiver), Json::array());
}

TEST_F(Realtime, RefusesWhatItCannotServe) {
    for (const auto& [player, table] : {std::pair(nobody, "user_messages"), {ann, "user_saves"}, {ann, "unknown"}}) {
        const Session session = Subscribe(gateway, player, table);
        session->Send("not JSON");
        EXPECT_EQ(Column(Heard(session), "type"), Json({"error", "error"})) << table;
    }
}

TEST_F(Realtime, OnlyAKnownClientAndAnAdmittedDeviceAreServed) {
    server::Gateway keyed({.database = database.Url(), .clientKey = "the key", .clock = [this] { return now; }});
    EXPECT_EQ(keyed.OpenRealtime(""), nullptr);
    EXPECT_EQ(keyed.OpenRealtime("another key"), nullptr);
    const Session receiver = Listening(keyed, bob);
    WriteToBob("heard");
    EXPECT_EQ(Heard(receiver).size(), 1u);

    Sql("insert into banned_devices values ('ann', 'Cheating')");
    const Session banned = Subscribe(gateway, ann);
    EXPECT_THAT(Column(Heard(banned), "type"), testing::Contains("error"));
}

TEST_F(Realtime, SubscriptionsOutliveTheDatabasesConnections) {
    const Session receiver = Listening(gateway, bob);
    Sql("select count(pg_terminate_backend(pid, 5000)) from pg_stat_activity "
        "where datname = current_database() and pid <> pg_backend_pid()");
    EXPECT_EQ(Heard(receiver), Json::array());
    WriteToBob("again");
    EXPECT_EQ(Heard(receiver).size(), 1u);
}

}  // namespace
}  // namespace tests
