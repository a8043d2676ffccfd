#pragma once

#include "game/leagues/league_season.h"
#include "game/leagues/prizes/prize_claim.h"
#include "game/slot/boards/board_view.h"

namespace game {

/// What tells one league's prizes from another's.
struct EndPrizeProfile {
    /// When a credit prize is paid: as the final board is read, or only when the league calls EndLeagueCheckRank.
    enum class CreditPaid { OnFinalBoard, AtTheEnd };

    /// The league type of its claims, such as "SkyLeague".
    std::string leagueType;
    /// The saved final rank, and the league number for which it was saved.
    int MainSaveData::*lastRank = nullptr;
    int MainSaveData::*lastRankSet = nullptr;
    CreditPaid creditPaid = CreditPaid::OnFinalBoard;
};

/// The money prizes of a league on its board. It shows them while the season runs, and only once the server's clock has
/// passed the end does it record the player's place, pay credit or offer the bank claim.
class EndPrize {
public:
    /// Takes over the board's `decorate` and `onLoaded`. An owner that needs them too sets its own afterwards, and
    /// calls Decorate and Settle from them. The place of a prize whose claim the server holds is recorded as its
    /// answer is taken in, whether or not the board is seen again.
    EndPrize(Manager& owner, BoardView& board, EndPrizeProfile profile);

    void SetSeason(const LeagueSeason& next) { season = next; }
    /// For a league that has just ended: reads the player's rank, and pays a credit prize.
    engine::Task<> EndLeagueCheckRank();

    void Decorate(LeagueLeadItem& row);
    void Settle();

private:
    bool Won(int rank) const;
    PrizeClaim ClaimFor(int rank) const;
    engine::Task<> EndLeagueChargeReward(int rank);
    /// Keeps the player's final place in a season, and counts it among the medals, once.
    void RecordPlacing(int rank, int leagueNumber) const;
    bool Recorded(int leagueNumber) const { return owner.Save().*profile.lastRankSet >= leagueNumber; }

    Manager& owner;
    BoardView& board;
    EndPrizeProfile profile;
    LeagueSeason season;
    /// A credit prize was due but could not be recorded, so the board offers to try again.
    bool creditOwed = false;
};

}  // namespace game
