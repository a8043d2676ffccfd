#include "tests/server/backend.h"

namespace tests {
namespace {

using Claims = BackendTest;

TEST_F(Claims, APrizeIsClaimedOnceByEachRouteAlsoFromTwoDevicesAtOnce) {
    const auto claim = [this](const std::string& route) {
        return Insert(ann, "WinnerData",
                      {{"userid", ann.id},
                       {"leaguetype", "SkyLeague"},
                       {"leaguenumber", 7},
                       {"rank", 2},
                       {"rewardamount", 500000},
                       {"requestcharge", route}});
    };
    const std::vector<Reply> replies = Race("\"WinnerData\"", 2, [&](int) { return claim("chargeGet"); });
    EXPECT_EQ(std::ranges::count_if(replies, &Reply::Ok), 1) << replies[0] << replies[1];
    EXPECT_FALSE(claim("chargeGet").Ok());
    // A transfer after the credit is the player's to ask, and the operator's to refuse.
    EXPECT_TRUE(claim("money").Ok());
    EXPECT_EQ(Sql("select string_agg(requestcharge, ' ' order by id) from \"WinnerData\""), "chargeGet money");
}

}  // namespace
}  // namespace tests
