#include "game/leagues/prizes/end_prize.h"

#include "game/core/backend/main_leader_board_manager.h"
#include "game/leagues/prizes/winner_data_manager.h"

namespace game {
namespace {

constexpr int CountedPlaces = 3;

}  // namespace

EndPrize::EndPrize(Manager& owner, BoardView& board, EndPrizeProfile profile)
    : owner(owner), board(board), profile(std::move(profile)) {
    board.decorate = [this](LeagueLeadItem& row) { Decorate(row); };
    board.onLoaded = [this] { Settle(); };
    owner.Get<WinnerDataManager>().OnClaimHeld(
        this->profile.leagueType, [this](const PrizeClaim& claim) { RecordPlacing(claim.rank, claim.leagueNumber); });
}

engine::Task<> EndPrize::EndLeagueCheckRank() {
    if (season.prizes.IsMoney()) co_return;
    const auto own = co_await owner.Get<MainLeaderBoardManager>().GetUserLeaderBoardRow(season.leaderBoardId);
    if (own && Won(own->Ranking)) co_await EndLeagueChargeReward(own->Ranking);
}

void EndPrize::Decorate(LeagueLeadItem& row) {
    const int rank = row.Who().rank;
    if (!season.prizes.Wins(rank)) return;
    row.SetPrize(season.prizes.SetupRewardText(owner.Localize(), rank), season.prizes.Picture());
    if (!row.Who().isMe || !Won(rank)) return;
    if (season.prizes.IsMoney()) {
        row.OfferClaim([this, rank] { owner.Get<WinnerDataManager>().WinnerDataSet(ClaimFor(rank)); });
    } else if (creditOwed) {
        row.OfferClaim([this, rank] { owner.Start(EndLeagueChargeReward(rank)); });
    }
}

void EndPrize::Settle() {
    if (!board.Own() || !Won(board.Own()->rank) || Recorded(season.leagueNumber)) return;
    const int rank = board.Own()->rank;
    if (!season.prizes.IsMoney() && profile.creditPaid == EndPrizeProfile::CreditPaid::OnFinalBoard) {
        owner.Start(EndLeagueChargeReward(rank));
    } else {
        RecordPlacing(rank, season.leagueNumber);
    }
}

bool EndPrize::Won(int rank) const {
    return season.StateAt(owner.Now()) == LeagueState::Ended && season.prizes.Wins(rank);
}

PrizeClaim EndPrize::ClaimFor(int rank) const {
    return {profile.leagueType, season.leagueNumber, rank, season.prizes.ClaimAmount(rank)};
}

engine::Task<> EndPrize::EndLeagueChargeReward(int rank) {
    // The record keeps the final board from claiming again, so it is the claim's answer that makes it, with the
    // payment.
    creditOwed = co_await owner.Get<WinnerDataManager>().GetCharge(ClaimFor(rank)) == ClaimOutcome::Failed;
    if (board.Own()) board.Redraw();
}

void EndPrize::RecordPlacing(int rank, int leagueNumber) const {
    if (Recorded(leagueNumber)) return;
    MainSaveData& save = owner.Save();
    if (rank >= 1 && rank <= CountedPlaces) Increase(save.topListLeague.at(rank - 1));
    save.*profile.lastRank = rank;
    save.*profile.lastRankSet = leagueNumber;
}

}  // namespace game
