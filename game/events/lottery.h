#pragma once

#include "game/events/lottery_ticket_data.h"
#include "game/slot/boards/board_dialog.h"

namespace game {

/// A lottery's terms on an event's page, laid out as `LotteryTerms { path: ".ticketBox" }`. Hidden while it is off.
class LotteryTerms : public ui::Group {
public:
    LotteryTerms(ui::Place place, std::string_view name) : Group(place, name) { Hide(); }
    void Set(const Manager& owner, const LotteryTicketData& ticket);

private:
    ui::Label ticketPriceText{*this, "ticketPriceText"};
    ui::Label ticketCountText{*this, "ticketCountText"};
};

/// Which draw to ask for, and what a winner claims.
struct LotteryDraw {
    std::string leaderBoardId;
    int capCount = 0;
    int winnerCount = 0;
    /// For each winner, in the store's currency.
    int64_t rewardAmount = 0;
    int leagueNumber = 0;
};

/// The lottery that follows a timed event: an icon beside the machine, the list of winners, and a winner's claim.
/// The server draws once, by the board's row of `private.lotteries`, so every player sees the same winners.
class Lottery {
public:
    /// `leagueType` names its claims, `eventTag` is the text of the event's name, and `tint` one of the kit's.
    Lottery(Manager& owner, std::string leagueType, std::string_view eventTag, const std::string& tint);

    /// Shows the icon and fetches the winners. Call it when the event has ended.
    void LotteryCall(LotteryDraw draw);
    void LotteryCall(std::string leaderBoardId, const LotteryTicketData& ticket, int leagueNumber);

private:
    void OpenLotteryPanel();
    engine::Task<> FetchWinners();
    void Decorate(LeagueLeadItem& row);
    void WinnerDataSetLottery();

    Manager& owner;
    const std::string leagueType;
    const std::string eventName;
    LotteryDraw draw;
    bool winnersKnown = false;
    engine::TaskHandle fetching;

    ui::Screen lotteryBox;
    ui::Button lotteryButton{lotteryBox, "lotteryButton"};
    /// Tells a winner to look.
    ui::Panel lotteryMark{lotteryBox, "lotteryMark"};
    BoardDialog lotteryPanel;
};

}  // namespace game
