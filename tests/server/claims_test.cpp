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

}  // namespace
}  // namespace tests
