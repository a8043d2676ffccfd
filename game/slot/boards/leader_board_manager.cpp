/*
 * Opens the star board empty and loading at once, then submits the player's score before reading
 * the ranking, so that the read can already reflect it.
 */
#include "game/slot/boards/leader_board_manager.h"

#include "game/slot/account/profile.h"

namespace game {

void LeaderBoardManager::LeaderBoardCall() {
    leaderBoardPanel.note.Set(Text(Get<Profile>().IsBeginner() ? "starBoardBeginners" : "starBoardVeterans"));
    leaderBoardPanel.board.Reset();
    leaderBoardPanel.Show();
    Start(GetLeaderBoard());
}

engine::Task<> LeaderBoardManager::GetLeaderBoard() {
    co_await Get<Profile>().SubmitScore();
    co_await leaderBoardPanel.board.Load(Get<Profile>().LeaderBoardId());
}

}  // namespace game
