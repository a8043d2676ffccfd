#include <fmt/format.h>

#include "tests/server/backend.h"

namespace tests {
namespace {

class Claims : public BackendTest {
protected:
    Json Row(const Player& player, const std::string& route) const {
        return {{"userid", player.id},
                {"leaguetype", "SkyLeague"},
                {"leaguenumber", 7},
                {"rank", 2},
                {"rewardamount", 500000},
                {"requestcharge", route},
                {"carddata", "6037990000000000"}};
    }
    Reply Claim(const Player& player, const std::string& route) {
        return Call(player, "claim_prize", {{"p_claim", Row(player, route)}});
    }
    std::string Routes() { return Sql("select string_agg(requestcharge, ' ' order by id) from \"WinnerData\""); }
};

// The function's checks are the only way in: a row written straight into the table is refused.
TEST_F(Claims, APrizeIsClaimedOnlyThroughTheFunction) {
    EXPECT_THAT(Insert(ann, "WinnerData", Row(ann, "chargeGet")), IsRefused(403, ""));
    EXPECT_EQ(Routes(), "");
}

TEST_F(Claims, ASecondRequestForAClaimedPrizeIsAnsweredAsThePlayersOwnClaim) {
    const std::vector<Reply> replies = Race("\"WinnerData\"", 2, [&](int) { return Claim(ann, "chargeGet"); });
    std::vector<Json> answers;
    for (const Reply& reply : replies) answers.push_back(reply.Value());
    EXPECT_THAT(answers, testing::UnorderedElementsAre(true, false));
    EXPECT_EQ(Claim(ann, "chargeGet").Value(), false);
    EXPECT_EQ(Claim(ann, "money").Value(), true);
    EXPECT_EQ(Claim(bob, "chargeGet").Value(), true) << "each winner claims their own";
    EXPECT_EQ(Routes(), "chargeGet money chargeGet");
}

TEST_F(Claims, AClaimIsTheCallersOwnUnpaidAndByAKnownRoute) {
    EXPECT_THAT(Call(bob, "claim_prize", {{"p_claim", Row(ann, "chargeGet")}}), IsRefused(403, "not the caller"));
    Json paid = Row(ann, "money");
    paid["rewardadd"] = 1;
    EXPECT_EQ(Call(ann, "claim_prize", {{"p_claim", paid}}).Value(), true);
    EXPECT_THAT(Claim(ann, "charge"), IsRefused(400, "credit or by bank"));
    EXPECT_EQ(Sql("select rewardadd || ' ' || carddata from \"WinnerData\""), "0 6037990000000000");
}

TEST_F(Claims, TheCheckJudgesAClaimOnTheStandingsAtTheSeasonsEnd) {
    using namespace std::chrono_literals;
    Sql(R"(insert into league_data (league_type, league_number, leaderboard_id, league_start, league_end, reward,
                                    reward_type)
           values ('Sky', 7, 'topSky-7', '01/07/2030 08:00:00', '01/07/2030 09:30:00', '10000000-5000000', 'money'))");
    const auto score = [this](const Player& player, int64_t points) {
        return Call(player, "submit_score",
                    {{"p_leaderboard_id", "topSky-7"},
                     {"p_score", points},
                     {"p_score_time", "01/07/2030 09:00:00"},
                     {"p_update_type", "max"},
                     {"p_user_data", "{}"},
                     {"p_user_id", player.id}});
    };
    const auto verdicts = [this] {
        return Sql("select string_agg(verdict, ',' order by id) from private.claim_check");
    };
    score(ann, 50).Value();
    score(bob, 40).Value();
    Claim(bob, "money").Value();
    EXPECT_EQ(verdicts(), "not ended");

    now += 30min;
    EXPECT_EQ(verdicts(), "ok");
    // First place bought with a score sent after the end: the board refuses it, and the check the claim.
    EXPECT_THAT(score(bob, 100), IsRefused(400, "takes no scores"));
    Json first = Row(bob, "chargeGet");
    first["rank"] = 1;
    Call(bob, "claim_prize", {{"p_claim", first}}).Value();
    EXPECT_EQ(verdicts(), "claimed both ways,claimed both ways");
    Sql("delete from \"WinnerData\" where requestcharge = 'money'");
    EXPECT_EQ(verdicts(), "wrong rank");

    // A board that changed after the end, as one written before scores were held to their windows may have, no longer
    // shows the standings at the end.
    now += 1min;
    Sql("update leaderboard_scores set score = 100, last_score_at = app_now() where user_id = '" + bob.id + "'");
    EXPECT_EQ(verdicts(), "scored after the end");
}

// The issue's attack: a previous winner, whom the season bars, scores on its board and claims its prize.
TEST_F(Claims, APreviousWinnerTakesNoPartInTheSeasonThatBarsThem) {
    using namespace std::chrono_literals;
    Sql(R"(insert into league_data (league_type, league_number, leaderboard_id, league_start, league_end, reward,
                                    reward_type)
           values ('Sky', 7, 'topSky-7', '01/07/2030 08:00:00', '01/07/2030 09:30:00', '10000000-5000000', 'money'))");
    const auto score = [this](const Player& player, int64_t points) {
        return Call(player, "submit_score",
                    {{"p_leaderboard_id", "topSky-7"},
                     {"p_score", points},
                     {"p_score_time", ""},
                     {"p_update_type", "max"},
                     {"p_user_data", "{}"},
                     {"p_user_id", player.id}});
    };
    score(ann, 50).Value();
    score(bob, 40).Value();
    // The operator names the previous winners as the game reads them: a short piece and a trailing blank are nothing.
    Sql("update league_data set limited_user = 'ab*" + ann.id + " '");
    EXPECT_THAT(score(ann, 60), IsRefused(400, "previous winner"));
    EXPECT_EQ(score(bob, 45).Value(), 45);
    EXPECT_EQ(Sql("select string_agg(user_id, ',') from leaderboard_scores"), bob.id) << "the bar takes ann off";
    const Json board = Call(bob, "get_leaderboard_with_user",
                            {{"p_leaderboard_id", "topSky-7"}, {"p_uid", bob.id}, {"p_limit", 10}})
                           .Value();
    EXPECT_EQ(Column(board, "user_id"), Json::array({bob.id}));

    now += 30min;
    Json claim = Row(ann, "money");
    claim["rank"] = 1;
    claim["rewardamount"] = 1000000;
    Call(ann, "claim_prize", {{"p_claim", claim}}).Value();
    claim["userid"] = bob.id;
    Call(bob, "claim_prize", {{"p_claim", claim}}).Value();

    // A marathon's previous winners are barred by its configuration.
    Sql("insert into configs (config_name, config_amount, config_values13) values ('MarathonConfige', 7, '" + ann.id +
        "*x')");
    claim["userid"] = ann.id;
    claim["leaguetype"] = "Marathon";
    Call(ann, "claim_prize", {{"p_claim", claim}}).Value();
    EXPECT_EQ(Sql("select string_agg(leaguetype || ' ' || verdict, ', ' order by id) from private.claim_check"),
              "SkyLeague barred winner, SkyLeague ok, Marathon barred winner");
}

}  // namespace
}  // namespace tests
