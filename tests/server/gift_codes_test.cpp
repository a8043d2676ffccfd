/*
 * Redeems gift codes through use_gift_code_v4 and checks the error code and the taken flag that
 * come back. A test inserts its codes with plain SQL, sends requests under chosen or default ids,
 * and reads the first row of each answer.
 */
#include "tests/server/backend.h"

namespace tests {
namespace {

class GiftCodes : public BackendTest {
protected:
    Reply Use(const Player& player, const std::string& code, const std::string& requestId = "") {
        const Json arguments{{"codename", code}, {"server_time", ""}};
        // A test that names the id can send the same request twice.
        if (requestId.empty()) return Call(player, "use_gift_code_v4", arguments);
        return Post(player, "/function/use_gift_code_v4", arguments, requestId);
    }
    /// The answer's code, and whether it says that the gift was taken before.
    static std::pair<int, bool> Read(const Reply& reply) {
        const Json first = reply.Value().at(0);
        return {first.at("error_code"), first.at("gift_taken")};
    }
};

TEST_F(GiftCodes, TheLastUseGoesToOnePlayerWhoMayAskAgain) {
    Sql("insert into private.gift_codes (code, reward_types, reward_values, max_uses) values ('LAST', 'Coin', '5', 1)");
    const auto use = [this](int player) { return Use(player == 0 ? ann : bob, "last"); };
    std::vector<int> answers;
    for (const Reply& reply : Race("private.gift_code_uses", 2, use)) answers.push_back(Read(reply).first);
    EXPECT_THAT(answers, testing::UnorderedElementsAre(0, 1));
    // This relies on Race returning reply i for call i. The winner gets 0 again though no use is
    // left, and the loser stays at 1.
    for (const int player : {0, 1}) EXPECT_EQ(Read(use(player)).first, answers[player]);
}

TEST_F(GiftCodes, OnlyTheRequestThatTookTheGiftSaysItIsNew) {
    Sql("insert into private.gift_codes (code, reward_types, reward_values, max_uses, expires_at) "
        "values ('ONCE', 'Coin', '5', 1, app_now() + '10 min')");
    EXPECT_EQ(Read(Use(ann, "once", "first")), std::pair(0, false));
    EXPECT_EQ(Read(Use(ann, "once", "first")), std::pair(0, false)) << "a repeat gets the first answer";
    // A new id makes this a new request, so the flag turns true. Case and the trailing space do
    // not matter.
    EXPECT_EQ(Read(Use(ann, "ONCE ", "second")), std::pair(0, true));
    now += std::chrono::minutes(20);
    EXPECT_EQ(Read(Use(ann, "once")), std::pair(0, true)) << "also once the code has expired";
    // The code is now both used up and expired: 2 rather than 1 shows that expiry is reported
    // first.
    EXPECT_EQ(Read(Use(bob, "once")), std::pair(2, false));
    EXPECT_EQ(Read(Use(bob, "none")), std::pair(3, false));
    EXPECT_EQ(Sql("select count(*) from private.gift_code_uses"), "1");
}

}  // namespace
}  // namespace tests
