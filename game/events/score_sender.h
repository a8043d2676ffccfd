#pragma once

#include <functional>

#include "game/slot/manager.h"

namespace game {

/// Brings an event's score to a board that keeps whichever arrives last. The scores of a board go in order, so an older
/// one cannot overtake a newer; only the answer to the newest is told.
class ScoreSender {
public:
    /// `logPrefix` begins its log lines.
    ScoreSender(Manager& owner, std::string logPrefix) : owner(owner), logPrefix(std::move(logPrefix)) {}

    void SendScore(std::string leaderBoardId, int64_t score);

    /// Told the answer to the newest score sent.
    std::function<void(bool accepted)> onAnswer;

private:
    engine::Task<> Submit(std::string leaderBoardId, int64_t score, int64_t number);

    Manager& owner;
    const std::string logPrefix;
    /// How many scores have been sent: the number of the newest.
    int64_t posted = 0;
};

}  // namespace game
