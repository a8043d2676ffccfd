#pragma once

#include <optional>

#include "game/core/rows/content_rows.h"
#include "game/slot/manager.h"

namespace game {

enum class LeagueState { NotStarted, Running, Ended };

/// The money prizes of a season by rank. The row gives them in rials; outside Persian they are dollars of credit.
class PrizeList {
public:
    PrizeList() = default;
    /// `offerPriceFactor` is the rials to a dollar, and none in Persian. Throws when it is not above 0.
    PrizeList(const LeagueData& row, std::optional<int> offerPriceFactor);

    int WinnerCount() const { return static_cast<int>(rials.size()); }
    bool Wins(int rank) const { return rank >= 1 && rank <= WinnerCount(); }
    /// Whether the prizes are bank transfers; else they are credit.
    bool IsMoney() const { return money; }

    /// The prize as it is shown; 0 for a rank that wins none.
    int64_t Amount(int rank) const;
    int64_t Sum() const;
    /// The prize as it is claimed and credited, in the store's unit.
    int ClaimAmount(int rank) const;

    /// The unit of the amounts.
    std::string SetupTypeLocalize(const LocalizeManager& localize) const;
    /// A rank's amount with its unit.
    std::string SetupRewardText(const LocalizeManager& localize, int rank) const;
    /// The sum of all prizes with its unit.
    std::string SumText(const LocalizeManager& localize, UnitWords words) const;
    std::string Picture() const { return money ? "leagues/money" : "icon/charge"; }

private:
    std::string AmountText(const LocalizeManager& localize, int64_t amount, UnitWords words) const;

    std::vector<int64_t> rials;
    bool money = false;
    std::optional<int> offerPriceFactor;
};

/// One season of a league: its window, its board, its prizes, and who may not score in it.
struct LeagueSeason {
    /// The season of the `league_data` row with this id; its board is `boardPrefix`, such as "topSky-", and its number.
    /// Throws when there is no such row, a date is malformed, or it has fewer than three prizes.
    static LeagueSeason Read(const Manager& owner, int bucketId, std::string_view boardPrefix);

    LeagueState StateAt(DateTime now) const;
    /// The start until it has come, and then the end.
    DateTime NextChange(DateTime now) const { return now < startTime ? startTime : endTime; }

    int leagueNumber = 0;
    std::string leaderBoardId;
    DateTime startTime;
    DateTime endTime;
    PrizeList prizes;
    /// The player is barred as a winner of an earlier season.
    bool winnerPreviousState = false;
};

}  // namespace game
