#include "game/events/score_sender.h"

#include "game/core/backend/main_leader_board_manager.h"

namespace game {

void ScoreSender::SendScore(std::string leaderBoardId, int64_t score) {
    waiting = {std::move(leaderBoardId), score};
    if (!sending.Running()) sending = owner.Start(Drain());
}

engine::Task<> ScoreSender::Drain() {
    auto& boards = owner.Get<MainLeaderBoardManager>();
    while (waiting) {
        const Submission next = *std::exchange(waiting, std::nullopt);
        const SubmitOutcome outcome = co_await boards.SubmitScore(next.leaderBoardId, next.score, ScoreMethod::Last);
        const bool accepted = outcome == SubmitOutcome::Accepted;
        Logger{owner.runtime}("{} Send Score {} : {}", logPrefix, accepted ? "Success" : "Error", next.score);
        if (onAnswer) onAnswer(accepted);
    }
}

}  // namespace game
