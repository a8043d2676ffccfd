#pragma once

#include "game/events/lottery.h"
#include "game/hooks/golden_season.h"
#include "game/leagues/prizes/end_prize.h"
#include "game/leagues/prizes/prize_podium.h"
#include "game/slot/countdown.h"

namespace game {

/// The Golden Way's season: its window and icon, its board, and the prizes and the lottery at its end.
class WayManager : public Manager, public hooks::GoldenSeason {
public:
    explicit WayManager(slotManager& hub);

    /// Sets the season up, once the player's village allows it.
    void AwakeProcess();
    bool SeasonRunning() const override { return wayState; }
    /// Reads the configured season, also before the set-up. None when there is no sound row for it.
    std::optional<LeagueSeason> ReadSeason() const;
    const LeagueSeason& Season() const { return season; }

    /// Adds way score, passes the levels that it reaches, and submits the total.
    void AddWayScore(int64_t score);

    /// The prizes before the season, the track during it, and the final board afterwards.
    void Open();
    void OpenWayPanelPromote() { promotePanel.Show(); }
    void GetLeagueLeaderBoard();

private:
    engine::Task<> SetUp();
    void ShowTerms();
    void SendLeaguePanelItem();
    /// Enters the phase that the server's clock is in, and comes back when that is over.
    void FollowWindow();
    void Announce();
    engine::Task<> WayStartProcess();
    void End();
    void ShowIcon(std::string state, std::optional<DateTime> until);
    engine::Task<> SendScore();

    bool checkerFirst = false;
    bool wayState = false;
    LeagueSeason season;
    LotteryTicketData ticket;
    engine::TaskHandle sending;

    /// The state of its button, and of the promotion, is "coming", "running" or "ended".
    ui::Screen icon;
    ui::Button iconButton{icon, "iconButton"};
    Countdown timerText{*this, *this, "timerText"};

public:
    /// On the icon, while level rewards wait.
    ui::Panel notification{icon, "notification"};

private:
    ui::Dialog promotePanel{*this, "promotePanel", "events/way/Promote"};
    PrizePodium podium{promotePanel, "podium"};
    LotteryTerms ticketBox{promotePanel, "ticketBox"};
    ui::Label limitedText{promotePanel, "limitedText"};

    BoardDialog leaderBoardPanel{*this, "leaderBoardPanel", {"wayTitle", "orange", "way/emblem", "way/chocolate"}};
    EndPrize endPrize{*this,
                      leaderBoardPanel.board,
                      {"goldenLeague", &MainSaveData::LeagueLastRankWay, &MainSaveData::LeagueLastRankSetWay}};
    Lottery lottery{*this, "GoldenLottery", "wayTitle", "orange"};
};

}  // namespace game
