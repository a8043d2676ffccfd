#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game {

/// A money prize that the player has won.
struct PrizeClaim {
    static constexpr int LotteryRank = 99;

    /// Who pays, as the claim row names it: "League", "SkyLeague", "TaskLottery" and so on.
    std::string leagueType;
    int leagueNumber = 0;
    int rank = 0;
    /// In the store's unit: tomans in Persian, and dollars otherwise.
    int rewardAmount = 0;
};

/// What a winner gets who takes a bank prize as credit instead.
struct CreditOffer {
    /// The bonus in percent.
    int chargeRequestGift = 0;
    int rewardAmountCharge = 0;
};

/// The bonus follows the two greatest gifts of the charge festival; without them there is none.
CreditOffer SetupGiftCharge(int rewardAmount, std::span<const int> chargeGiftListFestival);

/// The tag of the title by which a claim's texts name its league type.
std::string_view ClaimTitleTag(std::string_view leagueType);

}  // namespace game
