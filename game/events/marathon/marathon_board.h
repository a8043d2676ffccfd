#pragma once

#include "game/events/marathon/marathon_manager.h"
#include "game/leagues/prizes/prize_claim.h"

namespace game {

/// The marathon's ranking by minutes bought. After the end it is the result, and pays the first rank.
class MarathonBoard : public Manager {
public:
    explicit MarathonBoard(slotManager& hub);

    void GetLeaderBoard();

private:
    void Decorate(LeagueLeadItem& row);
    engine::Task<> EndLeagueChargeReward();
    bool Won() const;
    PrizeClaim MainPrize() const;

    MarathonManager& marathon;
    /// Whether the board was asked for after the end, so that its ranks are final.
    bool result = false;
    engine::TaskHandle claiming;
    BoardDialog leaderBoardPanel{*this, "leaderBoardPanel", {"leaderboard", "orange", "marathon/shoe", "icon/clock"}};
};

}  // namespace game
