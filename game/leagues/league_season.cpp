#include "game/leagues/league_season.h"

#include "game/core/config/store_config.h"
#include "game/core/texts.h"
#include "game/startup/config_save_data.h"

namespace game {
namespace {

constexpr int RialsPerToman = 10;
constexpr int PodiumPlaces = 3;
constexpr float RoundingBias = 0.52F;
/// What a bank transfer is worth in credit, where there are no transfers.
constexpr int CreditPerMoney = 2;

bool WinnerCheckerPrevious(std::string_view limitedUser, const std::string& uId) {
    const auto winnerListPrevious = Split(TrimEnd(limitedUser), "*", EmptyPieces::Drop);
    return std::ranges::find(winnerListPrevious, uId) != winnerListPrevious.end();
}

}  // namespace

PrizeList::PrizeList(const LeagueData& row, std::optional<int> factor)
    : money(row.RewardType == "money" && !factor), offerPriceFactor(factor) {
    if (factor && *factor <= 0) throw std::domain_error("there is no price factor to convert the prizes with");
    const int worth = row.RewardType == "money" && factor ? CreditPerMoney : 1;
    for (const std::string& entry : Split(TrimEnd(row.Reward), "-")) {
        rials.push_back(CheckedMultiply(MireUtility::StrToLong(entry), worth));
    }
}

int64_t PrizeList::Amount(int rank) const {
    if (!Wins(rank)) return 0;
    const int64_t prize = rials[rank - 1];
    if (!offerPriceFactor) return prize;
    return Truncate(static_cast<float>(prize) / static_cast<float>(*offerPriceFactor) + RoundingBias);
}

int64_t PrizeList::Sum() const {
    int64_t sum = 0;
    for (int rank = 1; rank <= WinnerCount(); ++rank) Increase(sum, Amount(rank));
    return sum;
}

int PrizeList::ClaimAmount(int rank) const {
    if (!Wins(rank)) return 0;
    const int64_t tomans = rials[rank - 1] / RialsPerToman;
    if (!offerPriceFactor) return Narrow<int>(tomans);
    return Truncate<int>(static_cast<float>(tomans) / static_cast<float>(*offerPriceFactor) * RialsPerToman +
                         RoundingBias);
}

std::string PrizeList::SetupTypeLocalize(const LocalizeManager& localize) const {
    return localize.SetupText(money ? "rial" : "rialCredit");
}

std::string PrizeList::SetupRewardText(const LocalizeManager& localize, int rank) const {
    return AmountText(localize, Amount(rank), money ? UnitWords::Long : UnitWords::Short);
}

std::string PrizeList::SumText(const LocalizeManager& localize, UnitWords words) const {
    return AmountText(localize, Sum(), words);
}

std::string PrizeList::AmountText(const LocalizeManager& localize, int64_t amount, UnitWords words) const {
    return localize.MoneyWords(amount, SetupTypeLocalize(localize), words);
}

LeagueSeason LeagueSeason::Read(const Manager& owner, int bucketId, std::string_view boardPrefix) {
    const auto& rows = owner.Config().leagueDataList;
    const auto row = std::ranges::find(rows, bucketId, &LeagueData::Id);
    if (row == rows.end()) throw std::out_of_range(fmt::format("there is no league row {}", bucketId));

    std::optional<int> offerPriceFactor;
    if (!owner.Localize().IsPersian()) offerPriceFactor = ShopConfig::Read(owner.Prefs()).offerPriceFactor;
    LeagueSeason season{row->LeagueNumber,
                        fmt::format("{}{}", boardPrefix, row->LeagueNumber),
                        DateTime::Parse(row->LeagueStart),
                        DateTime::Parse(row->LeagueEnd),
                        PrizeList(*row, offerPriceFactor),
                        WinnerCheckerPrevious(row->LimitedUser, owner.Save().uId)};
    if (season.prizes.WinnerCount() < PodiumPlaces) throw std::invalid_argument("a league has three prizes or more");
    return season;
}

LeagueState LeagueSeason::StateAt(DateTime now) const {
    if (now < startTime) return LeagueState::NotStarted;
    return now < endTime ? LeagueState::Running : LeagueState::Ended;
}

}  // namespace game
