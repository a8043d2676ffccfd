#pragma once

#include "game/events/event_icon.h"
#include "game/events/lottery.h"
#include "game/events/score_sender.h"
#include "game/hooks/golden_season.h"
#include "game/leagues/prizes/end_prize.h"
#include "game/leagues/prizes/prize_podium.h"

namespace game {

/// The Golden Way's season: its window and icon, its board, and the prizes and the lottery at its end.
class WayManager : public Manager, public hooks::GoldenSeason {
public:
    explicit WayManager(slotManager& hub);

    /// Sets the season up, once the player's village allows it.
    void AwakeProcess();
    bool SeasonRunning() const override { return wayState; }
    /// Whether this run's set-up has yet to tell whether the season runs: what the missions hear meanwhile waits.
    bool SettingUp() const;
    /// Reads the configured season, also before the set-up. None when there is no sound row for it.
    std::optional<LeagueSeason> ReadSeason() const;
    const LeagueSeason& Season() const { return season; }

    /// Adds way score, passes the levels that it reaches, and submits the total.
    void AddWayScore(int64_t score);

    /// The prizes before the season, the track during it, and the final board afterwards.
    void Open();
    void OpenWayPanelPromote() { promotePanel.Show(); }
    void GetLeagueLeaderBoard() { leaderBoardPanel.Show(); }

    /// Its mark shows while level rewards wait.
    EventIcon icon{*this, "icon", "way/emblem", "orange", 5};

private:
    engine::Task<> SetUp();
    void ShowTerms();
    void SendLeaguePanelItem();
    ui::Dialog& Page();
    void EnterPhase(LeagueState state);
    void Announce();
    engine::Task<> WayStartProcess();
    void End();
    /// The set-up knows the season's phase: what the missions heard before is counted, or dropped if it does not run.
    void PhaseKnown();

    bool checkerFirst = false;
    bool phaseKnown = false;
    bool wayState = false;
    LeagueSeason season;
    LotteryTicketData ticket;
    engine::TaskHandle starting;
    ScoreSender board{*this, "Way LeaderBoard"};

    /// Its state is that of the icon.
    ui::Dialog promotePanel{*this, "promotePanel", "events/way/Promote"};
    ui::Label timerText{promotePanel, "timerText"};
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
