/*
 * Parses a board player's JSON text.
 */
#include "game/core/rows/leaderboard_rows.h"

namespace game {

LeaderboardUserData LeaderboardUserData::FromText(std::string_view text) {
    try {
        return FromJson<LeaderboardUserData>(text);
    } catch (const JsonError&) {
        // Only JsonError ends here; other exceptions reach the caller.
        return {};
    }
}

}  // namespace game
