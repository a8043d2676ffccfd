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
    /// A season of the Sky board that ends at 09:30 and pays its places in money.
    void SkySeason() {
        Sql(R"(insert into league_data (league_type, league_number, leaderboard_id, league_start, league_end, reward,
                                        reward_type)
               values ('Sky', 7, 'topSky-7', '01/07/2030 08:00:00', '01/07/2030 09:30:00', '10000000-5000000', 'money'))");
    }
    /// The player's best score on that board, sent at `time` by the game's clock.
    Reply Score(const Player& player, int64_t points, const std::string& time) {
        return Call(player, "submit_score",
                    {{"p_leaderboard_id", "topSky-7"},
                     {"p_score", points},
                     {"p_score_time", time},
                     {"p_update_type", "max"},
                     {"p_user_data", "{}"},
                     {"p_user_id", player.id}});
    }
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
    SkySeason();
    const auto score = [this](const Player& player, int64_t points) {
        return Score(player, points, "01/07/2030 09:00:00");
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

// The attack: a previous winner, whom the season bars, scores on its board and claims its prize.
TEST_F(Claims, APreviousWinnerTakesNoPartInTheSeasonThatBarsThem) {
    using namespace std::chrono_literals;
    SkySeason();
    const auto score = [this](const Player& player, int64_t points) { return Score(player, points, ""); };
    score(ann, 50).Value();
    score(bob, 40).Value();
    // The operator names the previous winners as the game reads them: a short piece and a trailing blank are nothing.
    Sql("update league_data set limited_user = 'ab*" + ann.id + " '");
    EXPECT_THAT(score(ann, 60), IsRefused(400, "previous winner"));
    EXPECT_EQ(score(bob, 45).Value(), 45);
    EXPECT_EQ(Sql("select string_agg(user_id, ',') from leaderboard_scores"), bob.id) << "the bar takes ann off";
    const Json board =
        Call(bob, "get_leaderboard_with_user", {{"p_leaderboard_id", "topSky-7"}, {"p_uid", bob.id}, {"p_limit", 10}})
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

/// Every prize that the game claims, each on the board that pays it, won by ann: first place on the boards of seasons,
/// which ended at 08:00, and a draw on the lotteries' boards.
class Prizes : public Claims {
protected:
    struct Prize {
        const char* name;
        const char* board;
        bool drawn;
    };
    static constexpr Prize kPrizes[] = {
        {"League", "topLeague-7", false},
        {"miniLeague", "topMiniLeague-7", false},
        {"AlchemyLeague", "topAlchemy-7", false},
        {"ArcadeLeague", "topArcade-7", false},
        {"MansionLeague", "topMansion-7", false},
        {"MuseumLeague", "topMuseum-7", false},
        {"SkyLeague", "topSky-7", false},
        {"JungleLeague", "topJungle-7", false},
        {"LegendaryLeague", "topLegendary-7", false},
        {"CastleLeague", "topCastle-7", false},
        {"TreasureLeague", "topTreasure-7", false},
        {"goldenLeague", "topWay-7", false},
        {"GoldenLottery", "topWay-7", true},
        {"Marathon", "topMarathon-7", false},
        {"MarathonLottery", "topMarathon-7", true},
        {"TaskLottery", "topTask-7", true},
    };

    Prizes() {
        Sql(
            fmt::format("insert into marathon_purchases (marathon_id, package_name, buyer_name, package_price, "
                        "time_added, user_id, purchase_time, reference) values (7, 'marathon_pack01', 'Ann', 100, 10, "
                        "'{}', app_now(), 'a')",
                        ann.id));
        for (const Prize& prize : kPrizes) {
            const std::string board = prize.board;
            Sql(
                fmt::format("insert into leaderboard_scores (leaderboard_id, user_id, score, last_score_at) "
                            "values ('{}', '{}', 50, '2030-01-07 07:00+00') on conflict do nothing",
                            board, ann.id));
            if (prize.drawn) {
                Sql(
                    fmt::format("insert into leaderboard_lottery_results (leaderboard_id, winner_user_id, "
                                "winner_score, winner_try_count) values ('{}', '{}', 50, 1)",
                                board, ann.id));
            } else if (!board.starts_with("topMarathon")) {
                Sql(
                    fmt::format("insert into league_data (league_number, leaderboard_id, league_start, league_end, "
                                "reward, reward_type) values (7, '{}', '01/06/2030 08:00:00', '01/07/2030 08:00:00', "
                                "'10000000-5000000', 'money')",
                                board));
            }
        }
    }

    Reply ClaimAs(const Player& player, const std::string& name, const Prize& prize, const std::string& route) {
        Json row = Row(player, route);
        row["leaguetype"] = name;
        row["rank"] = prize.drawn ? 99 : 1;
        row["rewardamount"] = 1000000;
        return Call(player, "claim_prize", {{"p_claim", row}});
    }

    /// What the operator's check reads of each claim, by name.
    std::map<std::string, std::string> Verdicts() {
        std::map<std::string, std::string> verdicts;
        for (const Json& row : Json::parse(Sql("select coalesce(json_agg(json_build_object('name', leaguetype, "
                                               "'verdict', verdict) order by id), '[]') from private.claim_check"))) {
            verdicts[row["name"]] += (verdicts.contains(row["name"]) ? "," : "") + row["verdict"].get<std::string>();
        }
        return verdicts;
    }

    /// The other names that were once read as the same board: the board's kind, with or without League or Lottery.
    static std::vector<std::string> Aliases(const Prize& prize) {
        const std::string board = prize.board;
        const std::string kind = board.substr(3, board.find('-') - 3);
        std::vector<std::string> names{kind, kind + "League", kind + "Lottery"};
        std::erase_if(names, [](const std::string& name) {
            return std::ranges::any_of(kPrizes, [&](const Prize& known) { return name == known.name; });
        });
        return names;
    }
};

// The attack: the winner of one board claims it once under each name that the check read as that board.
TEST_F(Prizes, OnePrizeIsClaimedOnceWhateverNameTheClaimGivesIt) {
    std::map<std::string, std::string> expected;
    for (const Prize& prize : kPrizes) {
        SCOPED_TRACE(prize.name);
        EXPECT_EQ(ClaimAs(ann, prize.name, prize, "money").Value(), true);
        const bool onSeason = !prize.drawn && !std::string(prize.board).starts_with("topMarathon");
        expected[prize.name] = onSeason ? "ok" : "check the amount";
        for (const std::string& alias : Aliases(prize)) {
            EXPECT_THAT(ClaimAs(ann, alias, prize, "money"), IsRefused(400, "no prize is claimed as")) << alias;
        }
    }
    EXPECT_EQ(Verdicts(), expected) << "one claim for each prize, each as good as before";
    EXPECT_EQ(ClaimAs(ann, "GoldenLottery", kPrizes[12], "money").Value(), false) << "claimed already";
    EXPECT_THAT(ClaimAs(ann, "skyleague", kPrizes[6], "money"), IsRefused(400, "no prize is claimed as"));
}

// Claims stored before the names were held to the game's: the check reads the board, and says which is which.
TEST_F(Prizes, TheCheckSetsEveryClaimBesideTheBoardItsNameMapsTo) {
    const Prize& sky = kPrizes[6];
    const auto stored = [&](const std::string& name, const std::string& route) {
        Sql(
            fmt::format("insert into \"WinnerData\" (userid, leaguetype, leaguenumber, rank, rewardamount, "
                        "requestcharge) values ('{}', '{}', 7, 1, 1000000, '{}')",
                        ann.id, name, route));
    };
    stored("SkyLeague", "money");
    stored("Sky", "money");
    stored("SkyLottery", "money");
    stored("TreasureLeague", "chargeGet");
    stored("Treasure", "money");
    EXPECT_EQ(Verdicts(), (std::map<std::string, std::string>{{"Sky", "not a prize of the game"},
                                                              {"SkyLeague", "ok"},
                                                              {"SkyLottery", "not a prize of the game"},
                                                              {"Treasure", "not a prize of the game"},
                                                              {"TreasureLeague", "claimed both ways"}}));
    // A claim under the game's name of a prize that an old name holds by that route is the player's own.
    Sql("delete from \"WinnerData\" where leaguetype = 'SkyLeague'");
    EXPECT_EQ(ClaimAs(ann, "SkyLeague", sky, "money").Value(), false);
    EXPECT_EQ(ClaimAs(ann, "SkyLeague", sky, "chargeGet").Value(), true) << "the other route is another claim";
    EXPECT_EQ(ClaimAs(bob, "SkyLeague", sky, "money").Value(), true) << "and another player's is theirs";
}

}  // namespace
}  // namespace tests
