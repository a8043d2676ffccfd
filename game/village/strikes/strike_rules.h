#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/hooks/weekly_challenge.h"
#include "game/village/targets/target.h"

// The arithmetic of attacks and raids. `village` is always the player's own village number.
namespace game {

/// For a destroyed building and for a blocked attack, before pet and bet.
int64_t AttackReward(int village);
int64_t BlockReward(int village);
/// What the lion or the otter adds, in whole hundreds.
int64_t PetBonus(int64_t coins, int percent);

enum class AttackOutcome { Destroy, ShieldBlock, CowBlock };

/// `attackCount` includes this attack, and `cowPercent` is the chance of a cow of the target's level.
AttackOutcome DecideAttack(const TargetVillage& target, int attackCount, int cowPercent, DateTime now,
                           engine::Random& random);
bool HasIntactBuilding(const Buildings& buildings);

/// A target is drawn in the art of the player's village (0) or of one of the two after it.
int LookIndex(int targetVillage, int village);

/// The coins buried for a raid, after `raidCount` earlier ones.
int64_t ProcessRaidCoin(int64_t targetCoins, int village, int raidCount);

/// The entry of the weekly event's points that a strike earns, if it earns any.
std::optional<int> WeeklyValueIndex(hooks::Strike strike, hooks::ChallengeState challenge);

/// The four holes of a raid, of which the player digs three.
class RaidDig {
public:
    static constexpr int holeCount = 4;
    static constexpr int digCount = 3;

    /// `raidCount` includes this raid.
    RaidDig(int64_t raidCoin, int raidCount, engine::Random& random);

    /// The coins found in a hole that has not been dug.
    int64_t Dig(int hole);

    int DigsLeft() const { return digCount - static_cast<int>(std::ranges::count(holeDig, true)); }
    int64_t Total() const { return raidAllCoin; }
    bool Perfect() const { return finds == digCount; }
    /// What the target is said to hold. It shrinks when the big hole has been emptied, so that the sums still agree.
    int64_t Announced() const { return announced; }
    /// The last hole that has not been dug.
    int CheckHolesNotDig() const;

private:
    engine::Random& random;
    int raidCount;
    int64_t announced;
    int64_t midCoin = 0;
    int64_t raidAllCoin = 0;
    int finds = 0;
    std::array<int64_t, holeCount> holeCoin{};
    std::array<bool, holeCount> holeDig{};
};

}  // namespace game
