/*
 * Shows a leaderboard's top rows by reading them from the backend, keeping them as standings and
 * drawing these onto reused lines. Load, RunLive and the retry button all go through Read, which
 * numbers its requests so that an answer overtaken by a later call is dropped. A switch to other
 * content starts with Reset, which ends the live refresh and discards the old standings.
 */
#include "game/slot/boards/board_view.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/main_leader_board_manager.h"
#include "game/core/texts.h"

namespace game {

BoardView::BoardView(const Manager& owner, ui::Place place, std::string_view name, std::string scorePicture)
    : Group(place, name), owner(owner) {
    scoreIcon.Set(std::move(scorePicture));
    Reset();
}

engine::Task<bool> BoardView::Load(std::string id, int rows) {
    Reset();
    leaderBoardId = std::move(id);
    maxLead = rows;
    co_return co_await Read();
}

void BoardView::RunLive(std::string id, int rows, engine::Duration pause) {
    Reset();
    leaderBoardId = std::move(id);
    maxLead = rows;
    live = Start(KeepReading(pause));
}

void BoardView::ShowWinners(const std::vector<LeaderboardLotteryResult>& winners) {
    Reset();
    for (const LeaderboardLotteryResult& winner : winners) {
        const LeaderboardUserData shown = winner.Winner();
        // The rank of 0 makes Fill leave out both rank and score, and since own stays unset, no
        // separate line for the player appears below.
        standings.push_back({winner.WinnerUserId, shown.Username, winner.WinnerScore, 0, shown.AvatarIndex,
                             shown.VipLevel, ToLower(winner.WinnerUserId) == owner.Client().UserId()});
    }
    Redraw();
}

void BoardView::Reset() {
    // A read that is still waiting now finds a different number when it resumes, so it cannot fill
    // the emptied view.
    ++request;
    live.Cancel();
    standings.clear();
    own.reset();
    leadList.Clear();
    meLead.Hide();
    retryButton.Hide();
    SetState("loading");
}

void BoardView::Redraw() {
    // The lines are kept, so that a scrolled list stays where it is.
    const int count = Narrow<int>(standings.size());
    leadList.Truncate(count);
    while (leadList.Size() < count) leadList.Add(owner);
    for (int index = 0; const Standing& standing : standings) Draw(leadList[index++], standing);

    meLead.SetShown(own && showsOwnRow);
    if (meLead.Shown()) Draw(meLead, *own);
    SetState(standings.empty() ? "empty" : "filled");
}

engine::Task<bool> BoardView::Read() {
    const int asked = ++request;
    retryButton.Hide();
    if (standings.empty()) SetState("loading");
    const auto rows = co_await owner.Get<MainLeaderBoardManager>().GetTopLeaderBoard(leaderBoardId, maxLead);
    // The view may have been reset or asked again during the wait, so this test comes before any
    // member is changed.
    if (asked != request) co_return false;
    if (!rows) {
        Logger{owner.runtime}("{} ,  Not Get ", leaderBoardId);
        // A live board keeps its last standings through a failed refresh.
        if (standings.empty()) SetState("failed");
        retryButton.SetShown(standings.empty());
        co_return false;
    }

    standings.clear();
    own.reset();
    for (const LeaderboardScoreWithRank& row : *rows) {
        const Standing standing{row.UserId,      row.Username, row.Score, row.Ranking,
                                row.AvatarIndex, row.VipLevel, row.IsMe};
        // The player's own row may come after the last listed one. With maxLead at 50, a 51st row
        // that is theirs sets own but adds no line to the list.
        if (std::ssize(standings) < maxLead) standings.push_back(standing);
        if (row.IsMe) own = standing;
    }
    if (own) Logger{owner.runtime}(" Me Rank : {}", own->rank);
    if (onLoaded) onLoaded();
    Redraw();
    co_return true;
}

engine::Task<> BoardView::KeepReading(engine::Duration pause) {
    do {
        // The result is ignored, so a failed read is simply tried again after the pause.
        // Visibility is tested only after the pause, so the first read happens even if the view is
        // not visible yet.
        co_await Read();
        co_await engine::RealTime(pause);
    } while (Visible());
}

void BoardView::Draw(LeagueLeadItem& row, const Standing& standing) const {
    row.Fill(standing);
    // A bad entry of a prize list costs one line its prize, not the player the board.
    if (decorate) stage.Call([&] { decorate(row); });
}

}  // namespace game
