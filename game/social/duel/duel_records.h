#pragma once

#include "game/core/record.h"

// The answers of the duel's server functions, as far as the game reads them. Times are in the stored form.
namespace game {

/// Of duel_get_last_v2.
struct DuelDataV2 {
    RECORD(DuelDataV2,
        Field(int64_t, duel_id),
        Field(std::string, player1_id),
        Field(std::string, player1_info),
        Field(std::string, player2_id),
        Field(std::string, player2_info),
        Field(std::string, start_time),
        Field(int64_t, player1_score),
        Field(int, player1_try_count),
        Field(int64_t, player2_score),
        Field(int, player2_try_count),
        Field(bool, is_active))
};

/// Of duel_starter_v2.
struct DuelCreationResult {
    RECORD(DuelCreationResult,
        Field(std::optional<int64_t>, duel_id),
        Field(std::string, player1),
        Field(std::string, player1_info),
        Field(std::string, player2),
        Field(std::string, player2_info),
        Field(std::string, start_time),
        Field(std::string, status),
        Field(std::optional<int64_t>, existing_duel_id))
};

/// Of duel_update_score_v2: the totals after the call.
struct DuelScoreUpdateResult {
    RECORD(DuelScoreUpdateResult,
        Field(int64_t, duel_id),
        Field(int64_t, score),
        Field(int, try_count),
        Field(int64_t, opponent_score),
        Field(int, opponent_try_count))
};

/// Of duel_get_scores.
struct DuelScoresResult {
    RECORD(DuelScoresResult,
        Field(int64_t, player_score),
        Field(int, player_try_count),
        Field(int64_t, opponent_score),
        Field(int, opponent_try_count))
};

/// Of duel_get_recent_history.
struct DuelHistoryResult {
    RECORD(DuelHistoryResult,
        Field(std::string, player1_id),
        Field(std::string, player1_info),
        Field(std::string, player2_id),
        Field(std::string, player2_info),
        Field(std::string, end_time),
        Field(int64_t, player_score),
        Field(int, player_try_count),
        Field(int64_t, opponent_score),
        Field(int, opponent_try_count))
};

/// None when the answer has no content.
template <class Row>
using DuelAnswer = std::optional<std::vector<Row>>;

}  // namespace game
