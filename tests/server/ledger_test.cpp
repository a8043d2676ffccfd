#include "server/database/setup.h"
#include "tests/server/backend.h"

namespace tests {
namespace {

/// The settled letters of an account, numbered without a gap, which any save of the account reads after its cursor.
class Ledger : public BackendTest {
protected:
    Json Score(const Player& player, int64_t score) { return YearlyScore(player, score); }
    Reply Submit(const Player& player, const std::string& id, int64_t score = 100, bool secret = false) {
        Json letter{{"kind", "score:topStar1"}, {"lane", "board:topStar1"}, {"note", {{"score", score}}}};
        if (secret) letter["private"] = true;
        return Send(player, "/function/submit_score", Score(player, score), id, letter);
    }
    Json Entries(const Player& player, int64_t after) {
        return Call(player, "get_ledger", {{"p_user_id", player.id}, {"p_after", after}}).Value();
    }
    void StoreCursor(const Player& player, int64_t cursor) {
        ASSERT_TRUE(Upsert(player, "user_saves",
                           {{"user_id", player.id}, {"upload_number", cursor + 1}, {"ledger_cursor", cursor}})
                        .Ok());
    }
    void Prune() { server::Seed(database.Url(), server::ShareFolder(), server::Rivals::Without, now); }
};

TEST_F(Ledger, LettersAreNumberedInTheOrderOfTheirCommitsAndARepeatKeepsItsNumber) {
    EXPECT_EQ(Submit(ann, "a").entry, "1");
    EXPECT_EQ(Submit(bob, "a").entry, "1");
    EXPECT_EQ(Submit(ann, "b").entry, "2");
    // A repeat is the same entry, and so is a refusal's repeat: a refused letter is settled too.
    EXPECT_EQ(Submit(ann, "a").entry, "1");
    const Reply refused = Send(bob, "/function/submit_score", Score(ann, 5), "theft", {{"kind", "score:topStar1"}});
    EXPECT_THAT(refused, IsRefused(403, "caller"));
    EXPECT_EQ(refused.entry, "2");
    EXPECT_EQ(Send(bob, "/function/submit_score", Score(ann, 5), "theft", {{"kind", "score:topStar1"}}).entry, "2");
    // A request under an id that is no letter is settled outside the ledger.
    const Reply plain = Post(ann, "/function/submit_score", Score(ann, 1), "plain");
    ASSERT_TRUE(plain.Ok()) << plain;
    EXPECT_EQ(plain.entry, "");
    EXPECT_EQ(Submit(ann, "c").entry, "3");
}

TEST_F(Ledger, ASaveReadsTheEntriesAfterItsCursorWithWhatItsReadersNeed) {
    ASSERT_TRUE(Submit(ann, "a", 10).Ok());
    ASSERT_TRUE(Submit(ann, "b", 20, /*secret=*/true).Ok());
    const Json entries = Entries(ann, 0);
    ASSERT_EQ(entries.size(), 2u) << entries;
    EXPECT_EQ(entries[0]["entry"], 1);
    EXPECT_EQ(entries[0]["id"], "a");
    EXPECT_EQ(entries[0]["kind"], "score:topStar1");
    EXPECT_EQ(entries[0]["letter"], Json({{"lane", "board:topStar1"}, {"note", {{"score", 10}}}}));
    EXPECT_EQ(entries[0]["path"], "/function/submit_score");
    EXPECT_EQ(Json::parse(entries[0]["body"].get<std::string>()), Score(ann, 10));
    EXPECT_EQ(entries[0]["status"], 200);
    EXPECT_FALSE(entries[0]["answer"].get<std::string>().empty());
    // A letter that carries what must not be kept is kept without its body.
    EXPECT_TRUE(entries[1]["body"].is_null()) << entries[1];
    EXPECT_EQ(Entries(ann, 1).size(), 1u);
    EXPECT_EQ(Entries(ann, 2).size(), 0u);
    // Only the account reads its own.
    EXPECT_THAT(Call(bob, "get_ledger", {{"p_user_id", ann.id}, {"p_after", 0}}), IsRefused(403, "caller"));
}

TEST_F(Ledger, AnUnfitLetterIsRefusedAndCarriesNothingOut) {
    for (const Json& letter : {Json{{"kind", ""}}, Json{{"kind", "a b"}}, Json{{"kind", "x"}, {"extra", 1}},
                               Json{{"kind", std::string(200, 'k')}}}) {
        EXPECT_EQ(Send(ann, "/function/submit_score", Score(ann, 1), "unfit", letter).status, 400) << letter;
    }
    EXPECT_EQ(Sql("select count(*) from leaderboard_scores"), "0");
}

TEST_F(Ledger, AnEntryGoesOnlyOnceTheStoredSaveHasTakenItInAndItIsOld) {
    for (const char* id : {"a", "b", "c"}) ASSERT_TRUE(Submit(ann, id).Ok());
    ASSERT_TRUE(Submit(bob, "a").Ok());
    StoreCursor(ann, 2);
    now += std::chrono::days(29);
    Prune();
    Renew(ann);
    EXPECT_EQ(Entries(ann, 0).size(), 3u);
    now += std::chrono::days(2);
    Prune();
    Renew(ann);
    // Ann's third entry is in no stored save, and Bob has none: theirs stay however old they are.
    const Json left = Entries(ann, 0);
    ASSERT_EQ(left.size(), 1u) << left;
    EXPECT_EQ(left[0]["entry"], 3);
    Renew(bob);
    EXPECT_EQ(Entries(bob, 0).size(), 1u);
    // Numbering goes on after the pruned entries.
    EXPECT_EQ(Submit(ann, "d").entry, "4");
}

TEST_F(Ledger, APaymentIsOnePaymentByItsOrderWhateverRequestDeclaresOrReportsIt) {
    const auto declare = [&](const Player& player, const std::string& id, const std::string& order) {
        const Json body{{"p_user_id", ann.id},
                        {"p_channel", "test"},
                        {"p_order", order},
                        {"p_purchase", {{"productId", "coin_pack01"}, {"reference", order}}}};
        return Send(player, "/function/declare_payment", body, id, {{"kind", "payment"}});
    };
    EXPECT_EQ(declare(ann, "first", "order-1").Value(), Json({{"known", false}}));
    // The same request again is its first answer; another request for the same order is told that it is known.
    EXPECT_EQ(declare(ann, "first", "order-1").Value(), Json({{"known", false}}));
    EXPECT_EQ(declare(ann, "again", "order-1").Value(), Json({{"known", true}}));
    EXPECT_EQ(declare(ann, "other", "order-2").Value(), Json({{"known", false}}));
    EXPECT_THAT(declare(bob, "theft", "order-3"), IsRefused(403, "caller"));
    EXPECT_THAT(declare(ann, "unfit", ""), IsRefused(400, "payment_unfit"));
    EXPECT_EQ(Sql("select count(*) from private.declared_payments"), "2");
    // Each of Ann's declarations is an entry of her ledger, the refused one too.
    EXPECT_EQ(Entries(ann, 0).size(), 4u);

    // A report of the payment is one row, whatever request sends it; each route of a payment has its own.
    const auto report = [&](const std::string& id, const std::string& type, const Json& payment) {
        const Json row{
            {"buyer_id", ann.id}, {"product_id", "coin_pack01"}, {"purchase_type", type}, {"payment", payment}};
        return Send(ann, "/table/purchase_list/insert", {{"row", row}}, id, {{"kind", "purchase"}});
    };
    EXPECT_TRUE(report("r1", "Real", "order-1").Ok());
    EXPECT_TRUE(report("r1", "Real", "order-1").Ok());
    EXPECT_THAT(report("r2", "Real", "order-1"), IsRefused(409, "duplicate"));
    EXPECT_TRUE(report("r3", "Charge", "order-1").Ok());
    EXPECT_TRUE(report("r4", "Real", nullptr).Ok());
    EXPECT_TRUE(report("r5", "Real", nullptr).Ok());
    EXPECT_EQ(Sql("select count(*) from purchase_list"), "4");
}

}  // namespace
}  // namespace tests
