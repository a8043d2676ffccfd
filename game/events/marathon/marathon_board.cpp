/*
 * Shows the ranking and settles the first prize once the marathon is over. GetLeaderBoard fixes
 * whether this is a final result before it loads, and the row and load callbacks go by that. A
 * Persian winner gets a claim button on the row, while for any other language the prize is charged
 * as soon as the board has loaded.
 */
#include "game/events/marathon/marathon_board.h"

#include "game/core/backend/backend_client.h"
#include "game/leagues/prizes/winner_data_manager.h"
#include "game/store/store_manager.h"

namespace game {

MarathonBoard::MarathonBoard(slotManager& hub) : Manager(hub, "MarathonBoard"), marathon(Get<MarathonManager>()) {
    leaderBoardPanel.board.decorate = [this](LeagueLeadItem& row) { Decorate(row); };
    leaderBoardPanel.board.onLoaded = [this] {
        // marathonNumberGet holds the last marathon paid out this way, so loading the board again
        // does not start another charge.
        const bool owed = Won() && !Localize().IsPersian() && Save().marathonNumberGet != marathon.Number();
        if (owed && !claiming.Running()) claiming = Start(EndLeagueChargeReward());
    };
}

void MarathonBoard::GetLeaderBoard() {
    result = marathon.marathonState() == MarathonManager::Phase::Ended;
    const bool winnerPreviousState = marathon.WinnerCheckerPrevious(Client().UserId());
    leaderBoardPanel.board.showsOwnRow = !winnerPreviousState;
    leaderBoardPanel.note.Set(Text(winnerPreviousState ? "marathonWonBefore"
                                   : result            ? "marathonResult"
                                                       : "marathonBoardNote"));
    leaderBoardPanel.Show();
    Start(leaderBoardPanel.board.Load(marathon.leaderBoardId()));
}

bool MarathonBoard::Won() const {
    const auto& own = leaderBoardPanel.board.Own();
    return result && own && own->rank == 1;
}

PrizeClaim MarathonBoard::MainPrize() const {
    // A total beyond the range of int is capped instead of wrapping round.
    return {"Marathon", marathon.Number(), 1, Saturate<int>(marathon.topReward().total)};
}

void MarathonBoard::Decorate(LeagueLeadItem& row) {
    if (row.Who().rank != 1) return;
    row.SetPrize(Get<StoreManager>().MoneyWords(marathon.topReward().total));
    if (row.Who().isMe && Won() && Localize().IsPersian()) {
        row.OfferClaim([this] { Get<WinnerDataManager>().WinnerDataSet(MainPrize()); });
    }
}

engine::Task<> MarathonBoard::EndLeagueChargeReward() {
    const ClaimOutcome outcome = co_await Get<WinnerDataManager>().GetCharge(MainPrize());
    // A failed charge is not noted, so the next load of the board tries again.
    if (outcome != ClaimOutcome::Failed) Save().marathonNumberGet = marathon.Number();
}

}  // namespace game
