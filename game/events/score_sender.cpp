#include "game/events/score_sender.h"

#include "game/core/backend/main_leader_board_manager.h"

namespace game {

void ScoreSender::SendScore(std::string leaderBoardId, int64_t score) {
    // Posted at once: the outbox keeps one board's scores in order, and a newer one stands for an older that has not
    // left. A score held back here until the one before it was answered would die with a game killed meanwhile.
    owner.Start(Submit(std::move(leaderBoardId), score, ++posted));
}

engine::Task<> ScoreSender::Submit(std::string leaderBoardId, int64_t score, int64_t number) {
    auto& boards = owner.Get<MainLeaderBoardManager>();
    const SubmitOutcome outcome = co_await boards.SubmitScore(std::move(leaderBoardId), score, ScoreMethod::Last);
    const bool accepted = outcome == SubmitOutcome::Accepted;
    Logger{owner.runtime}("{} Send Score {} : {}", logPrefix, accepted ? "Success" : "Error", score);
    // A score that a newer one has replaced hears nothing of its own: the newer one's answer is the one to tell.
    if (number == posted && onAnswer) onAnswer(accepted);
}

}  // namespace game
