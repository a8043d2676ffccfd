#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct MainSaveData;

/// One player's standing in a duel. A try is an attack or a raid that scored.
struct DuelTally {
    int64_t score = 0;
    int tries = 0;
};

/// What a scoring attack and a scoring raid add to a duel's score.
inline constexpr int DuelAttackPoints = 5;
inline constexpr int DuelRaidPoints = 7;

/// NotWin is a lead with too few tries.
enum class DuelOutcome { Draw, Lose, NotWin, Win };

/// The judgement at a duel's end, in which the opponent's tries never matter.
DuelOutcome JudgeDuel(DuelTally own, DuelTally opponent, int unlockActCount);
/// How the history tells it: whoever led with too few tries has only drawn.
DuelOutcome PastOutcome(DuelTally own, DuelTally opponent, int unlockActCount);

/// What a duel shows of a player.
struct Duelist {
    int avatarIndex = 0;
    int vipLevel = 0;
    std::string name;
    bool operator==(const Duelist&) const = default;
};

/// "avatar-level-days-village-name", as the server keeps it for the opponent.
std::string DuelistInfo(const MainSaveData& save);
/// None for a text of fewer than five pieces.
std::optional<Duelist> ParseDuelist(std::string_view info);

}  // namespace game
