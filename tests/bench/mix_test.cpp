#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/bench/mix.h"

namespace tests {
namespace {

using nlohmann::json;

TEST(Mix, MarksTheIdsThatTheServerGaveAndNoneOfTheGamesOwn) {
    bench::Mix mix{.player = "ann"};
    mix.prelude = {{.path = "/function/get_leaderboard_with_user", .body = R"({"p_leaderboard_id": "top-1"})"},
                   {.path = "/function/duel_starter_v2", .body = R"({"p_player": "ann"})"}};
    mix.requests = {
        {.path = "/function/duel_update_score_v2",
         .body = R"({"p_duel_id": 7, "p_new_score": 7, "p_player_id": "ann"})"},
        {.path = "/function/submit_score", .body = R"({"p_leaderboard_id": "top-1", "p_user_id": "ann"})"},
        {.path = "/table/duel_notes/insert", .body = R"({"row": {"duel_id": 7, "user_id": "ann"}})"},
    };
    bench::LearnAnswers(mix,
                        {R"([{"leaderboard_id": "top-1", "user_id": "bob", "score": 7}])",
                         R"([{"duel_id": 7, "player1": "ann", "player2": "bob"}])", R"([{"duel_id": 7}])", "1", "[]"});

    ASSERT_EQ(mix.learned.size(), 1);
    EXPECT_EQ(mix.learned[0].source, 1);
    EXPECT_EQ(mix.learned[0].pointer, "/0/duel_id");
    // A score that happens to equal the id is no id; the player's own id is put in by each player.
    EXPECT_EQ(json::parse(mix.requests[0].body),
              json({{"p_duel_id", "@learned:0@"}, {"p_new_score", 7}, {"p_player_id", "ann"}}));
    // The board's id came from the game first, and stays.
    EXPECT_EQ(json::parse(mix.requests[1].body), json({{"p_leaderboard_id", "top-1"}, {"p_user_id", "ann"}}));
    // A row's fields are looked at as a function's arguments are, and the later answer teaches nothing new.
    EXPECT_EQ(json::parse(mix.requests[2].body), json({{"row", {{"duel_id", "@learned:0@"}, {"user_id", "ann"}}}}));
}

TEST(Mix, PostsToTheSeasonsRunningNowWhereverABodyNamesABoard) {
    bench::Mix mix;
    mix.prelude = {{.body = R"({"p_leaderboard_id":"topLeague-315","p_score":315})"}};
    // A board inside a row's text, two in one body, and one whose league has no season now.
    mix.requests = {{.body = R"({"row":{"data":"{\"board\":\"topMiniLeague-314\"}"}})"},
                    {.body = R"({"a":"topLeague-315","b":"topWay-9","c":"topSky-40","d":"topEventL1-314"})"}};
    bench::MoveToBoards(mix, {"topLeague-316", "topMiniLeague-315", "topWay-316", "topEventL1-157"});

    EXPECT_EQ(mix.prelude[0].body, R"({"p_leaderboard_id":"topLeague-316","p_score":315})");
    EXPECT_EQ(mix.requests[0].body, R"({"row":{"data":"{\"board\":\"topMiniLeague-315\"}"}})");
    EXPECT_EQ(mix.requests[1].body,
              R"({"a":"topLeague-316","b":"topWay-316","c":"topLeague-316","d":"topEventL1-157"})");
}

}  // namespace
}  // namespace tests
