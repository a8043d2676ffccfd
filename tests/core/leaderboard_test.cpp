/*
 * Submits scores to boards over a network that drops, loses, repeats or delays requests, and
 * checks that each score takes effect as its method demands. A submission answers Accepted,
 * NotCounted or Pending at once; a pending one waits in the outbox, and Settle lets it finish
 * before the board is read. The boards get a fixed clock, and the fixture's SetUp must sign Sam in
 * and open his outbox before a test submits.
 */
#include "game/core/backend/main_leader_board_manager.h"
#include "game/core/save/main_save_data.h"
#include "tests/core/player.h"

namespace game {
namespace {

constexpr const char* Board = "topLeague-1";

struct LeaderboardTest : CoreTest {
    void SetUp() override {
        backend.Sql(R"(insert into league_data (league_type, league_number, leaderboard_id, league_start, league_end)
                       values ('League', 1, 'topLeague-1', '01/07/2030 08:00:00', '01/08/2030 09:00:00');
                       insert into configs (config_name, config_amount, config_values2, config_values3)
                       values ('albumLeague', 1, '01/07/2030 08:00:00', '02/04/2030 08:00:00'))");
        ASSERT_TRUE(sam.SignIn());
        sam.game->Outbox().Open();
    }

    static MainLeaderBoardManager BoardsOf(Player& player) {
        // The clock stands at 09:00 on 7 January, an hour after the league in SetUp starts and a
        // day before it ends.
        return {*player.game, [] { return DateTime(2030, 1, 7, 9); }};
    }
    SubmitOutcome Submit(int64_t score, ScoreMethod method) {
        return sam.Await(boards.SubmitScore(Board, score, method));
    }
    // Meant for a player who has a row; without one, value() throws and the test fails.
    int64_t Score() { return sam.Await(boards.GetUserLeaderBoardRow(Board)).value().Score; }

    // Members are initialised after the base class, so sam exists by the time this refers to him.
    MainLeaderBoardManager boards = BoardsOf(sam);
};

TEST_F(LeaderboardTest, ScoresCombineByTheirMethod) {
    using enum ScoreMethod;
    EXPECT_FALSE(sam.Await(boards.GetUserLeaderBoardRow(Board)));
    // The cases build on one row: 10, then 10 + 5 = 15, then 12 loses to 15, and finally Last puts
    // 3 in its place, although it is lower.
    for (const auto& [score, method, total] : {std::tuple{10, Sum, 10}, {5, Sum, 15}, {12, Max, 15}, {3, Last, 3}}) {
        EXPECT_EQ(Submit(score, method), SubmitOutcome::Accepted);
        EXPECT_EQ(Score(), total);
    }
}

TEST_F(LeaderboardTest, ASumCountsOnceWhateverTheNetworkDoes) {
    EXPECT_EQ(sam.Await(boards.SubmitScore("ab", 1, ScoreMethod::Sum)), SubmitOutcome::NotCounted);
    const std::tuple<Fault, SubmitOutcome> faults[] = {
        {Fault::Drop, SubmitOutcome::Pending},
        {Fault::Lose, SubmitOutcome::Pending},
        {Fault::Repeat, SubmitOutcome::Accepted},
        {Fault::Delay, SubmitOutcome::Accepted},
    };
    int64_t total = 0;
    for (const auto& [fault, outcome] : faults) {
        sam.network.Spoil(fault, "submit_score", 2);
        EXPECT_EQ(Submit(10, ScoreMethod::Sum), outcome) << static_cast<int>(fault);
        sam.Settle();
        // The total grows by exactly 10 per fault, to 40 after the four. A score counted twice,
        // after a lost answer or a repeated request, would show here as 20 more.
        EXPECT_EQ(Score(), total += 10) << static_cast<int>(fault);
    }
    // Without a network the score waits, and goes when the network is back.
    sam.network.online = false;
    EXPECT_EQ(Submit(7, ScoreMethod::Sum), SubmitOutcome::Pending);
    sam.Wait(5min);
    sam.network.online = true;
    sam.Settle();
    EXPECT_EQ(Score(), total + 7);
}

TEST_F(LeaderboardTest, AScoreThatTheClosedBoardRefusesIsCountedOnceWhicheverAttemptGetsTheRefusal) {
    int64_t refused = 0;
    const auto counting = boards.CountRefusals("League", [&](int64_t points) { refused += points; });
    // The league now ends half an hour before the boards' clock of 09:00, so the server has to
    // refuse every score that follows.
    backend.Sql("update league_data set league_end = '01/07/2030 08:30:00'");
    const std::tuple<std::optional<Fault>, SubmitOutcome> faults[] = {
        {std::nullopt, SubmitOutcome::NotCounted}, {Fault::Drop, SubmitOutcome::Pending},
        {Fault::Lose, SubmitOutcome::Pending},     {Fault::Repeat, SubmitOutcome::NotCounted},
        {Fault::Delay, SubmitOutcome::NotCounted},
    };
    int64_t counted = 0;
    for (const auto& [fault, outcome] : faults) {
        const int trace = fault ? static_cast<int>(*fault) : -1;
        if (fault) sam.network.Spoil(*fault, "submit_score", 1);
        EXPECT_EQ(sam.Await(boards.SubmitScore(Board, 10, ScoreMethod::Sum, {{"League", 3}})), outcome) << trace;
        sam.Settle();
        // What is counted is the 3 points named for the league, not the score of 10. The five
        // rounds add up to 15, also when a refusal gets lost and the score is sent again.
        EXPECT_EQ(refused, counted += 3) << trace;
    }
    EXPECT_FALSE(sam.Await(boards.GetUserLeaderBoardRow(Board)));
    EXPECT_TRUE(sam.game->Outbox().Waiting().empty());
}

TEST_F(LeaderboardTest, ASaveGivenUpStillAddsItsSumsButPutsNoOldLastBack) {
    constexpr const char* LastBoard = "topCardLeague-1";
    sam.network.Spoil(Fault::Drop, "submit_score", 100);
    EXPECT_EQ(Submit(5, ScoreMethod::Sum), SubmitOutcome::Pending);
    EXPECT_EQ(sam.Await(boards.SubmitScore(LastBoard, 3, ScoreMethod::Last)), SubmitOutcome::Pending);
    // As a device that has lost its account does.
    sam.game->Outbox().GiveUp();
    sam.network.ClearFaults();
    sam.Wait(30s);
    // A sum can be added late without harm, so the 5 still arrives. An old Last would overwrite
    // whatever came after it, so the 3 is held back and one entry remains waiting.
    EXPECT_EQ(Score(), 5);
    EXPECT_FALSE(sam.Await(boards.GetUserLeaderBoardRow(LastBoard)));
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 1U);
}

TEST_F(LeaderboardTest, ALastScoreResentNeverReplacesALaterOne) {
    sam.network.Spoil(Fault::Lose, "submit_score");
    EXPECT_EQ(Submit(5, ScoreMethod::Last), SubmitOutcome::Pending);
    // Behind a score that got no answer, the later ones wait, and the newest stands for those that have not left.
    EXPECT_EQ(Submit(6, ScoreMethod::Last), SubmitOutcome::Pending);
    EXPECT_EQ(Submit(8, ScoreMethod::Last), SubmitOutcome::Pending);
    // The two are 5, which may already be stored and so cannot be altered, and 8, which has taken
    // the place of 6.
    EXPECT_EQ(sam.game->Outbox().Waiting().size(), 2U);
    sam.Settle();
    EXPECT_EQ(Score(), 8);
}

TEST_F(LeaderboardTest, TheTopRowsAreFollowedByThePlayersOwn) {
    Player kim(backend, "the-long-random-secret-of-kim-s-device");
    ASSERT_TRUE(kim.SignIn());
    kim.game->Outbox().Open();
    kim.Await(BoardsOf(kim).SubmitScore(Board, 9, ScoreMethod::Max));
    // Has no where clause, so it must run before Sam submits, or it would overwrite his data too.
    // The level is text instead of a number; Kim's row must still be listed, with an empty name
    // and level 0.
    backend.Sql(R"(update leaderboard_scores set user_data = '{"username":"Kim","vip_level":"high"}')");
    sam.game->Save().VillageName = "سام";
    sam.game->Save().UserVipType = 4;
    Submit(5, ScoreMethod::Max);

    // With a limit of 1 the top holds Kim's 9 alone, so the second row is Sam's own, added with
    // its true rank of 2.
    const auto rows = sam.Await(boards.GetTopLeaderBoard(Board, 1)).value();
    const auto shown = [&](int at) {
        return std::tuple(rows.at(at).Ranking, rows.at(at).Username, rows.at(at).VipLevel, rows.at(at).IsMe);
    };
    EXPECT_EQ(shown(0), std::tuple(1, "", 0, false));
    EXPECT_EQ(shown(1), std::tuple(2, "سام", 4, true));
}

TEST_F(LeaderboardTest, AReadIsTriedFourTimes) {
    sam.network.Spoil(Fault::Drop, "get_leaderboard", 3);
    // Three requests fail and the fourth succeeds. The board has no scores, so the answer is an
    // empty list, which must stay distinct from the nullopt of a failed read below.
    EXPECT_EQ(sam.Await(boards.GetTopLeaderBoard(Board, 10)), MainLeaderBoardManager::Rows());
    sam.network.Spoil(Fault::Drop, "get_leaderboard", 4);
    EXPECT_EQ(sam.Await(boards.GetTopLeaderBoard(Board, 10)), std::nullopt);
}

TEST_F(LeaderboardTest, ALotteryHasWinnersOnceItsEventHasEnded) {
    sam.game->Save().VillageName = "Sam";
    Submit(5, ScoreMethod::Max);
    backend.Sql(fmt::format("insert into private.lotteries values ('{}', app_now() + '1 min', 10, 3)", Board));
    EXPECT_FALSE(sam.Await(boards.PickRandomWinner(Board, 10, 3)));
    backend.Advance(2min);
    // Sam is the only one with a score, so the random draw has a certain result. The two minutes
    // take the clock past the lottery's end, set one minute ahead.
    EXPECT_EQ(sam.Await(boards.PickRandomWinner(Board, 10, 3)).value().at(0).Winner().Username, "Sam");
}

}  // namespace
}  // namespace game
