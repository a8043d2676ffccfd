#include <fmt/format.h>

#include "server/database/connection.h"
#include "server/gateway/store.h"
#include "tests/server/backend.h"

namespace tests {
namespace {

/// Requests that carry an id: however often one arrives, it is carried out once and answered the first way.
class SettledRequests : public BackendTest {
protected:
    Json Score(const Player& player, int64_t score) { return YearlyScore(player, score); }
    Reply Submit(const Player& player, const std::string& id, int64_t score = 100) {
        return Post(player, "/function/submit_score", Score(player, score), id);
    }
    std::string Total(const Player& player) {
        return Sql("select coalesce(sum(score), 0) from leaderboard_scores where user_id = '" + player.id + "'");
    }
};

TEST_F(SettledRequests, ARepeatIsAnsweredTheFirstWayAndCountsOnce) {
    const Reply first = Submit(ann, "score-1");
    ASSERT_TRUE(first.Ok()) << first;
    for (int repeat = 0; repeat < 3; ++repeat) EXPECT_EQ(Submit(ann, "score-1").body, first.body);
    EXPECT_EQ(Total(ann), "100");
    // Another id is another request, and so is the same id of another player.
    EXPECT_TRUE(Submit(ann, "score-2").Ok());
    EXPECT_TRUE(Submit(bob, "score-1").Ok());
    EXPECT_EQ(Total(ann), "200");
    EXPECT_EQ(Total(bob), "100");
    // Without an id nothing is settled: each arrival counts, as before.
    EXPECT_TRUE(Submit(ann, "").Ok());
    EXPECT_TRUE(Submit(ann, "").Ok());
    EXPECT_EQ(Total(ann), "400");
}

TEST_F(SettledRequests, AnIdGivenToAnotherRequestIsRefused) {
    ASSERT_TRUE(Submit(ann, "score-1", 100).Ok());
    EXPECT_THAT(Submit(ann, "score-1", 999), IsRefused(422, "another request"));
    EXPECT_THAT(Post(ann, "/function/get_server_time", Json::object(), "score-1"), IsRefused(422, "another request"));
    EXPECT_EQ(Total(ann), "100");
    for (const char* unfit :
         {"a b", "../x", "é", "0123456789012345678901234567890123456789012345678901234567890123x"}) {
        EXPECT_THAT(Submit(ann, unfit), IsRefused(400, "request id")) << unfit;
    }
}

TEST_F(SettledRequests, ARefusalIsTheFirstAnswerToo) {
    // Bob may not score for Ann: refused, and the repeat is refused the same way, though nothing was carried out.
    const Reply refused = Post(bob, "/function/submit_score", Score(ann, 100), "theft");
    EXPECT_THAT(refused, IsRefused(403, "caller"));
    EXPECT_EQ(Post(bob, "/function/submit_score", Score(ann, 100), "theft").body, refused.body);
    EXPECT_EQ(Total(ann), "0");
}

TEST_F(SettledRequests, CopiesThatArriveTogetherCountOnce) {
    const std::vector<Reply> replies = Race("leaderboard_scores", 6, [&](int) { return Submit(ann, "score-1"); });
    for (const Reply& reply : replies) EXPECT_EQ(reply.body, replies[0].body) << reply;
    EXPECT_TRUE(replies[0].Ok()) << replies[0];
    EXPECT_EQ(Total(ann), "100");

    // Copies of a refused request, held up as the first settles its refusal, are each given that one refusal.
    const std::vector<Reply> refusals = Race("private.settled_requests", 6, [&](int) {
        return Post(bob, "/function/submit_score", Score(ann, 100), "theft");
    });
    for (const Reply& reply : refusals) EXPECT_EQ(reply.body, refusals[0].body) << reply;
    EXPECT_THAT(refusals[0], IsRefused(403, "caller"));
    EXPECT_EQ(Sql("select count(*) from private.settled_requests where request_id = 'theft'"), "1");
    EXPECT_EQ(Total(ann), "100");
}

// The statement that opens a request is planned once for each of its shapes, with an id or without, with a device or
// without, whoever calls: planned anew at every request, it took more of the database's work than all else it does.
// Each connection here serves one shape of requests, and the last one all of them, as a gateway's connections do.
TEST_F(SettledRequests, EachShapeOfTheOpeningIsPlannedOnce) {
    constexpr int kRuns = 12;
    struct Shape {
        bool withId = false;
        bool withDevice = false;
    };
    const std::vector<std::vector<Shape>> served = {
        {{}},
        {{.withId = true}},
        {{.withDevice = true}},
        {{.withId = true, .withDevice = true}},
        {{}, {.withId = true}, {.withDevice = true}, {.withId = true, .withDevice = true}}};
    const std::string callers[] = {ann.id, nobody.id, bob.id};
    for (const std::vector<Shape>& shapes : served) {
        server::Connection connection(database.Url());
        for (int run = 0; run < kRuns; ++run) {
            for (const Shape& shape : shapes) {
                const server::Caller caller{.id = callers[run % 3], .device = shape.withDevice ? "ann's phone" : ""};
                const std::string id = shape.withId ? fmt::format("open-{}", run) : "";
                const server::Statement statements[] = {server::OpeningStatement(caller, "", "{}", id),
                                                        {"select current_user"}};
                EXPECT_THAT(server::FirstValue(connection.Transact(statements)), testing::StartsWith("tollbrisk_"));
            }
        }
        const server::Rows plans = connection.RunScript(
            "select generic_plans, custom_plans from pg_prepared_statements where statement like '%refuse_caller%'");
        EXPECT_EQ(plans.size(), shapes.size());
        for (const std::vector<std::string>& plan : plans) {
            EXPECT_GE(std::stoi(plan[0]), kRuns - 5) << shapes.size() << " shapes";
            EXPECT_LE(std::stoi(plan[1]), 5) << shapes.size() << " shapes";
        }
    }
}

// A request is settled inside its own statement, with the player's rights: the settling takes the caller's own
// request only, and the player's role reaches nothing else of the ledger.
TEST_F(SettledRequests, ThePlayersRoleSettlesOnlyTheCallersOwnRequest) {
    server::Connection connection(database.Url());
    const auto asAnn = [&](const std::string& sql) {
        const server::Statement statements[] = {server::OpeningStatement({.id = ann.id}, "", "{}"), {sql}};
        return connection.Transact(statements);
    };
    const std::string settle = "select * from ledger.settle('{}', 'forged', 'f', false, '', '', '', '', '[]')";
    EXPECT_THAT([&] { asAnn(fmt::format(fmt::runtime(settle), bob.id)); },
                testing::ThrowsMessage<server::DatabaseError>(testing::HasSubstr("not the caller's")));
    EXPECT_THAT([&] { asAnn("select count(*) from private.settled_requests"); },
                testing::ThrowsMessage<server::DatabaseError>(testing::HasSubstr("permission denied")));
    EXPECT_EQ(asAnn(fmt::format(fmt::runtime(settle), ann.id)).size(), 1);
    EXPECT_EQ(Sql("select string_agg(user_id, ',') from private.settled_requests where request_id = 'forged'"), ann.id);
}

TEST_F(SettledRequests, TableWritesAreSettledLikeFunctions) {
    const Json row = {{"user_id", ann.id}, {"event_name", "Open"}};
    const Reply first = Post(ann, "/table/game_events/insert", {{"row", row}}, "event-1");
    ASSERT_TRUE(first.Ok()) << first;
    EXPECT_EQ(Post(ann, "/table/game_events/insert", {{"row", row}}, "event-1").body, first.body);
    EXPECT_EQ(Sql("select count(*) from game_events where user_id = '" + ann.id + "'"), "1");
}

TEST_F(SettledRequests, AFailureAfterWhichARepeatMaySucceedSettlesNothing) {
    // A serialization failure is answered 503: the game sends the request again, which must then be carried out.
    Sql("create function private.fail_for_test() returns trigger language plpgsql as $$ begin "
        "raise exception 'busy' using errcode = '40001'; end $$");
    Sql("create trigger fail before insert on leaderboard_scores for each row execute function "
        "private.fail_for_test()");
    EXPECT_EQ(Submit(ann, "score-1").status, 503);
    Sql("drop trigger fail on leaderboard_scores");
    EXPECT_TRUE(Submit(ann, "score-1").Ok());
    EXPECT_EQ(Total(ann), "100");
    EXPECT_EQ(Sql("select count(*) from private.settled_requests where status is null"), "0");
}

}  // namespace
}  // namespace tests
