/*
 * Judges duels from two tallies, and turns a player's shown details into text and back.
 */
#include "game/social/duel/duel_rules.h"

#include <fmt/core.h>

#include "game/core/mire_utility.h"
#include "game/core/save/main_save_data.h"
#include "game/core/texts.h"

namespace game {

DuelOutcome JudgeDuel(DuelTally own, DuelTally opponent, int unlockActCount) {
    if (own.score == opponent.score) return DuelOutcome::Draw;
    if (own.score < opponent.score) return DuelOutcome::Lose;
    // Reaching the count exactly is enough: with a count of 3, a 15 to 10 lead is NotWin after 2
    // tries and Win after 3.
    return own.tries < unlockActCount ? DuelOutcome::NotWin : DuelOutcome::Win;
}

DuelOutcome PastOutcome(DuelTally own, DuelTally opponent, int unlockActCount) {
    if (JudgeDuel(own, opponent, unlockActCount) == DuelOutcome::Win) return DuelOutcome::Win;
    // With the sides swapped, an opponent who leads after 2 tries of a needed 3 has not won, so
    // this gives Draw where JudgeDuel says Lose.
    return JudgeDuel(opponent, own, unlockActCount) == DuelOutcome::Win ? DuelOutcome::Lose : DuelOutcome::Draw;
}

std::string DuelistInfo(const MainSaveData& save) {
    return fmt::format("{}-{}-{}-{}-{}", save.AvatarIndex, save.UserVipType, save.DaysCount, save.VillageNumber,
                       save.VillageName);
}

std::optional<Duelist> ParseDuelist(std::string_view info) {
    // The order must match the format in DuelistInfo.
    enum Piece { Avatar, Level, Days, Village, Name, PieceCount };
    const std::vector<std::string> pieces = Split(TrimEnd(info), "-");
    if (pieces.size() < PieceCount) return std::nullopt;
    return Duelist{MireUtility::StrToInt(pieces[Avatar]), MireUtility::StrToInt(pieces[Level]), pieces[Name]};
}

}  // namespace game
