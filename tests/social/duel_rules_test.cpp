/*
 * Checks how a duel is judged from two tallies, live and in the history, and how a player's info
 * text becomes a duelist.
 */
#include "game/social/duel/duel_rules.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DuelRules, TheHistoryAloneAsksForTheOpponentsTries) {
    using enum DuelOutcome;
    const struct {
        DuelTally own, opponent;
        DuelOutcome live, past;
    } cases[] = {{{20, 4}, {20, 1}, Draw, Draw},
                 {{21, 3}, {20, 9}, Win, Win},
                 {{21, 2}, {20, 9}, NotWin, Draw},
                 {{20, 9}, {21, 3}, Lose, Lose},
                 {{20, 9}, {21, 2}, Lose, Draw}};
    for (const auto& [own, opponent, live, past] : cases) {
        // The first tally needs 3 tries for a Win, so 21 to 20 on 2 tries is NotWin live.
        EXPECT_EQ(JudgeDuel(own, opponent, 3), live);
        EXPECT_EQ(PastOutcome(own, opponent, 3), past);
    }
}

TEST(DuelRules, APlayersInfoNeedsFivePieces) {
    EXPECT_EQ(ParseDuelist("4-7-30-9-Hill-Top \n"), (Duelist{4, 7, "Hill"}));
    // Pieces that are no numbers read as 0, and the last dash supplies an empty fifth piece.
    EXPECT_EQ(ParseDuelist("x-y-30-9-"), (Duelist{0, 0, ""}));
    EXPECT_EQ(ParseDuelist("4-7-30-9"), std::nullopt);
}

}  // namespace
}  // namespace game
