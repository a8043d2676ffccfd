#pragma once

#include "game/leagues/prizes/end_prize.h"
#include "game/sideleagues/frame/frame_part.h"
#include "game/slot/boards/board_dialog.h"

namespace game {

/// All that a side league says to its leaderboard and reads from it: the score, the player's rank, the board during
/// the season and after it, and the live board.
class LeagueBoards : FramePart {
public:
    explicit LeagueBoards(SideLeagueFrame& frame);

    void SetSeason(const LeagueSeason& season) { endPrize.SetSeason(season); }
    /// Submits the open game's score. The board keeps the best.
    void SendScore();
    /// Waits until no submission is under way.
    engine::Task<> Submitted() const;
    /// None for a player who is not on the board, and when it could not be read.
    engine::Task<std::optional<Standing>> GetRankMe();

    void GetLeagueLeaderBoard();
    /// The top ten, read again and again until the panel is closed. The caller has taken the price.
    void GetLeagueLeaderBoardLive();
    /// The season has just ended, with the player there to see it.
    void EndLeague();

    ui::Button liveButton{leaguePanel, "liveButton", [this] { LivePanelOpen(); }};

private:
    engine::Task<> Submit(int64_t score);
    engine::Task<> LoadBoard();
    engine::Task<> EndLeagueCheckRank();
    void OnLoaded();
    void CallLeaderBoardNotEnd();
    void LivePanelOpen();
    void SetLive(bool live);
    const std::string& LeaderBoardId() const;

    int submitting = 0;
    bool liveState = false;

    BoardDialog leaderBoardPanel;
    EndPrize endPrize;
    ui::Button leaderBoardButton{leaguePanel, "leaderBoardButton", [this] { CallLeaderBoardNotEnd(); }};
};

}  // namespace game
