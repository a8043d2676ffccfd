#pragma once

#include <functional>
#include <optional>

#include "game/slot/manager.h"

namespace game {

/// Brings an event's score to a board that keeps whichever arrives last. Only one is under way at a time, so an older
/// score cannot overtake a newer; of those that come meanwhile, the newest follows.
class ScoreSender {
public:
    /// `logPrefix` begins its log lines.
    ScoreSender(Manager& owner, std::string logPrefix) : owner(owner), logPrefix(std::move(logPrefix)) {}

    void SendScore(std::string leaderBoardId, int64_t score);

    std::function<void(bool accepted)> onAnswer;

private:
    struct Submission {
        std::string leaderBoardId;
        int64_t score = 0;
    };

    engine::Task<> Drain();

    Manager& owner;
    const std::string logPrefix;
    std::optional<Submission> waiting;
    engine::TaskHandle sending;
};

}  // namespace game
