#include "tests/server/backend.h"

namespace tests {
namespace {

using GiftCodes = BackendTest;

TEST_F(GiftCodes, TheLastUseGoesToOnePlayerWhoMayAskAgain) {
    Sql("insert into private.gift_codes (code, reward_types, reward_values, max_uses) values ('LAST', 'Coin', '5', 1)");
    const auto use = [this](int player) {
        return Call(player == 0 ? ann : bob, "use_gift_code_v4", {{"codename", "last"}, {"server_time", ""}});
    };
    std::vector<int> answers;
    for (const Reply& reply : Race("private.gift_code_uses", 2, use)) answers.push_back(reply.Value()[0]["error_code"]);
    EXPECT_THAT(answers, testing::UnorderedElementsAre(0, 1));
    for (const int player : {0, 1}) EXPECT_EQ(use(player).Value()[0]["error_code"], answers[player]);
}

}  // namespace
}  // namespace tests
