/*
 * Drives duels from matching to judgement and clearing, by calling the database's duel functions
 * as signed-up players and reading the private tables behind them. An ask either leaves the player
 * in `private.duel_queue` or makes a duel with one side for each player, and scores and judgements
 * are then sent against that duel. Time is the fixture's `now`, which the tests move by hand, so
 * the order of asks, clock steps and scores decides each result. Races and a held row lock cover
 * calls that overlap.
 */
#include <fmt/format.h>

#include <atomic>
#include <thread>

#include "server/database/connection.h"
#include "server/database/setup.h"
#include "tests/server/backend.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

// Judge, Score and Scores name duel 1, so they fit only a test that means the first duel made in
// its database.
class Duels : public BackendTest {
protected:
    // With this setting the duels below last ten minutes: one that starts at 09:01 ends at 09:11.
    Duels() { Sql("insert into configs (config_name, config_values8) values ('ConfigDuelNew', '10')"); }

    // The window sent runs from 2020 to 2099, yet the duel made takes its times from the server's
    // clock, so a caller can't choose when it starts or ends.
    Reply Ask(const Player& player) {
        return Call(player, "duel_starter_v2",
                    {{"p_player", player.id},
                     {"p_player_info", "1-2-3-9-Name"},
                     {"p_start_time", "01/01/2020 00:00:00"},
                     {"p_end_time", "01/01/2099 00:00:00"}});
    }
    // This is a real ask, not a plain read: it can put the player in the queue or make a duel, so
    // each use changes what the next ask finds.
    std::string Status(const Player& player) { return Ask(player).Value()[0]["status"]; }
    Reply Judge(const Player& player, const std::string& outcome) {
        return Call(player, "duel_judge", {{"p_duel_id", 1}, {"p_player_id", player.id}, {"p_outcome", outcome}});
    }
    Reply Score(const Player& player, int points) {
        return Call(player, "duel_update_score_v2",
                    {{"p_duel_id", 1}, {"p_player_id", player.id}, {"p_new_score", points}, {"p_last_updated", ""}});
    }
    Reply Scores(const Player& player) {
        return Call(player, "duel_get_scores", {{"p_duel_id", 1}, {"p_player_id", player.id}});
    }
    // The caller's time is left empty, so `now` alone decides whether a duel is running or past.
    Json Read(const Player& player, const std::string& function) {
        return Call(player, function, {{"p_player_id", player.id}, {"p_current_time", ""}}).Value();
    }
    /// As if they had asked just now.
    void Wait(const std::vector<Player>& players) {
        for (const Player& player : players) {
            Sql(fmt::format(
                "insert into private.duel_queue values ('{0}', 'info', to_timestamp({1}), to_timestamp({1}))",
                player.id, server::ClockSetting(now)));
        }
    }
    // The first ask leaves Ann waiting and the second takes her, provided neither has a running
    // duel and the clock stands still between them.
    void Pair() {
        Ask(ann);
        Ask(bob);
    }
};

TEST_F(Duels, WaitingCallersAreMatchedOnTheServersClock) {
    EXPECT_EQ(Status(ann), "NO_OPPONENT_FOUND");
    // A minute without a new ask is enough for Ann to be passed over, though she was never
    // matched. Bob has then asked at 09:01, so Ann's next ask in that same minute finds him.
    now += 1min;
    EXPECT_EQ(Status(bob), "NO_OPPONENT_FOUND") << "Ann has stopped asking";

    const Json duel = Ask(ann).Value()[0];
    EXPECT_EQ(duel["duel_id"], 1);
    EXPECT_EQ(duel["player2"], bob.id);
    EXPECT_EQ(duel["start_time"], "01/07/2030 09:01:00");
    EXPECT_EQ(duel["end_time"], "01/07/2030 09:11:00");
    EXPECT_EQ(Status(bob), "PLAYER_HAS_ACTIVE_DUEL");
    EXPECT_EQ(Read(bob, "duel_get_last_v2")[0]["is_active"], true);
    EXPECT_EQ(Read(bob, "duel_get_recent_history"), Json::array());

    // This brings the clock to 09:11, the very end of duel 1. The end itself is already outside
    // the duel, so both can be paired again, and duel 1 moves into the history while duel 2 is the
    // latest.
    now += 10min;
    Pair();
    EXPECT_EQ(Read(ann, "duel_get_last_v2")[0]["duel_id"], 2);
    EXPECT_EQ(Column(Read(ann, "duel_get_recent_history"), "duel_id"), Json({1}));
}

TEST_F(Duels, CallersAtTheSameMomentEachGetOneDuel) {
    const std::vector<Player> players{ann, bob, SignUp("cyd"), SignUp("dan")};
    // Six asks for four players: `i % 4` makes Ann and Bob ask twice at once, which must neither
    // fail nor give them two duels.
    for (const Reply& reply : Race("private.duel_queue", 6, [&](int i) { return Ask(players[i % 4]); })) {
        EXPECT_TRUE(reply.Ok()) << reply;
    }
    // Those who asked at the same moment may have missed each other; at their next ask they meet.
    for (const Player& player : players) Ask(player);
    // Four sides held by four different players means one duel each; a player matched twice would
    // make the first number larger than the second.
    EXPECT_EQ(Sql("select count(*) || ' ' || count(distinct player_id) from private.duel_sides"), "4 4");
}

// Two who ask at the same moment each take one of those who wait, and neither waits for the other's match.
TEST_F(Duels, TwoMatchesAtTheSameMomentTakeOneWaitingPlayerEach) {
    const Player cyd = SignUp("cyd"), dan = SignUp("dan");
    // Only asks at the same moment leave two waiting.
    Wait({ann, bob});
    const std::vector<Player> askers{cyd, dan};
    for (const Reply& reply : Race("private.duel_queue", 2, [&](int i) { return Ask(askers[i]); })) {
        EXPECT_EQ(reply.Value()[0]["status"], "SUCCESS") << reply;
    }
    EXPECT_EQ(Sql("select count(distinct duel_id) || ' ' || count(distinct player_id) from private.duel_sides"), "2 4");

    // A match that holds a waiting player's row holds up no other.
    const Player eve = SignUp("eve"), fay = SignUp("fay"), gus = SignUp("gus");
    Wait({eve, fay});
    // A second connection keeps Eve's row locked in an open transaction, so Gus's ask has to pass
    // over her and take Fay.
    server::Connection holder(database.Url());
    holder.RunScript(fmt::format("begin; select from private.duel_queue where player_id = '{}' for update", eve.id));
    std::atomic<bool> answered = false;
    // The ask runs on its own thread because, if it did wait for the lock, only this thread could
    // release it.
    std::jthread asking([&] {
        EXPECT_EQ(Ask(gus).Value()[0]["player1"], gus.id);
        answered = true;
    });
    // Waits up to 500 times 10 ms, about five seconds. The commit below then frees the row
    // whatever the outcome, so that the join can't hang.
    for (int tries = 0; tries < 500 && !answered; ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(answered) << "the ask waited for a row that it did not take";
    holder.RunScript("commit");
    asking.join();
    // Eve is still queued, so it was Fay who was matched.
    EXPECT_EQ(Sql(fmt::format("select player_id from private.duel_queue")), eve.id);
}

TEST_F(Duels, PointsAtTheSameMomentAllCount) {
    Pair();
    // Odd calls are Ann's and even ones Bob's, three each: 3 × 5 = 15 and 3 × 7 = 21. A lost
    // update would show as a lower sum or try count.
    Race("private.duel_sides", 6, [&](int i) { return i % 2 ? Score(ann, 5) : Score(bob, 7); });
    const Json scores = Scores(ann).Value()[0];
    EXPECT_EQ(scores["player_score"], 15);
    EXPECT_EQ(scores["player_try_count"], 3);
    EXPECT_EQ(scores["opponent_score"], 21);
}

TEST_F(Duels, NothingCountsAfterTheEndOrFromOutside) {
    Pair();
    const Player stranger = SignUp("cyd");
    EXPECT_THAT(Score(stranger, 5), IsRefused(403, "not the caller's"));
    EXPECT_THAT(Scores(stranger), IsRefused(403, "not the caller's"));
    EXPECT_THAT(Score(ann, -5), IsRefused(400, "above 0"));

    // One second before the end points still count; at the end the call is answered with the
    // unchanged 5, not 10 and not an error.
    now += 10min - 1s;
    EXPECT_EQ(Score(ann, 5).Value()[0]["score"], 5);
    now += 1s;
    EXPECT_EQ(Score(ann, 5).Value()[0]["score"], 5);
    // A call that set out just before the end, and arrives after the opponent has read the result.
    now -= 1s;
    // The clock is inside the duel again, yet Bob's 7 is left out: a result that Ann has already
    // been given must not change afterwards.
    EXPECT_EQ(Score(bob, 7).Value()[0]["score"], 0);
}

// Each side's judgement is kept once: a second ask, under another request, learns the first outcome and pays nothing.
TEST_F(Duels, EachPlayerJudgesADuelOnce) {
    Pair();
    now += 10min;
    EXPECT_EQ(Judge(ann, "win").Value(), Json::parse(R"([{"duel_id": 1, "outcome": "win", "judged": true}])"));
    EXPECT_EQ(Judge(ann, "draw").Value(), Json::parse(R"([{"duel_id": 1, "outcome": "win", "judged": false}])"));
    EXPECT_EQ(Judge(bob, "lose").Value()[0]["judged"], true) << "the other side judges for itself";
    EXPECT_THAT(Judge(SignUp("cyd"), "win"), IsRefused(403, "not the caller's"));
    EXPECT_THAT(Judge(ann, "jackpot"), IsRefused(400, "no such outcome"));
    // Only the two first judgements are stored; the repeated, foreign and unknown ones left no
    // row.
    EXPECT_EQ(Sql("select string_agg(outcome, ' ' order by outcome) from private.duel_judgments"), "lose win");
}

TEST_F(Duels, ARivalStepsInAfterAWhileAndScoresOverTime) {
    Sql("insert into private.duel_rivals values ('far', '', 40, 1), ('near', '', 10, 1)");
    // Asks at 0 and 10 seconds find nobody, and the one at 20 seconds gets a rival. The loop moves
    // the clock after each ask, so Ann keeps asking and doesn't drop out of the queue.
    for (int attempt = 0; attempt < 2; ++attempt, now += 10s) EXPECT_EQ(Status(ann), "NO_OPPONENT_FOUND");
    EXPECT_EQ(Ask(ann).Value()[0]["player2"], "near");
    EXPECT_EQ(Scores(ann).Value()[0]["opponent_score"], 0);

    now += 10min;
    const Json atEnd = Scores(ann).Value();
    EXPECT_GE(atEnd[0]["opponent_score"], 15);
    // The whole reply is compared, so the rival's score must stand still once the duel is over.
    now += 10min;
    EXPECT_EQ(Scores(ann).Value(), atEnd);
}

TEST_F(Duels, AnOldDuelGoesOnceNeitherPlayerHasItAmongTheirLatestTwenty) {
    // Ann and Bob end 22 duels 40 days ago, then Ann one more with Cyd; Dan and Eve end 22 ten days ago.
    const Player cyd = SignUp("cyd");
    // Writes finished duels straight into the tables, a minute apart, with a side for each of the
    // two seats. Ids follow the order of these calls: 1 to 22, then 23, then 24 to 45.
    const auto duels = [&](const Player& one, const Player& two, int count, int daysAgo) {
        Sql(fmt::format(
            "with made as (insert into private.duels (starts, ends, settled) select at - interval '10 minutes', at, "
            "true from generate_series(1, {2}) i, lateral (select to_timestamp({3}) - make_interval(days => {4}) + i * "
            "interval '1 minute') as t (at) returning id) insert into private.duel_sides (duel_id, seat, player_id, "
            "player_info) "
            "select id, seat, player, 'info' from made, (values (1, '{0}'), (2, '{1}')) as seats (seat, player)",
            one.id, two.id, count, server::ClockSetting(now), daysAgo));
    };
    duels(ann, bob, 22, 40);
    duels(ann, cyd, 1, 40);
    duels(SignUp("dan"), SignUp("eve"), 22, 10);
    Sql(
        fmt::format("insert into private.duel_judgments (duel_id, player_id, outcome) values (1, '{0}', 'win'), "
                    "(3, '{0}', 'lose')",
                    ann.id));
    // Seeding again is the step that clears old duels, judged by the `now` it is given.
    server::Seed(database.Url(), server::ShareFolder(), server::Rivals::Without, now);
    // Duel 3 is past Ann's latest 20 but among Bob's; the recent ones stay however many there are.
    EXPECT_EQ(Sql("select min(id) || ' ' || count(*) from private.duels"), "3 43");
    EXPECT_EQ(Sql("select count(*) from private.duel_sides where duel_id < 3"), "0");
    EXPECT_EQ(Sql("select string_agg(duel_id::text, ' ') from private.duel_judgments"), "3")
        << "a judgement goes with its duel";
    // Bob keeps duels 3 to 22, exactly twenty, so clearing takes nothing from the history he can
    // read.
    EXPECT_EQ(Read(bob, "duel_get_recent_history").size(), 20u);
}

}  // namespace
}  // namespace tests
