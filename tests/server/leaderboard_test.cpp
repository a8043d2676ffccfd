/*
 * Submits scores to boards and checks how they combine, how they rank, when they are taken, and
 * who wins a board's lottery. The tests go through the server's calls, or straight to SQL where
 * they need many rows or a transaction held open. Rankings are read back from leaderboard_scores,
 * while private.score_bands keeps counts of players that must agree with it after every change.
 * Time moves only when a test advances the shared clock, so the order of submitting, moving the
 * clock and drawing matters.
 */
#include <fmt/format.h>

#include <future>
#include <thread>

#include "server/database/connection.h"
#include "tests/server/backend.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

class Leaderboard : public BackendTest {
protected:
    Leaderboard() {
        // The board is open from an hour before the tests' start at 09:00 to an hour after it, so
        // a test that moves the clock by minutes stays inside the window.
        Sql(R"(insert into league_data (league_type, league_number, leaderboard_id, league_start, league_end)
               values ('Sky', 1, 'topSky-1', '01/07/2030 08:00:00', '01/07/2030 10:00:00'))");
    }

    Reply Submit(const Player& player, int64_t score, const std::string& method,
                 const std::string& board = "topSky-1") {
        // The score time sent is the same for every submission and ignores the test's clock, so it
        // cannot be what decides a tie.
        return Call(player, "submit_score",
                    {{"p_leaderboard_id", board},
                     {"p_score", score},
                     {"p_score_time", "01/07/2030 09:00:00"},
                     {"p_update_type", method},
                     {"p_user_data", {{"username", "آنا"}}},
                     {"p_user_id", player.id}});
    }

    // Gives the leading rows up to the limit, then the player's own row if it lies below them.
    // With no scores the array is empty.
    Json Top(const Player& player, int limit) {
        return Call(player, "get_leaderboard_with_user",
                    {{"p_leaderboard_id", "topSky-1"}, {"p_uid", player.id}, {"p_limit", limit}})
            .Value();
    }

    // An array of one row, or an empty one while the player has no score on the board.
    Json Own(const Player& player) {
        return Call(player, "get_user_leaderboard_row", {{"p_leaderboard_id", "topSky-1"}, {"p_user_id", player.id}})
            .Value();
    }

    // Asks for 99 winners out of the top 99, far more than any lottery here grants, so a smaller
    // result shows that the numbers come from private.lotteries and not from the caller.
    Reply Draw() {
        return Call(ann, "pick_random_winner",
                    {{"p_leaderboard_id", "topSky-1"}, {"p_top_n", 99}, {"p_winner_count", 99}});
    }
};

TEST_F(Leaderboard, ScoresCombineByTheirMethod) {
    EXPECT_EQ(Top(ann, 5), Json::array());
    EXPECT_EQ(Own(ann), Json::array());
    // Each step is method, score sent, score stored. From 10, max 7 changes nothing and max 12
    // replaces it; the sum then passes 32 bits, and last overwrites it with the lower 3.
    const std::tuple<const char*, int64_t, int64_t> steps[] = {
        {"sum", 10, 10}, {"max", 7, 10}, {"max", 12, 12}, {"sum", 5'000'000'000, 5'000'000'012}, {"last", 3, 3}};
    for (const auto& [method, score, stored] : steps) {
        Submit(ann, score, method).Value();
        EXPECT_EQ(Own(ann).at(0)["score"], stored);
    }
    EXPECT_EQ(Submit(ann, 1, "min").status, 400);
    // The stored score is 3, so this sum would overflow 64 bits.
    EXPECT_EQ(Submit(ann, INT64_MAX, "sum").status, 400);
    // 3 - 1 would still be 2: the score sent is itself held to 0 or more, not just the total.
    EXPECT_THAT(Submit(ann, -1, "sum"), IsRefused(400, "below 0"));
    const Json row = Own(ann).at(0);
    // Five submissions were accepted; the three refused ones are not counted as tries.
    EXPECT_EQ(row["try_count"], 5);
    EXPECT_EQ(Json::parse(row["user_data"].get<std::string>())["username"], "آنا");
}

TEST_F(Leaderboard, TheEarlierScoreWinsATieAndTheOwnRowFollowsTheTop) {
    const Player cat = SignUp("cat");
    Submit(ann, 1, "max");
    Submit(bob, 5, "max");
    Submit(ann, 5, "max");
    // Bob keeps his 5. If this weaker try renewed the moment at which he reached it, Ann would
    // move ahead of him.
    Submit(bob, 2, "max");
    Submit(cat, 4, "max");
    EXPECT_EQ(Column(Top(ann, 2), "user_id"), Json::array({bob.id, ann.id}));
    // Cat is third behind the two fives, so a limit of 1 gives rank 1 and then her own rank 3,
    // skipping 2.
    EXPECT_EQ(Column(Top(cat, 1), "ranking"), Json({1, 3}));
    EXPECT_EQ(Own(ann).at(0)["ranking"], 2);
}

// The fixed seed gives the same scores on every run. They go from -2, where n % 5 is 0, up towards
// 2 ^ 60, and some are then set to the largest bigint. The rows are changed with plain SQL and not
// through submit_score, so the bands have to follow inserts, updates and deletes of the table
// itself.
TEST_F(Leaderboard, RanksFromBandsEqualAPlainSortAfterAnyChange) {
    // Scores spread over many bands, and crowds of equal scores whose players reached them far apart.
    Sql(R"(select setseed(0.5);
           insert into leaderboard_scores (leaderboard_id, user_id, score)
           select 'top-' || n % 2, n, (2 ^ (random() * (n % 5) * 15))::bigint - 3 from generate_series(1, 1500) n;
           update leaderboard_scores set score = score / 2 + 250 where user_id like '%3';
           update leaderboard_scores set score = 9223372036854775807 where user_id like '%77';
           update leaderboard_scores set score = user_id::bigint % 3 + 400, reached = reached * 20011
           where user_id like '%2' or user_id like '%4';
           update leaderboard_scores set score = 400 where user_id like '%04';
           delete from leaderboard_scores where user_id like '%5')");
    // The plain rank sorts each board by score and then by the moment reached; any row on which
    // rank_of differs is counted.
    EXPECT_EQ(Sql(R"(select count(*) from (
                         select private.rank_of(s) as fast,
                                row_number() over (partition by leaderboard_id order by score desc, reached) as plain
                         from leaderboard_scores s) ranks where fast <> plain)"),
              "0");
    // The bands of a board add up to its players.
    EXPECT_EQ(Sql(R"(select count(*) from (select leaderboard_id, sum(players) as players from private.score_bands
                                            group by 1 having sum(players) <> 0) counted
                     full join (select leaderboard_id, count(*) as players from leaderboard_scores group by 1) board
                     using (leaderboard_id) where counted.players is distinct from board.players)"),
              "0");
}

// Odd calls are Ann's and even ones Bob's, so each adds 100 three times. An update lost between
// two transactions would leave less than 300.
TEST_F(Leaderboard, SumsAtTheSameMomentAllCount) {
    for (const Reply& reply :
         Race("leaderboard_scores", 6, [&](int i) { return Submit(i % 2 ? ann : bob, 100, "sum"); })) {
        EXPECT_TRUE(reply.Ok()) << reply;
    }
    EXPECT_EQ(Column(Top(ann, 5), "score"), Json({300, 300}));
    // Each player has moved up twice and must have left the old band each time, or the sum would
    // exceed 2.
    EXPECT_EQ(Sql("select sum(players) from private.score_bands"), "2");
}

// The query picks a player whose hashtext differs from player 1's in its low three bits, so the
// two fall into different ones of eight groups. Nothing is claimed here about two players of one
// group.
TEST_F(Leaderboard, PlayersEnteringOneBandDoNotWaitForEachOthersCommit) {
    // Everyone on a board that has just opened has the same few points. One player's score is carried out and not yet
    // committed; another's, into the same band, goes through meanwhile, and both are counted.
    const std::string other =
        Sql("select n from generate_series(2, 99) n where hashtext(n::text) & 7 <> "
            "hashtext('1') & 7 limit 1");
    server::Connection first(database.Url()), second(database.Url());
    first.RunScript("begin; select private.record_score('topSky-1', '1', 30, 'sum', '{}')");
    // The commit that would end a wait comes later on this same thread. The timeout turns such a
    // wait into an error instead of a hang.
    second.RunScript("set lock_timeout = '2s'");
    EXPECT_NO_THROW(
        second.RunScript(fmt::format("select private.record_score('topSky-1', '{}', 30, 'sum', '{{}}')", other)));
    first.RunScript("commit");
    // The players of a band are summed, as its count may be spread over several rows.
    EXPECT_EQ(Sql("select sum(players) from private.score_bands where band_top = 30"), "2");
    // Both have 30 points, and player 1 stays ahead by scoring first, though committing last.
    EXPECT_EQ(Sql(fmt::format("select private.rank_of(s) from leaderboard_scores s where user_id = '{}'", other)), "2");
}

TEST_F(Leaderboard, TheLotteryIsDrawnOnceAfterTheEndOnTheStandingsAtTheEnd) {
    // Each player's score equals the player's number, so a winning score names its owner.
    Sql("select private.record_score('topSky-1', n::text, n, 'max', '{}') from generate_series(1, 50) n");
    // The board has no lottery yet; after the insert below it has one that has not ended. Both
    // give an empty list and not an error.
    EXPECT_EQ(Draw().Value(), Json::array());
    Sql("insert into private.lotteries values ('topSky-1', app_now() + '10 minutes', 5, 3)");
    EXPECT_EQ(Draw().Value(), Json::array());

    now += 10min;
    // The board's season runs on, but its lottery has ended: a late score of one's own, and one's own draw, win
    // nothing.
    EXPECT_THAT(Submit(ann, 1000, "max"), IsRefused(400, "takes no scores"));
    // As a board written before scores were held to their windows may have: rows changed after the end are left out.
    now += 1min;
    // Moves 46 to 50 up to 1046 to 1050, but stamps them a minute after the lottery's end.
    Sql("update leaderboard_scores set score = score + 1000, last_score_at = app_now() where score > 45");
    // Of four draws at once one may choose the winners; the others must return the same ones.
    const std::vector<Reply> draws = Race("leaderboard_lottery_results", 4, [&](int) { return Draw(); });
    const Json winners = draws[0].Value();
    ASSERT_EQ(winners.size(), 3u);
    for (const Json& winner : winners) {
        // With the late rows left out, the top five at the end are 41 to 45, and three of them
        // win.
        EXPECT_THAT(winner["winner_score"].get<int>(), testing::AllOf(testing::Ge(41), testing::Le(45)));
    }
    for (const Reply& draw : draws) EXPECT_EQ(draw.Value(), winners);
    EXPECT_EQ(Draw().Value(), winners);

    // The draw follows from the database's own secret, so a copy of it, such as a replayed test's, draws alike.
    Sql("delete from leaderboard_lottery_results; update private.lotteries set drawn_at = null");
    std::vector<std::string> first, again;
    for (const Json& winner : winners) first.push_back(winner["winner_user_id"]);
    // The results and the drawn mark were cleared above, so this is a fresh draw and not a reading
    // of stored winners.
    for (const Json& winner : Draw().Value()) again.push_back(winner["winner_user_id"]);
    EXPECT_EQ(again, first);
}

TEST_F(Leaderboard, AScoreSentBeforeTheEndHoldsTheDrawUntilItIsIn) {
    Sql("select private.record_score('topSky-1', n::text, n, 'max', '{}') from generate_series(1, 5) n");
    Sql("insert into private.lotteries values ('topSky-1', app_now() + '10 minutes', 1, 1)");
    // Ann's score is carried out before the end and is still being committed when the draw comes.
    server::Connection scoring(database.Url());
    // Calls the function in SQL because the transaction has to stay open. The settings are local
    // to it, and the time is written into the text now, so moving the clock below does not make
    // this score late.
    scoring.RunScript(
        fmt::format("begin; select set_config('app.now', '{}', true), set_config('app.user_id', '{}', true); "
                    "select submit_score('topSky-1', 500, '', 'max', '{{}}', '{}')",
                    server::ClockSetting(now), ann.id, ann.id));
    now += 10min;
    // The draw needs its own thread: it blocks until the commit below, which this thread has to
    // make.
    std::future<Reply> draw = std::async(std::launch::async, [&] { return Draw(); });
    const std::string waiting =
        "select count(*) from pg_stat_activity where datname = current_database() and "
        "wait_event_type = 'Lock'";
    // Waits until some session of this database is held by a lock, for 2,000 pauses of 2 ms at
    // most. If none appears, the next check fails instead of the loop running on.
    for (int tries = 0; std::stoi(Sql(waiting)) == 0 && tries < 2'000; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(draw.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    scoring.RunScript("commit");

    const Json winners = draw.get().Value();
    ASSERT_EQ(winners.size(), 1u);
    // Ann's 500 beats the scores 1 to 5. A draw that had not waited would have picked player 5,
    // the only place that wins here being the first.
    EXPECT_EQ(winners[0]["winner_user_id"], ann.id);
    // Scores sent after the draw are refused, and, once drawn, reading the winners waits for nobody.
    EXPECT_THAT(Submit(bob, 900, "max"), IsRefused(400, "takes no scores"));
    // Holds the board's advisory lock in an open transaction, so a reading that asked for it would
    // stall.
    scoring.RunScript("begin; select pg_advisory_xact_lock(hashtextextended('board:topSky-1', 0))");
    std::future<Reply> reading = std::async(std::launch::async, [&] { return Draw(); });
    EXPECT_EQ(reading.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // Releases the lock before the answer is fetched, so even a reading that did wait can finish
    // and the test ends.
    scoring.RunScript("commit");
    EXPECT_EQ(reading.get().Value(), winners);
}

TEST_F(Leaderboard, ABoardTakesScoresOnlyInsideTheWindowThatTheContentGivesIt) {
    // Each event names its board's window in its row of configuration; a season does in its row of the leagues.
    Sql(R"(insert into configs (config_name, config_amount, config_values1, config_values2, config_values3,
                                config_values4, config_values5) values
           ('taskConfig', 3, '', '', '', '01/07/2030 09:10:00', '01/07/2030 09:40:00'),
           ('eventData', 5, '', '01/07/2030 09:10:00', '01/07/2030 09:40:00', '', ''),
           ('dealConfigNew', 2, '01/07/2030 09:10:00', '01/07/2030 09:40:00', 'topDeal-2', '', ''),
           ('albumLeague', 4, '', '01/07/2030 09:10:00', '01/07/2030 09:40:00', '', '');
           insert into league_data (league_type, league_number, leaderboard_id, league_start, league_end) values
           ('Way', 8, 'topWay-8', '01/07/2030 09:10:00', '01/07/2030 09:40:00'),
           ('Museum', 1, 'topMuseum-1', '01/07/2030 09:10:00', 'soon'))");
    // Windowed boards take scores only inside their window, Always boards at any moment tried
    // here, and Never boards are refused as unknown.
    enum Opening { Windowed, Always, Never };
    // Most names end in the number of their configuration row, as topTask-3 does for amount 3,
    // while topDeal-2 is named in the row itself. Event 5 opens two boards but no L3, and the
    // museum's end is not a time, so it counts as no board.
    const std::pair<const char*, Opening> boards[] = {
        {"topTask-3", Windowed},       {"topEventL1-5", Windowed}, {"topEventL2-5", Windowed}, {"topDeal-2", Windowed},
        {"topCardLeague-4", Windowed}, {"topWay-8", Windowed},     {"topStar1", Always},       {"topStar2", Always},
        {"topTask-4", Never},          {"topEventL3-5", Never},    {"topMuseum-1", Never},     {"top-1", Never}};
    // Minutes after 09:00. The window includes its first moment, 09:10, and excludes its end,
    // 09:40.
    const std::pair<std::chrono::minutes, bool> moments[] = {
        {0min, false}, {10min, true}, {39min, true}, {40min, false}};
    for (const auto& [after, inside] : moments) {
        now = harness::kStartTime + after;
        for (const auto& [board, opening] : boards) {
            SCOPED_TRACE(testing::Message() << board << " at +" << after.count() << " min");
            const Reply reply = Submit(ann, 10, "sum", board);
            if (opening == Always || (opening == Windowed && inside)) {
                EXPECT_TRUE(reply.Ok()) << reply;
            } else {
                EXPECT_THAT(reply, IsRefused(400, opening == Never ? "no board" : "takes no scores"));
            }
        }
    }
    // Four moments of 10 points each, on both boards.
    EXPECT_EQ(Sql("select string_agg(distinct score::text, ' ') from leaderboard_scores where leaderboard_id like "
                  "'topStar%'"),
              "40");
    // Two of the four moments lie inside the window, which makes 20. Any other total, such as from
    // a score taken at the end, would add a second value to the string.
    EXPECT_EQ(
        Sql("select string_agg(distinct score::text, ' ') from leaderboard_scores where leaderboard_id <> 'topStar1' "
            "and leaderboard_id <> 'topStar2'"),
        "20");
}

}  // namespace
}  // namespace tests
