/*
 * Checks how a league's reward text becomes prize sums and claims, and how a festival raises the
 * credit offered for a prize. The helper Prizes wraps the text and its type in a league row; the
 * optional factor turns amounts into dollars.
 */
#include <gtest/gtest.h>

#include "game/leagues/league_season.h"
#include "game/leagues/prizes/prize_claim.h"

namespace game {
namespace {

PrizeList Prizes(std::string reward, std::string rewardType, std::optional<int> offerPriceFactor = {}) {
    LeagueData row;
    row.Reward = std::move(reward);
    row.RewardType = std::move(rewardType);
    return {row, offerPriceFactor};
}

TEST(PrizeList, ShowsRialsAndClaimsTomansBeyond32Bits) {
    const PrizeList prizes = Prizes("3000000000-2000000000-x-15 ", "money");
    EXPECT_TRUE(prizes.IsMoney());
    EXPECT_EQ(prizes.Sum(), 5'000'000'015);
    // Indexed by rank. A claim is a tenth of the prize, rounded down, so 15 gives 1; rank 0, the
    // unreadable `x` and a rank past the end give 0.
    const int claims[] = {0, 300'000'000, 200'000'000, 0, 1, 0};
    for (int rank = 0; const int claim : claims) EXPECT_EQ(prizes.ClaimAmount(rank++), claim);
}

TEST(PrizeList, AbroadPaysDollarsOfCreditAndTwiceAsManyForATransfer) {
    const struct {
        const char* type;
        int rank;
        int dollars;
    } cases[] = {{"charge", 1, 10}, {"charge", 2, 3}, {"charge", 3, 0},
                 {"money", 1, 20},  {"money", 2, 5},  {"money", 3, 1}};
    for (const auto& [type, rank, dollars] : cases) {
        // Doubling comes before rounding: rank 2 pays 5 for a transfer, not twice the 3 of credit.
        const PrizeList prizes = Prizes("10000000-2490000-400000", type, 1'000'000);
        EXPECT_FALSE(prizes.IsMoney());
        EXPECT_EQ(prizes.Amount(rank), dollars) << type << rank;
        EXPECT_EQ(prizes.ClaimAmount(rank), dollars) << type << rank;
    }
    EXPECT_THROW(Prizes("3-2-1", "charge", 0), std::domain_error);
}

TEST(CreditOffer, FollowsTheFestivalsGreatestGifts) {
    const struct {
        int prize;
        std::vector<int> gifts;
        int percent;
        int credit;
    } cases[] = {{500'000, {10, 20, 30}, 22, 610'000},
                 {1'000'000, {10, 20, 30}, 22, 1'220'000},
                 {2'000'000, {10, 20, 30}, 33, 2'660'000},
                 {500'000, {0, 30}, 0, 500'000},
                 {500'000, {30}, 0, 500'000}};
    // The percent is a tenth above a gift: 20 gives 22, and 30 gives 33 for the largest prize. So
    // 500,000 at 22 becomes 610,000.
    for (const auto& [prize, gifts, percent, credit] : cases) {
        const CreditOffer offer = SetupGiftCharge(prize, gifts);
        EXPECT_EQ(offer.chargeRequestGift, percent) << prize;
        EXPECT_EQ(offer.rewardAmountCharge, credit) << prize;
    }
}

}  // namespace
}  // namespace game
