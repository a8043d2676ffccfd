#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/task.h"
#include "game/core/backend/outbox.h"
#include "game/core/logger.h"
#include "game/core/rows/leaderboard_rows.h"

namespace game {

class Game;

/// How a new score combines with the stored one: the higher stays, they add up, or the new one replaces it.
enum class ScoreMethod { Max, Sum, Last };

enum class SubmitOutcome {
    Accepted,
    /// The board refused the score, which is not counted.
    NotCounted,
    /// No answer has come yet. The score is sent again until one comes, and is counted once.
    Pending
};

/// The gateway to every ranked board. None of its tasks throws; a read gives none after four failed attempts.
class MainLeaderBoardManager {
public:
    using Rows = std::vector<LeaderboardScoreWithRank>;
    using Winners = std::vector<LeaderboardLotteryResult>;

    MainLeaderBoardManager(Game& game, std::function<DateTime()> serverTime);

    /// Where a caller's refused scores are counted, for as long as it holds this.
    struct RefusalCount {
        Outbox::Subscription scores;
        Outbox::Subscription lastScores;
    };
    /// Counts each score sent under this name that its board refuses, once, whenever the refusal comes: at the first
    /// attempt, or at a later one, also after a restart. A board refuses a score once it has closed.
    [[nodiscard]] RefusalCount CountRefusals(const std::string& name, std::function<void(int64_t points)> counter);

    /// What a refusal of a score counts, and where.
    struct Refusal {
        std::string count;
        /// The points that the board then lacks: for a "last", those that the total added.
        int64_t points = 0;
    };

    /// Sends the score with the player's present name, avatar and level, and gives the first attempt's outcome.
    engine::Task<SubmitOutcome> SubmitScore(std::string leaderBoardId, int64_t score, ScoreMethod method,
                                            std::optional<Refusal> refusal = std::nullopt);
    /// The top `count` rows, and after them the player's own when it lies below.
    engine::Task<std::optional<Rows>> GetTopLeaderBoard(std::string leaderboardId, int count);
    /// Also none when the player is not on the board.
    engine::Task<std::optional<LeaderboardScoreWithRank>> GetUserLeaderBoardRow(std::string leaderBoardId);
    /// The winners of the board's lottery; also none while there are none.
    engine::Task<std::optional<Winners>> PickRandomWinner(std::string leaderBoardId, int topN, int winnerCount);

private:
    template <class Row>
    engine::Task<std::optional<std::vector<Row>>> ReadWithRetry(std::string function, Json parameters);
    engine::Task<std::optional<Rows>> ReadStandings(std::string function, Json parameters);
    void Answered(const Outbox::Letter& letter, const Outbox::Answer& answer);

    Game& game;
    std::function<DateTime()> serverTime;
    Logger log;
    Outbox::Subscription answers;
    Outbox::Subscription lastAnswers;
};

}  // namespace game
