#pragma once

#include "game/core/backend/main_leader_board_manager.h"
#include "game/hooks/score_taker.h"
#include "game/leagues/prizes/prize_podium.h"
#include "game/leagues/slot/play_allowance.h"

namespace game {

/// A league that is scored from the attacks and raids of slot play: the main league, or the mini league.
class SlotLeague : public Manager, public hooks::ScoreTaker {
public:
    SlotLeague(slotManager& hub, SlotLeagueProfile profile);

    /// Sets the league up, once the player's village has unlocked it.
    void StartProcess();

    void AddElixirUse(int64_t elixir) override;
    void CountStrike(hooks::Strike strike) override;
    std::optional<hooks::FlyIn> PassScore(int bet) override;

private:
    /// What one kind of strike earns, for the rules on the league's panel.
    struct PointTile : ui::Group {
        using Group::Group;
        ui::Picture icon{*this, "icon"};
        ui::Label name{*this, "name"};
        ui::Label actionPointText{*this, "actionPointText"};
    };

    void SetUp();
    void ShowRules();
    void FollowWindow();
    void BeginSeason();

    bool Running() const { return leagueState == LeagueState::Running; }
    int ActionCap() const;
    int PointsOf(hooks::Strike strike) const;
    bool Counts(int bet) const;
    void AddScore(int64_t score);
    engine::Task<> SendScore(int64_t score);

    void OpenFromIcon();
    engine::Task<> GetLeagueLeaderBoard();
    void ShowBoard();

    const SlotLeagueProfile profile;
    LeagueSeason season;
    LeagueState leagueState = LeagueState::NotStarted;
    bool startState = false;
    int pendingPoints = 0;
    /// The points that the board refused, which stay in the league's total and are not sent again.
    MainLeaderBoardManager::RefusalCount refusals;

    // The icon and both pages show these.
    ui::Picture emblem{*this, "emblem"};
    ui::Label titleText{*this, "titleText"};
    ui::Label timeTitle{*this, "timeTitle"};
    Countdown timerText{*this, *this, "timerText"};
    ui::Label limitedText{*this, "limitedText"};
    PlayAllowance capBox{*this, *this, "capBox", profile.day};

    ui::Screen leagueIcon;
    ui::Button iconButton{leagueIcon, "iconButton", [this] { OpenFromIcon(); }};

    ui::Dialog leaguePanelPromote{*this, "leaguePanelPromote", "leagues/SlotLeague"};
    PrizePodium podium{leaguePanelPromote, "podium"};
    ui::List<PointTile> actionPoints{leaguePanelPromote, "actionPoints"};
    ui::Label rulesText{leaguePanelPromote, "rulesText"};
    ui::Button boardButton{leaguePanelPromote, "boardButton", [this] { ShowBoard(); }};
    ui::Button bankButton{leaguePanelPromote, "bankButton"};

    ui::Dialog leagueLeaderBoardPanel{*this, "leagueLeaderBoardPanel", "leagues/SlotLeagueBoard"};
    ui::Button rulesButton{leagueLeaderBoardPanel, "rulesButton", [this] { leaguePanelPromote.Show(); }};
    BoardView board{*this, leagueLeaderBoardPanel, "board", profile.emblem};
    EndPrize endPrize{*this, board, profile.prize};
};

struct LeagueManager : SlotLeague {
    explicit LeagueManager(slotManager& hub) : SlotLeague(hub, MainLeagueProfile()) {}
};

struct MiniLeagueManager : SlotLeague {
    explicit MiniLeagueManager(slotManager& hub) : SlotLeague(hub, MiniLeagueProfile()) {}
};

}  // namespace game
