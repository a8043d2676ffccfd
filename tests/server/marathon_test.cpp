/*
 * Checks what a marathon pack counts for, when it is sold and which receipts pay for it. The
 * fixture stores one marathon as a configuration row; a test reports a purchase with a receipt,
 * then reads the outcome from the totals, the draw or the tables. A pack that is not on sale gives
 * a null result, while a receipt that does not hold gives a 403. Tests move `now` to pass the
 * marathon's start and end.
 */
#include "tests/server/backend.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

/// A marathon whose one day ends in ten minutes, and which may last two.
class Marathon : public BackendTest {
protected:
    // The date is written month first: the marathon starts on 6 January at 09:10, so its one day
    // ends on the 7th and its greatest length on the 8th, at the same hour.
    Marathon() {
        Sql("insert into configs (config_name, config_amount, config_values1, config_values2, config_values4, "
            "config_values6, config_values10, config_values11) values ('MarathonConfige', 7, '01/06/2030 09:10:00', "
            "'1-2', '100-200-300-400-500', '10-20-30-40-2000', '0-2', '0-50')");
    }

    // The default minutes and price are those configured for pack 1. For another pack they are
    // merely what the client claims.
    static Json Purchase(const std::string& reference, int pack, int minutes = 10, int price = 100) {
        return {{"reference", reference}, {"marathon_id", 7},       {"package_name", Pack(pack)},
                {"buyer_name", "Ann"},    {"package_price", price}, {"time_added", minutes}};
    }
    static std::string Pack(int pack) { return "marathon_pack0" + std::to_string(pack); }

    /// Reports a pack as the game does. A null receipt is left out.
    Reply Report(const Player& player, const Json& purchase, const Json& receipt, const std::string& userId = "") {
        // A userId other than the player's own reports the pack in someone else's name, while the
        // call still carries the player's token.
        Json arguments{{"p_user_id", userId.empty() ? player.id : userId}, {"p_purchase", purchase}};
        if (!receipt.is_null()) arguments["p_receipt"] = receipt;
        return Call(player, "marathon_add_purchase", arguments);
    }
    /// A pack paid through the test store, whose order is the reference.
    Json Buy(const Player& player, const std::string& reference, int pack, int minutes, int price = 100) {
        // Signs the receipt for the same player, pack and order as the purchase, so that payment
        // is never the reason when a test expects null.
        return Report(player, Purchase(reference, pack, minutes, price),
                      TestStoreReceipt(player.id, Pack(pack), reference))
            .Value();
    }
    Json Totals(const Player& player) {
        return Call(player, "marathon_get_data2", {{"p_marathon_id", 7}, {"p_user_id", player.id}}).Value()[0];
    }
    // Asks for more winners than the top of one can hold. While the marathon runs the list is
    // empty.
    Json Winners(const Player& player) {
        const Json draw{{"p_leaderboard_id", "topMarathon-7"}, {"p_top_n", 1}, {"p_winner_count", 9}};
        return Column(Call(player, "pick_random_winner", draw).Value(), "winner_user_id");
    }
    // Claims a score far above what any pack here earns; the answer shows the score that the
    // server itself has counted.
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

// Claims are held between zero and the pack's configured values: 99999 minutes become 10 for pack
// 1, and -5 become 0. Pack 2 gives 20 minutes, raised by half to 30 because ann has bought before.
// Pack 6 is not configured and counts for nothing, which leaves 10 + 0 + 30 = 40 on the board.
TEST_F(Marathon, HoldsPriceMinutesAndScoreToTheConfiguredPacks) {
    EXPECT_EQ(Buy(ann, "a", 1, 99999, 99999), 10);
    EXPECT_EQ(Buy(ann, "b", 1, -5, -5), 0);
    EXPECT_EQ(Buy(ann, "c", 2, 99999), 30) << "two packs earn half as much again";
    EXPECT_EQ(Buy(ann, "d", 6, 10), nullptr);
    EXPECT_EQ(Submit(ann).Value(), 40);
    EXPECT_THAT(Submit(bob), IsRefused(400, "no part"));

    // Bob reads the totals without having bought anything: revenue (100 + 0 + 100) and time cover
    // all buyers, the purchase count only the caller. The newest purchase comes first.
    const Json totals = Totals(bob);
    EXPECT_EQ(totals["total_revenue"], 200);
    EXPECT_EQ(totals["total_time_added"], 40);
    EXPECT_EQ(totals["user_purchase_count"], 0);
    EXPECT_EQ(totals["recent_purchases"][0], (Json{{"buyer_name", "Ann"}, {"time_added", 30}}));
}

TEST_F(Marathon, CountsARepeatedPackOnce) {
    Race("marathon_purchases", 3, [&](int) { return Reply{200, Buy(ann, "a", 1, 10)}; });
    // The one counted pack moved the end from minute 10 to minute 20, and the clock is now at
    // minute 30. The known reference must therefore be looked up before the sale is found closed.
    now += 30min;
    EXPECT_EQ(Buy(ann, "a", 1, 10), 10) << "a retry after the end still learns that it was counted";
    EXPECT_EQ(Totals(ann)["total_purchases"], 1);
    EXPECT_EQ(Sql("select score from leaderboard_scores"), "10");
}

TEST_F(Marathon, SellsFromTheStartUntilTheMovedEndAndDrawsAfterIt) {
    Sql("update configs set config_values13 = 'somebody*" + bob.id + "'");
    // The start lies 23 hours and 50 minutes back, so a day earlier is ten minutes before it.
    now -= 24h;
    EXPECT_EQ(Buy(ann, "early", 1, 10), nullptr) << "nothing is sold before the start";
    now += 24h;
    Buy(ann, "a", 1, 10);
    // Minute 15 is past the first end but not past minute 20, to which ann's pack moved it, so
    // there is no draw yet. Bob's 20 minutes then move the end to minute 40.
    now += 15min;
    EXPECT_EQ(Winners(ann), Json::array());
    EXPECT_EQ(Buy(bob, "a", 2, 20), 20);
    EXPECT_EQ(Sql("select count(*) from leaderboard_scores"), "1") << "a previous winner only adds time";
    // Minute 40 is exactly the moved end: selling has stopped and the draw is open. Ann is the
    // only player on the board.
    now += 25min;
    EXPECT_EQ(Buy(ann, "b", 1, 10), nullptr);
    EXPECT_EQ(Winners(bob), Json::array({ann.id}));
}

TEST_F(Marathon, LastsNoLongerThanItsGreatestLength) {
    // 2000 minutes added to the first end would reach 18:30 on the 8th; the greatest length of two
    // days stops it at 09:10.
    Buy(ann, "a", 5, 2000);
    EXPECT_EQ(Sql("select ends_at = '2030-01-08 09:10+00' from private.lotteries"), "t");
}

/// The attacks on a pack's payment: each is refused, and moves no end, board or total.
TEST_F(Marathon, CountsNoPackWithoutAGenuineReceiptOfTheCallersOwn) {
    // A real payment, but to bob. The last case below names its revision in a receipt of ann's.
    Sql("insert into \"SaveDataExtra\" (userid, state, data1) values ('" + bob.id + "', 1, '{\"mardi\": 1}')");
    const std::string bobsEdit = Sql("select revision from \"SaveDataExtra\" where userid = '" + bob.id + "'");
    const Json genuine = TestStoreReceipt(ann.id, Pack(1), "order-1");
    // The added verdict is the client's own word and must not count as a check.
    Json unchecked = genuine;
    unchecked["channel"] = "GooglePlay";
    unchecked["verdict"] = "genuine";
    // Names the dearer pack but keeps the signature made for pack 1.
    Json otherProduct = genuine;
    otherProduct["product"] = Pack(5);
    const struct {
        const char* attack;
        Player caller;
        std::string userId;
        int pack;
        Json receipt;
        const char* refusal;
    } cases[] = {
        {"no receipt", ann, "", 1, nullptr, "carries no receipt"},
        {"a receipt that is no object", ann, "", 1, "order-1", "carries no receipt"},
        {"signed with another key", ann, "", 1, TestStoreReceipt(ann.id, Pack(1), "o", "guessed"), "did not issue"},
        {"a product changed after signing", ann, "", 5, otherProduct, "did not issue"},
        {"a genuine receipt for a cheaper pack", ann, "", 5, genuine, "another product"},
        {"a channel without a check, claiming its verdict", ann, "", 1, unchecked, "no check for the receipts"},
        {"a signed receipt without an order", ann, "", 1, TestStoreReceipt(ann.id, Pack(1), ""), "names no order"},
        {"another player's receipt, on one's own account", bob, "", 1, genuine, "another player's"},
        {"another player's receipt, in their name", bob, ann.id, 1, genuine, "not the caller's"},
        {"an operator's payment that was never made",
         ann,
         "",
         1,
         {{"channel", "operator"}, {"player", ann.id}, {"product", Pack(1)}, {"order", "1"}},
         "no such payment"},
        {"the operator's payment to another player",
         ann,
         "",
         1,
         {{"channel", "operator"}, {"player", ann.id}, {"product", Pack(1)}, {"order", bobsEdit}},
         "no such payment"},
    };
    // Each case gets a reference of its own, so none is answered as a repeat of an earlier one.
    // Each also claims 2000 minutes, which would show in the totals if it were counted.
    int attempt = 0;
    for (const auto& c : cases) {
        const Reply reply =
            Report(c.caller, Purchase("r" + std::to_string(++attempt), c.pack, 2000), c.receipt, c.userId);
        EXPECT_THAT(reply, IsRefused(403, c.refusal)) << c.attack;
    }
    EXPECT_EQ(Sql("select count(*) from marathon_purchases"), "0");
    // A refusal must not mark the receipt as used either, or its owner could no longer spend it.
    EXPECT_EQ(Sql("select count(*) from private.used_receipts"), "0");
    EXPECT_EQ(Sql("select count(*) from leaderboard_scores"), "0");
    EXPECT_EQ(Totals(ann)["total_time_added"], 0);
}

TEST_F(Marathon, UsesAReceiptForOnePackOnly) {
    const Json receipt = TestStoreReceipt(ann.id, Pack(1), "order-1");
    EXPECT_EQ(Report(ann, Purchase("a", 1), receipt).Value(), 10);
    EXPECT_EQ(Report(ann, Purchase("a", 1), receipt).Value(), 10)
        << "the same pack, reported again, learns its minutes";
    // The order is what is spent: a new reference with the same receipt is a second pack, not a
    // retry.
    EXPECT_THAT(Report(ann, Purchase("b", 1), receipt), IsRefused(403, "used already"));
    EXPECT_EQ(Totals(ann)["total_purchases"], 1);

    // Two packs at once on one receipt: one counts.
    const Json another = TestStoreReceipt(ann.id, Pack(2), "order-2");
    // The four reports differ in their references, so only the shared receipt can keep three of
    // them out.
    const std::vector<Reply> replies = Race(
        "private.used_receipts", 4, [&](int i) { return Report(ann, Purchase("c" + std::to_string(i), 2), another); });
    EXPECT_EQ(std::ranges::count_if(replies, &Reply::Ok), 1);
    EXPECT_EQ(std::ranges::count_if(replies, [](const Reply& r) { return r.status == 403; }), 3);
    EXPECT_EQ(Totals(ann)["total_purchases"], 2);
    EXPECT_EQ(Sql("select count(*) from private.used_receipts"), "2");
}

TEST_F(Marathon, CountsAPackThatTheOperatorsEditPaidForOnce) {
    Sql("insert into \"SaveDataExtra\" (userid, state, data1) values ('" + ann.id + "', 1, '{\"mardi\": 2}')");
    // An operator's receipt has no signature. Its order is the revision of the edited save, which
    // the server can look up along with the player and the pack.
    const Json receipt{{"channel", "operator"},
                       {"player", ann.id},
                       {"product", Pack(2)},
                       {"order", Sql("select revision from \"SaveDataExtra\"")}};
    EXPECT_EQ(Report(ann, Purchase("a", 2, 20), receipt).Value(), 20);
    EXPECT_THAT(Report(ann, Purchase("b", 2, 20), receipt), IsRefused(403, "used already"));
}

TEST_F(Marathon, ServerWithoutAWayToCheckAChannelCountsNothingOfIt) {
    server::Gateway unchecked({.database = database.Url(), .clock = [this] { return now; }});
    // Sends the fixture's calls to a gateway that has no test store configured. `serving` must
    // point back to the usual gateway before this local one is destroyed.
    serving = &unchecked;
    EXPECT_THAT(Report(ann, Purchase("a", 1), TestStoreReceipt(ann.id, Pack(1), "order-1")),
                IsRefused(403, "no check for the receipts of the store channel \"test\""));
    serving = &gateway;
    EXPECT_EQ(Report(ann, Purchase("a", 1), TestStoreReceipt(ann.id, Pack(1), "order-1")).Value(), 10)
        << "the refusal used nothing up";
}

}  // namespace
}  // namespace tests
