/*
 * Sends the player's score to the season's leaderboard and shows that board in one panel, which
 * serves the running season, the final standings and the live view. Sending runs in the background
 * and is counted in submitting, and both the ordinary board and the check of the final rank wait
 * for that count to reach zero, so that they include the latest score. liveState records whether
 * the live view is on, which decides whether the screen stays awake and whether a loaded board may
 * trigger another submission.
 */
#include "engine/ports/device.h"
#include "game/core/backend/main_leader_board_manager.h"
#include "game/sideleagues/side_league_frame.h"
#include "game/sideleagues/wheels/side_booster_manager.h"
#include "game/slot/server_clock.h"

namespace game {
namespace {

constexpr int liveRows = 10;
constexpr auto livePause = 4s;

}  // namespace

// The end prize works on the panel's board, so leaderBoardPanel must stay declared before
// endPrize.
LeagueBoards::LeagueBoards(SideLeagueFrame& frame)
    : FramePart(frame),
      leaderBoardPanel(frame, "leaderBoardPanel",
                       {.tint = profile.look.tint, .emblem = profile.look.emblem, .scoreIcon = profile.look.scoreIcon}),
      endPrize(frame, leaderBoardPanel.board,
               {profile.stem + "League", profile.fields.leagueLastRank, profile.fields.leagueLastRankSet,
                EndPrizeProfile::CreditPaid::AtTheEnd}) {
    leaderBoardPanel.board.onLoaded = [this] { OnLoaded(); };
    // However the panel is closed, the live view ends with it and the screen may sleep again.
    leaderBoardPanel.onHidden = [this] {
        SetLive(false);
        leaderBoardPanel.board.Reset();
    };
}

void LeagueBoards::SendScore() {
    // A barred player's score is never sent.
    if (frame.window.Barred()) return log(" You Not This League {}", profile.stem);
    owner.Start(Submit(frame.Score()));
}

engine::Task<> LeagueBoards::Submit(int64_t score) {
    log(" Call To {} Game Send Score {}", profile.stem, score);
    // A count and not a flag, since a second score can be sent while the first is under way. The
    // scope guard lowers it on every way out. Without that, a failed call would leave Submitted
    // waiting for ever.
    ++submitting;
    const engine::ScopeExit done([this] { --submitting; });
    auto& service = owner.Get<MainLeaderBoardManager>();
    if (co_await service.SubmitScore(LeaderBoardId(), score, ScoreMethod::Max) == SubmitOutcome::Accepted) {
        log(" {} Game Send Score Success : {}", profile.stem, score);
    } else {
        log("{} Game Send Score Error : {}", profile.stem, score);
        owner.Get<ServerClock>().ShowConnectionError();
    }
}

engine::Task<> LeagueBoards::Submitted() const {
    return engine::Until([this] { return submitting == 0; });
}

engine::Task<std::optional<Standing>> LeagueBoards::GetRankMe() {
    const auto row = co_await owner.Get<MainLeaderBoardManager>().GetUserLeaderBoardRow(LeaderBoardId());
    // A rank below 1 is treated like a missing row, so callers get either a real place or nothing.
    if (!row || row->Ranking < 1) {
        log("{} leaderBoard Get Rank Me - myRankData is null", profile.stem);
        co_return std::nullopt;
    }
    log("{} Rank LeaderBoard : {}", profile.stem, row->Ranking);
    co_return Standing{.leadScore = row->Score, .rank = row->Ranking};
}

void LeagueBoards::GetLeagueLeaderBoard() {
    const int season = frame.window.Season().leagueNumber;
    leaderBoardPanel.title.Set(frame.Name());
    leaderBoardPanel.note.Set(frame.window.Ended() ? owner.Localize().Format("sideBoardFinal", season)
                                                   : owner.Text("sideBoardRunning"));
    leaderBoardPanel.board.showsOwnRow = !frame.window.Barred();
    leaderBoardPanel.BringToFront();
    owner.Start(LoadBoard());
}

engine::Task<> LeagueBoards::LoadBoard() {
    BoardView& board = leaderBoardPanel.board;
    // The old rows go before the wait, so they are not shown as current while a score is still
    // being sent.
    board.Reset();
    co_await Submitted();
    // The player may have closed the panel during the wait, and then there is nothing to load.
    if (!leaderBoardPanel.Shown()) co_return;
    co_await board.Load(LeaderBoardId(), profile.boardSize);
    if (board.Appearance().state == "failed") frame.Say("afterTryDes1");
}

void LeagueBoards::OnLoaded() {
    endPrize.Settle();
    // A submission that was lost shows as a board that is behind the game.
    const auto& own = leaderBoardPanel.board.Own();
    // With 40 on the board and 55 in the game, the score is sent again. A missing row counts as 0,
    // so a score of 0 is not sent. The live view is left out because it loads over and over and
    // hides the player's own row.
    if (frame.Playing() && !liveState && frame.Score() > (own ? own->leadScore : 0)) SendScore();
}

void LeagueBoards::GetLeagueLeaderBoardLive() {
    SetLive(true);
    leaderBoardPanel.title.Set(owner.Text("liveLeadTitle"));
    leaderBoardPanel.note.Set(owner.Text("liveLeadDes3"));
    leaderBoardPanel.board.showsOwnRow = false;
    leaderBoardPanel.BringToFront();
    leaderBoardPanel.board.RunLive(LeaderBoardId(), liveRows, livePause);
}

void LeagueBoards::EndLeague() {
    // Live mode ends before the final board is loaded, because OnLoaded behaves differently while
    // it is on.
    SetLive(false);
    // An open board turns into the final one.
    if (leaderBoardPanel.Shown()) GetLeagueLeaderBoard();
    owner.Start(EndLeagueCheckRank());
}

engine::Task<> LeagueBoards::EndLeagueCheckRank() {
    // The last score may still be on its way, and the final rank has to count it.
    co_await Submitted();
    co_await endPrize.EndLeagueCheckRank();
}

void LeagueBoards::CallLeaderBoardNotEnd() {
    // The frame is asked only if the profile forbids opening the board during play.
    if (profile.boardWhileBusy || !frame.RefusedWhileBusy()) GetLeagueLeaderBoard();
}

void LeagueBoards::LivePanelOpen() {
    if (!frame.Busy()) owner.Get<SideBoosterManager>().OfferLiveBoard(frame);
}

void LeagueBoards::SetLive(bool live) {
    // The device is called only when the state changes: on, on, off makes two calls.
    if (std::exchange(liveState, live) != live) owner.runtime.ports.device->KeepScreenAwake(live);
}

const std::string& LeagueBoards::LeaderBoardId() const {
    // Looked up on each use and not stored, so it follows the window's current season.
    return frame.window.Season().leaderBoardId;
}

}  // namespace game
