/*
 * Runs an event's draw from the icon to the claim. LotteryCall stores the draw, shows the icon and
 * fetches at once, even with the panel closed; the board's rows go through Decorate, which sets
 * the mark and offers the claim on the player's own row. winnersKnown records whether the answer
 * had winners, and together with fetching decides if opening the panel asks again.
 */
#include "game/events/lottery.h"

#include "game/core/backend/main_leader_board_manager.h"
#include "game/leagues/prizes/winner_data_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/store/store_manager.h"

namespace game {
namespace {

constexpr int IconOrder = 90;

}  // namespace

void LotteryTerms::Set(const Manager& owner, const LotteryTicketData& ticket) {
    SetShown(ticket.ticketState);
    ticketPriceText.Set(owner.Localize().MoneyWords(ticket.ticketReward, owner.Text("rial")));
    ticketCountText.Set(owner.Localize().Format("lotteryTerms", ticket.ticketWinnerCount, ticket.ticketCapCount));
}

Lottery::Lottery(Manager& owner, std::string leagueType, std::string_view eventTag, const std::string& tint)
    : owner(owner),
      leagueType(std::move(leagueType)),
      eventName(owner.Text(eventTag)),
      lotteryBox(owner, "lotteryBox", "events/LotteryIcon", owner.Get<MainPages>().eventIcons, IconOrder),
      lotteryPanel(owner, "lotteryPanel", {"lotteryTitle", tint, "events/lottery_drum", "icon/ticket"}) {
    lotteryButton.SetState(tint);
    lotteryButton.onClick = [this] { OpenLotteryPanel(); };
    lotteryPanel.board.decorate = [this](LeagueLeadItem& row) { Decorate(row); };
    lotteryPanel.onShown = [this] {
        lotteryMark.Hide();
        // Skips a fetch already under way, such as the one that LotteryCall has just started.
        if (!winnersKnown && !fetching.Running()) fetching = lotteryPanel.board.Start(FetchWinners());
    };
}

void Lottery::LotteryCall(LotteryDraw next) {
    draw = std::move(next);
    winnersKnown = false;
    lotteryPanel.note.Set(owner.Localize().Format("lotteryWinners", eventName, draw.leagueNumber));
    lotteryBox.Show();
    // Stops a fetch for the former draw, whose winners could otherwise land in the new list.
    fetching.Cancel();
    fetching = lotteryPanel.board.Start(FetchWinners());
}

void Lottery::LotteryCall(std::string leaderBoardId, const LotteryTicketData& ticket, int leagueNumber) {
    if (!ticket.ticketState) return;
    // The ticket holds rials and the draw tomans: a ticketReward of 5,000,000 is listed and
    // claimed as 500,000.
    LotteryCall(
        {std::move(leaderBoardId), ticket.ticketCapCount, ticket.ticketWinnerCount, ticket.Tomans(), leagueNumber});
}

void Lottery::OpenLotteryPanel() {
    owner.Get<MainPages>().OpenIcon(lotteryPanel);
}

engine::Task<> Lottery::FetchWinners() {
    lotteryPanel.board.Reset();
    const auto lotteryWinners = co_await owner.Get<MainLeaderBoardManager>().PickRandomWinner(
        draw.leaderBoardId, draw.capCount, draw.winnerCount);
    // Without winners the next opening asks again: the read has failed, or the server has yet to draw.
    winnersKnown = lotteryWinners && !lotteryWinners->empty();
    if (winnersKnown) {
        lotteryPanel.board.ShowWinners(*lotteryWinners);
    } else {
        Logger{owner.runtime}("{} Error : no winners", leagueType);
        lotteryPanel.board.SetState("failed");
    }
}

void Lottery::Decorate(LeagueLeadItem& row) {
    row.SetPrize(owner.Get<StoreManager>().MoneyWords(draw.rewardAmount, UnitWords::Short));
    if (!row.Who().isMe) return;
    // With the panel open the player can see the row, so the mark is for a fetch that ends while
    // it is closed; onShown clears it.
    lotteryMark.SetShown(!lotteryPanel.Shown());
    row.OfferClaim([this] { WinnerDataSetLottery(); });
}

void Lottery::WinnerDataSetLottery() {
    // Claims under LotteryRank instead of the row's place on the board.
    owner.Get<WinnerDataManager>().WinnerDataSet(
        {leagueType, draw.leagueNumber, PrizeClaim::LotteryRank, Narrow<int>(draw.rewardAmount)});
}

}  // namespace game
