#include "game/slot/boards/leader_board_manager.h"

#include "game/core/backend/main_leader_board_manager.h"
#include "game/core/texts.h"

namespace game {

engine::Task<> LeaderBoardManager::SubmitScore() {
    Log("Call Submit Score to LeaderBoard : {}", LeaderBoardId());
    co_await Get<MainLeaderBoardManager>().SubmitScore(LeaderBoardId(), Save().CurrentStar, ScoreMethod::Last);
}

void LeaderBoardManager::LeaderBoardCall() {
    leaderBoardPanel.note.Set(Text(IsBeginner() ? "starBoardBeginners" : "starBoardVeterans"));
    leaderBoardPanel.board.Reset();
    leaderBoardPanel.Show();
    Start(GetLeaderBoard());
}

bool LeaderBoardManager::IsBeginner() const {
    return Save().CurrentStar < TryParse<int64_t>(Prefs().GetString("pTopLeadMax1")).value_or(0);
}

engine::Task<> LeaderBoardManager::GetLeaderBoard() {
    co_await SubmitScore();
    co_await leaderBoardPanel.board.Load(LeaderBoardId());
}

}  // namespace game
