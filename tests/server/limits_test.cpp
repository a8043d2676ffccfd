// What one player, or one address, may ask in a minute and in a day, and the refusal that comes after.

#include <fmt/format.h>

#include "tests/server/backend.h"

namespace tests {
namespace {

class Limits : public BackendTest {
protected:
    Limits() { serving = &counting; }

    /// A gateway of the test's clock that settles its counts with the others' only when it is told to.
    server::Gateway Counting() {
        return server::Gateway({.database = database.Url(), .clock = [this] { return now; }, .settling = {}});
    }

    std::string Counted(const std::string& target) {
        return Sql("select coalesce(sum(day_requests), 0) from private.request_counts where target = '" + target + "'");
    }

    server::Gateway counting = Counting();

    /// Sets a limit as an operator would. A null is no limit.
    void Limit(const std::string& scope, const std::string& target, const Json& perMinute, const Json& perDay,
               const Json& bytesPerDay = nullptr) {
        Sql(fmt::format(
            "insert into private.request_limits values ('{}', '{}', {}, {}, {}) on conflict (scope, target) "
            "do update set per_minute = excluded.per_minute, per_day = excluded.per_day, "
            "bytes_per_day = excluded.bytes_per_day",
            scope, target, perMinute.is_null() ? "null" : perMinute.dump(), perDay.is_null() ? "null" : perDay.dump(),
            bytesPerDay.is_null() ? "null" : bytesPerDay.dump()));
        // As it would at its next settling.
        counting.ReadLimits();
    }

    Reply Event(const Player& player, size_t detailBytes = 0, const std::string& requestId = "") {
        const Json row = {{"user_id", player.id}, {"event_name", "Spin"}, {"details", std::string(detailBytes, 'x')}};
        return Post(player, "/table/game_events/insert", {{"row", row}}, requestId);
    }

    Reply Guess(const Player& player, const std::string& code) {
        return Call(player, "use_gift_code_v4", {{"codename", code}, {"server_time", ""}});
    }

    std::string Events(const Player& player) {
        return Sql("select count(*) from game_events where user_id = '" + player.id + "'");
    }

    static int Count(const std::vector<Reply>& replies, int status) {
        return static_cast<int>(std::ranges::count(replies, status, &Reply::status));
    }
};

MATCHER(IsLimited, "") {
    return arg.status == 429 && arg.body.value("kind", "") == "request" &&
           arg.body.value("message", "").starts_with("rate_limited");
}

// The attack: one player wrote 329 MiB into game_events in a few seconds.
TEST_F(Limits, ADayOfEventsHoldsNoMoreThanItsBytes) {
    constexpr size_t kMiB = 1 << 20;
    int stored = 0;
    Reply last;
    for (int sent = 0; sent < 40 && (last = Event(ann, kMiB - 200)).Ok(); ++sent) ++stored;
    EXPECT_THAT(last, IsLimited());
    EXPECT_LE(stored, 16);
    EXPECT_GE(stored, 8);
    EXPECT_LE(std::stoll(Sql("select sum(length(details)) from game_events")), 16 * kMiB);
    // Small events of another player, and of the same one on the next day, are served.
    EXPECT_TRUE(Event(bob).Ok());
    now += std::chrono::hours(24);
    Renew(ann);
    EXPECT_TRUE(Event(ann, kMiB - 200).Ok());
}

TEST_F(Limits, EveryKindOfWriteHasItsMinuteAndItsDay) {
    const auto score = [this](const Player& player) {
        return Call(player, "submit_score",
                    {{"p_leaderboard_id", "topStar1"},
                     {"p_score", 1},
                     {"p_score_time", ""},
                     {"p_update_type", "sum"},
                     {"p_user_data", ""},
                     {"p_user_id", player.id}});
    };
    const auto save = [this](const Player& player) { return Upsert(player, "user_saves", {{"user_id", player.id}}); };
    const auto event = [this](const Player& player) { return Event(player); };
    // A board is read most of all, and may be read from a replica: it is counted all the same.
    const auto board = [this](const Player& player) {
        return Call(player, "get_leaderboard_with_user",
                    {{"p_leaderboard_id", "topStar1"}, {"p_uid", player.id}, {"p_limit", 10}});
    };
    const std::tuple<std::string, std::function<Reply(const Player&)>> writes[] = {
        {"submit_score", score}, {"user_saves", save}, {"game_events", event}, {"get_leaderboard_with_user", board}};
    for (const auto& [target, write] : writes) {
        SCOPED_TRACE(target);
        Limit("player", target, 3, 5);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(write(ann).Ok()) << i;
        EXPECT_THAT(write(ann), IsLimited());
        EXPECT_TRUE(write(bob).Ok());
        now += std::chrono::minutes(1);
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(write(ann).Ok()) << i;
        EXPECT_THAT(write(ann), IsLimited());
        now += std::chrono::hours(24);
        Renew(ann);
        Renew(bob);
        EXPECT_TRUE(write(ann).Ok());
    }
    // A refused request has not been carried out.
    EXPECT_EQ(Sql("select score from leaderboard_scores where user_id = '" + ann.id + "'"), "6");
    EXPECT_EQ(Events(ann), "6");
    // No request wrote a counter of its own: the gateway holds the counts until it settles them, in one statement.
    EXPECT_EQ(Sql("select count(*) from private.request_counts"), "0");
    // What it settles is of the current day only: the other targets' days are over.
    counting.SettleCounts();
    EXPECT_EQ(Sql("select count(*) from private.request_counts"), "1");
    EXPECT_EQ(Counted("get_leaderboard_with_user"), "1");
}

// What a gateway settles is kept only where a limit applies: a player's count under its target's own limit or the
// players' limit of every target, an address's under its target's own, and only for a known address.
TEST_F(Limits, ACountIsSettledOnlyUnderALimit) {
    Sql("delete from private.request_limits");
    Limit("player", "game_events", 4, nullptr);
    Limit("address", "sign-up", nullptr, 10);
    const auto settled = [this](const std::string& scope, const std::string& subject, const std::string& target) {
        const Json row = {{"scope", scope},       {"subject", subject}, {"target", target},  {"minute", 0},
                          {"minute_requests", 1}, {"day", 0},           {"day_requests", 1}, {"day_bytes", 1}};
        const std::string given = Json::array({row}).dump();
        const std::string answered = Sql(fmt::format("select count(*) from private.settle_counts('{}')", given));
        const std::string kept = Sql(fmt::format(
            "select count(*) from private.request_counts where scope = '{}' and subject = '{}' and target = '{}'",
            scope, subject, target));
        EXPECT_EQ(answered, kept) << "what is kept is what the gateway is told";
        return kept == "1";
    };
    const std::tuple<std::string, std::string, std::string, bool> cases[] = {
        {"player", "ann", "game_events", true},        {"player", "ann", "submit_score", false},
        {"address", "10.0.0.1", "sign-up", true},      {"address", "", "sign-up", false},
        {"address", "10.0.0.1", "game_events", false}, {"elsewhere", "ann", "game_events", false}};
    for (const auto& [scope, subject, target, kept] : cases) {
        EXPECT_EQ(settled(scope, subject, target), kept) << scope << " " << subject << " " << target;
    }
    Limit("player", "*", 600, nullptr);
    EXPECT_TRUE(settled("player", "ann", "submit_score"));
    EXPECT_FALSE(settled("address", "10.0.0.1", "submit_score"));
}

// A player whose requests reach several gateways: what each lets through is settled with the others about once a
// second, after which each knows the others' counts of the player.
TEST_F(Limits, GatewaysSettleTheirCountsWithEachOther) {
    Limit("player", "game_events", 4, nullptr);
    server::Gateway other = Counting();
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Event(ann).Ok()) << i;
    counting.SettleCounts();
    serving = &other;
    const Reply first = Event(ann, 0, "event-1");
    ASSERT_TRUE(first.Ok()) << first;
    // A repeat is taken into the counts, and given back when it is found settled: it is not in what is settled.
    EXPECT_EQ(Event(ann, 0, "event-1").body, first.body);
    other.SettleCounts();
    EXPECT_EQ(Counted("game_events"), "3");
    EXPECT_TRUE(Event(ann).Ok());
    EXPECT_THAT(Event(ann), IsLimited());
    // The first gateway learns the others' counts of a player when it next settles one of the player's requests: until
    // then it lets through what it would alone. So the limit is passed by at most what it lets through meanwhile.
    serving = &counting;
    EXPECT_TRUE(Event(ann).Ok());
    counting.SettleCounts();
    EXPECT_THAT(Event(ann), IsLimited());
    other.SettleCounts();
    EXPECT_EQ(Counted("game_events"), "5");
    EXPECT_EQ(Events(ann), "5");
    // A gateway that has settled nothing of a player since the minute turned counts it afresh, as the others do.
    now += std::chrono::minutes(1);
    serving = &other;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Event(ann).Ok()) << i;
    EXPECT_THAT(Event(ann), IsLimited());
}

TEST_F(Limits, ParallelRequestsPassNoLimit) {
    Limit("player", "game_events", 4, nullptr);
    const std::vector<Reply> replies = Race("game_events", 10, [this](int) { return Event(ann); });
    EXPECT_EQ(Count(replies, 200), 4);
    EXPECT_EQ(Count(replies, 429), 6);
    EXPECT_EQ(Events(ann), "4");
}

TEST_F(Limits, TheMinuteOfPushesCountsParallelCalls) {
    // Sixty a minute, of which 58 are sent.
    Sql(
        fmt::format("insert into push_messages (sender_id, receiver_id, contents) select '{}', '{}', 'hi' "
                    "from generate_series(1, 58)",
                    ann.id, bob.id));
    const std::vector<Reply> replies = Race("push_messages", 6, [this](int) {
        return Call(ann, "send_push", {{"p_player_id", bob.id}, {"p_contents", "hello"}});
    });
    EXPECT_EQ(std::ranges::count_if(replies, [](const Reply& reply) { return reply.Value() == true; }), 2);
    EXPECT_EQ(Sql("select count(*) from push_messages"), "60");
}

TEST_F(Limits, ARepeatOfASettledRequestIsCountedOnce) {
    Limit("player", "game_events", 2, nullptr);
    const Reply first = Event(ann, 0, "event-1");
    ASSERT_TRUE(first.Ok()) << first;
    for (int repeat = 0; repeat < 3; ++repeat) EXPECT_EQ(Event(ann, 0, "event-1").body, first.body);
    EXPECT_TRUE(Event(ann, 0, "event-2").Ok());
    // At the limit a repeat is answered still, and a request that is not settled yet is refused.
    EXPECT_EQ(Event(ann, 0, "event-1").body, first.body);
    // The limit is no answer to the request itself: it is not settled, and is carried out when sent again later.
    EXPECT_THAT(Event(ann, 0, "event-3"), IsLimited());
    EXPECT_THAT(Event(ann, 0, "event-3"), IsLimited());
    now += std::chrono::minutes(1);
    EXPECT_TRUE(Event(ann, 0, "event-3").Ok());
    EXPECT_EQ(Events(ann), "3");
}

// The attack: 300 guesses at gift codes in 0.3 s.
TEST_F(Limits, GiftCodeGuessesAreFewForAPlayerAndForAnAddress) {
    Sql("insert into private.gift_codes (code, reward_types, reward_values) values ('SECRET7', 'Coin', '5')");
    int answered = 0;
    for (int guess = 0; guess < 300; ++guess) answered += Guess(ann, fmt::format("GUESS{}", guess)).Ok();
    EXPECT_EQ(answered, 30);
    EXPECT_THAT(Guess(ann, "SECRET7"), IsLimited());
    EXPECT_EQ(Sql("select count(*) from private.gift_code_uses"), "0");

    // Players who share an address share its limit, and other addresses have their own.
    address = "203.0.113.7";
    Limit("address", "use_gift_code_v4", 3, nullptr);
    Player cat = SignUp("cat");
    for (const Player* player : {&bob, &cat, &bob}) EXPECT_TRUE(Guess(*player, "NONE").Ok());
    EXPECT_THAT(Guess(cat, "SECRET7"), IsLimited());
    address = "203.0.113.8";
    EXPECT_EQ(Guess(cat, "SECRET7").Value()[0]["error_code"], 0);
}

TEST_F(Limits, SignUpsAreCountedByAddress) {
    address = "203.0.113.7";
    Limit("address", "sign-up", 2, 3);
    EXPECT_TRUE(Post({}, "/auth/sign-up", Credentials("cat")).Ok());
    // A sign-up that fails is not counted.
    EXPECT_EQ(Post({}, "/auth/sign-up", Credentials("cat")).status, 409);
    EXPECT_TRUE(Post({}, "/auth/sign-up", Credentials("dan")).Ok());
    EXPECT_THAT(Post({}, "/auth/sign-up", Credentials("eve")), IsLimited());
    now += std::chrono::minutes(1);
    EXPECT_TRUE(Post({}, "/auth/sign-up", Credentials("eve")).Ok());
    EXPECT_THAT(Post({}, "/auth/sign-up", Credentials("fay")), IsLimited());
    address = "198.51.100.1";
    EXPECT_TRUE(Post({}, "/auth/sign-up", Credentials("fay")).Ok());
    // Signing in is not limited, nor are requests from within the process, which name no address.
    address = "203.0.113.7";
    EXPECT_TRUE(Post({}, "/auth/sign-in", Credentials("cat")).Ok());
    address = "";
    EXPECT_TRUE(Post({}, "/auth/sign-up", Credentials("gus")).Ok());
}

TEST_F(Limits, OnlyATrustedProxyNamesTheClientsAddress) {
    server::Gateway proxied(
        {.database = database.Url(), .clock = [this] { return now; }, .trustedProxies = {"10.0.0.2"}});
    Limit("address", "sign-up", 1, nullptr);
    const auto signUp = [&](const std::string& name, const std::string& peer, const std::string& forwardedFor) {
        return proxied
            .Handle({.method = "POST",
                     .path = "/auth/sign-up",
                     .body = Credentials(name).dump(),
                     .address = peer,
                     .forwardedFor = forwardedFor})
            .status;
    };
    EXPECT_EQ(signUp("cat", "10.0.0.2", "203.0.113.7"), 200);
    EXPECT_EQ(signUp("dan", "10.0.0.2", "203.0.113.8"), 200);
    // The proxy adds the peer that it saw last: what the client put before it is not believed.
    EXPECT_EQ(signUp("eve", "10.0.0.2", "198.51.100.1, 203.0.113.7"), 429);
    // Anybody else's header is not believed either.
    EXPECT_EQ(signUp("fay", "203.0.113.9", "198.51.100.2"), 200);
    EXPECT_EQ(signUp("gus", "203.0.113.9", "198.51.100.3"), 429);
}

// The attack, on the operator's side: a public server behind a proxy that it has not been told of sees every
// player at the proxy's address, so a handful of sign-ups stops everybody's. The gateway says so, once, at the first
// forwarded request from a peer that it does not trust.
TEST_F(Limits, AGatewayBehindAProxyThatItDoesNotTrustSaysSo) {
    Limit("address", "sign-up", 1, nullptr);
    std::vector<std::string> warnings;
    int run = 0;
    const auto signUps = [&](const std::vector<std::string>& proxies, const std::string& peer) {
        server::Gateway behind({.database = database.Url(),
                                .clock = [this] { return now; },
                                .trustedProxies = proxies,
                                .warn = [&](const std::string& warning) { warnings.push_back(warning); }});
        std::vector<int> statuses;
        ++run;
        for (const char* client : {"203.0.113.7", "203.0.113.8", "203.0.113.9"}) {
            statuses.push_back(behind
                                   .Handle({.method = "POST",
                                            .path = "/auth/sign-up",
                                            .body = Credentials(fmt::format("{}-{}", client, run)).dump(),
                                            .address = peer,
                                            .forwardedFor = client})
                                   .status);
        }
        now += std::chrono::minutes(1);
        return statuses;
    };
    EXPECT_EQ(signUps({}, "10.0.0.2"), (std::vector{200, 429, 429})) << "everybody shares the proxy's address";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("10.0.0.2"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("--trusted-proxy"));

    warnings.clear();
    EXPECT_EQ(signUps({"10.0.0.2"}, "10.0.0.2"), (std::vector{200, 200, 200}));
    EXPECT_EQ(warnings, std::vector<std::string>()) << "a trusted proxy is no cause for a warning";
}

}  // namespace
}  // namespace tests
