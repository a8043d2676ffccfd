#include "tests/server/backend.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

/// A marathon whose one day ends in ten minutes, and which may last two.
class Marathon : public BackendTest {
protected:
    Marathon() {
        Sql("insert into configs (config_name, config_amount, config_values1, config_values2, config_values4, "
            "config_values6, config_values10, config_values11) values ('MarathonConfige', 7, '01/06/2030 09:10:00', "
            "'1-2', '100-200-300-400-500', '10-20-30-40-2000', '0-2', '0-50')");
    }

    Json Buy(const Player& player, const std::string& reference, int pack, int minutes, int price = 100) {
        const Json purchase{{"reference", reference},
                            {"marathon_id", 7},
                            {"package_name", "marathon_pack0" + std::to_string(pack)},
                            {"buyer_name", "Ann"},
                            {"package_price", price},
                            {"time_added", minutes}};
        return Call(player, "marathon_add_purchase", {{"p_user_id", player.id}, {"p_purchase", purchase}}).Value();
    }
    Json Totals(const Player& player) {
        return Call(player, "marathon_get_data2", {{"p_marathon_id", 7}, {"p_user_id", player.id}}).Value()[0];
    }
    Json Winners(const Player& player) {
        const Json draw{{"p_leaderboard_id", "topMarathon-7"}, {"p_top_n", 1}, {"p_winner_count", 9}};
        return Column(Call(player, "pick_random_winner", draw).Value(), "winner_user_id");
    }
    Reply Submit(const Player& player) {
        return Call(player, "submit_score",
                    {{"p_leaderboard_id", "topMarathon-7"},
                     {"p_score", 99999},
                     {"p_score_time", ""},
                     {"p_update_type", "sum"},
                     {"p_user_data", "{}"},
                     {"p_user_id", player.id}});
    }
};

TEST_F(Marathon, HoldsPriceMinutesAndScoreToTheConfiguredPacks) {
    EXPECT_EQ(Buy(ann, "a", 1, 99999, 99999), 10);
    EXPECT_EQ(Buy(ann, "b", 1, -5, -5), 0);
    EXPECT_EQ(Buy(ann, "c", 2, 99999), 30) << "two packs earn half as much again";
    EXPECT_EQ(Buy(ann, "d", 6, 10), nullptr);
    EXPECT_EQ(Submit(ann).Value(), 40);
    EXPECT_THAT(Submit(bob), IsRefused(400, "no part"));

    const Json totals = Totals(bob);
    EXPECT_EQ(totals["total_revenue"], 200);
    EXPECT_EQ(totals["total_time_added"], 40);
    EXPECT_EQ(totals["user_purchase_count"], 0);
    EXPECT_EQ(totals["recent_purchases"][0], (Json{{"buyer_name", "Ann"}, {"time_added", 30}}));
}

TEST_F(Marathon, CountsARepeatedPackOnce) {
    Race("marathon_purchases", 3, [&](int) { return Reply{200, Buy(ann, "a", 1, 10)}; });
    now += 30min;
    EXPECT_EQ(Buy(ann, "a", 1, 10), 10) << "a retry after the end still learns that it was counted";
    EXPECT_EQ(Totals(ann)["total_purchases"], 1);
    EXPECT_EQ(Sql("select score from leaderboard_scores"), "10");
}

TEST_F(Marathon, SellsFromTheStartUntilTheMovedEndAndDrawsAfterIt) {
    Sql("update configs set config_values13 = 'somebody*" + bob.id + "'");
    now -= 24h;
    EXPECT_EQ(Buy(ann, "early", 1, 10), nullptr) << "nothing is sold before the start";
    now += 24h;
    Buy(ann, "a", 1, 10);
    now += 15min;
    EXPECT_EQ(Winners(ann), Json::array());
    EXPECT_EQ(Buy(bob, "a", 2, 20), 20);
    EXPECT_EQ(Sql("select count(*) from leaderboard_scores"), "1") << "a previous winner only adds time";
    now += 25min;
    EXPECT_EQ(Buy(ann, "b", 1, 10), nullptr);
    EXPECT_EQ(Winners(bob), Json::array({ann.id}));
}

TEST_F(Marathon, LastsNoLongerThanItsGreatestLength) {
    Buy(ann, "a", 5, 2000);
    EXPECT_EQ(Sql("select ends_at = '2030-01-08 09:10+00' from private.lotteries"), "t");
}

}  // namespace
}  // namespace tests
