#pragma once

#include "game/core/record.h"

namespace game {

/// How a player is shown on a board.
struct LeaderboardUserData {
    RECORD(LeaderboardUserData,
        Column(std::string, Username, "username"),
        Column(int, AvatarIndex, "avatar_index"),
        Column(int, VipLevel, "vip_level"))

    /// Other players write this text, so a malformed one gives a nameless player instead of an error.
    static LeaderboardUserData FromText(std::string_view text);
};

/// A player's standing on a board. Ranks start at 1.
struct LeaderboardScoreWithRank {
    RECORD(LeaderboardScoreWithRank,
        Column(std::string, LeaderboardId, "leaderboard_id"),
        Column(std::string, UserId, "user_id"),
        Column(int64_t, Score, "score"),
        Column(int, TryCount, "try_count"),
        Column(std::string, FirstScoreAt, "first_score_at"),
        Column(std::string, LastScoreAt, "last_score_at"),
        Column(std::string, UserData, "user_data"),
        Column(int, Ranking, "ranking"))

    // Filled in by MainLeaderBoardManager.
    std::string Username;
    int AvatarIndex = 0;
    int VipLevel = 0;
    bool IsMe = false;
};

/// One winner of the lottery of a board.
struct LeaderboardLotteryResult {
    RECORD(LeaderboardLotteryResult,
        Generated(int, Id, "id"),
        Column(std::string, LeaderboardId, "leaderboard_id"),
        Column(std::string, WinnerUserId, "winner_user_id"),
        Column(int64_t, WinnerScore, "winner_score"),
        Column(int, WinnerTryCount, "winner_try_count"),
        Column(std::string, WinnerUserData, "winner_user_data"),
        Generated(DateTime, CreatedAt, "created_at"))

    LeaderboardUserData Winner() const { return LeaderboardUserData::FromText(WinnerUserData); }
};

}  // namespace game
