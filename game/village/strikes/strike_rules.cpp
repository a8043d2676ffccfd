/*
 * Works out what an attack or a raid pays and how it ends, from village numbers, strike counts and
 * random draws. DecideAttack goes through its cases in a fixed order. A raid lives in RaidDig,
 * which deals the coins to the holes when it is built and keeps the running total as Dig is
 * called.
 */
#include "game/village/strikes/strike_rules.h"

#include "engine/random.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/village/pets/pet.h"

namespace game {
namespace {

constexpr int64_t rewardStep = 25'000;
constexpr int lookCount = 3;
constexpr std::array<int64_t, 7> openingRaids{159'000, 149'000, 185'000, 169'000, 139'000, 99'000, 89'000};

// The factor is 9 up to village 15, restarts at 2 and gains 1 at each listed village, until it is
// 9 again at 191. Village 10 gives 11 * 95,000 * 9 = 9,405,000 and village 60 gives 61 * 95,000 *
// 3 = 17,385,000.
int64_t RaidCap(int village) {
    constexpr int lastGenerousVillage = 15;
    int factor = 2;
    for (const int from : {56, 76, 101, 126, 151, 171, 191}) factor += village >= from;
    return (int64_t{village} + 1) * 95'000 * (village <= lastGenerousVillage ? 9 : factor);
}

bool CowBlocks(const TargetVillage& target, int cowPercent, DateTime now, engine::Random& random) {
    if (target.petIndex != static_cast<int>(PetKind::Cow)) return false;
    // Has to be settled before the next line, which reads the text as a date.
    if (target.cowTime == "null") return true;
    return MireUtility::StrToDateTime(target.cowTime) > now && random.Range(0, 100) < cowPercent;
}

/// How a raid's coins are split: each hole gets its share of `parts`.
struct HolePattern {
    int parts;
    std::array<int, RaidDig::holeCount> shares;
};

// In the first raid any three holes add up to the whole sum. From the fourth on, 250,000 coins are
// split into 175,000, twice 37,500 and nothing.
HolePattern PatternOf(int raidCount) {
    if (raidCount == 1) return {3, {1, 1, 1, 1}};
    if (raidCount < 4) return {2, {1, 1, 0, 0}};
    return {20, {14, 3, 3, 0}};
}

}  // namespace

// The integer division makes the reward climb one step every three villages: village 5 gets 8 / 3
// = 2 steps, so 100,000 coins. The cap is reached at village 159.
int64_t AttackReward(int village) {
    return std::min<int64_t>((int64_t{village} + 3) / 3 * rewardStep + 50'000, 1'400'000);
}

int64_t BlockReward(int village) {
    return std::min<int64_t>((int64_t{village} + 4) / 4 * rewardStep + 25'000, 500'000);
}

int64_t PetBonus(int64_t coins, int percent) {
    return SaturatingMultiply(coins, percent) / 10'000 * 100;
}

AttackOutcome DecideAttack(const TargetVillage& target, int attackCount, int cowPercent, DateTime now,
                           engine::Random& random) {
    // The first two attacks teach the two ways in which one can end.
    if (attackCount == 1) return AttackOutcome::Destroy;
    // Without an intact building there is nothing to destroy, so the attack ends as blocked even
    // if the target has no shields.
    if (attackCount < 3 || !HasIntactBuilding(target.Built())) return AttackOutcome::ShieldBlock;
    if (CowBlocks(target, cowPercent, now, random)) return AttackOutcome::CowBlock;
    return target.shieldCount > 0 ? AttackOutcome::ShieldBlock : AttackOutcome::Destroy;
}

bool HasIntactBuilding(const Buildings& buildings) {
    return std::ranges::any_of(buildings, [](Building building) { return building.level > 0 && !building.damaged; });
}

int LookIndex(int targetVillage, int village) {
    const int64_t ahead = int64_t{targetVillage} - village;
    return ahead >= 0 && ahead < lookCount ? static_cast<int>(ahead) : std::max(targetVillage, 0) % lookCount;
}

int64_t ProcessRaidCoin(int64_t targetCoins, int village, int raidCount) {
    if (raidCount >= 0 && raidCount < std::ssize(openingRaids)) return openingRaids[static_cast<size_t>(raidCount)];
    return std::min(RaidCap(village), targetCoins) / 1000 * 1000;
}

std::optional<int> WeeklyValueIndex(hooks::Strike strike, hooks::ChallengeState challenge) {
    using hooks::ChallengeState;
    using hooks::Strike;
    constexpr int tripleValue = 2;
    // That event lists its points in the order of the strikes.
    if (challenge == ChallengeState::EventTriples) return static_cast<int>(strike);
    const bool attack = strike == Strike::Attack || strike == Strike::BlockedAttack;
    if (challenge == (attack ? ChallengeState::Attacks : ChallengeState::Raids)) return tripleValue;
    return std::nullopt;
}

RaidDig::RaidDig(int64_t raidCoin, int raidCount, engine::Random& random)
    : random(random), raidCount(raidCount), announced(raidCoin) {
    const HolePattern pattern = PatternOf(raidCount);
    const int64_t partCoin = raidCoin / pattern.parts;
    // This is a small hole of the 20-part pattern, so a total of 2 * midCoin, 6 parts, tells Dig
    // that both small holes are found. The other patterns pay at most 3 parts.
    midCoin = 3 * partCoin;
    for (size_t next = 0; const int hole : MireUtility::RandList(random, holeCount)) {
        holeCoin.at(static_cast<size_t>(hole)) = partCoin * pattern.shares.at(next++);
    }
}

int64_t RaidDig::Dig(int hole) {
    int64_t coins = holeCoin.at(static_cast<size_t>(hole));
    holeDig.at(static_cast<size_t>(hole)) = true;
    // After both small holes, an experienced raider may find the third one empty whatever it held.
    if (raidAllCoin == 2 * midCoin) {
        // The draw ends at raidCount - 1, so raid 6 is the first that can lose its big hole, with
        // a chance of 1 in 6. In raid 21 it is 16 in 21, and it falls from there.
        const int luck = random.Range(0, raidCount);
        if (luck >= 5 && luck <= 20) {
            coins = 0;
            announced = 3 * midCoin;
        }
    }
    raidAllCoin += coins;
    finds += coins > 0;
    // A beginner misses only once.
    if (coins == 0 && raidCount < 4) holeCoin.fill(std::ranges::max(holeCoin));
    return coins;
}

// Hole 0 is not tested, so it is also the answer once all four are dug.
int RaidDig::CheckHolesNotDig() const {
    int hole = holeCount - 1;
    while (hole > 0 && holeDig.at(static_cast<size_t>(hole))) --hole;
    return hole;
}

}  // namespace game
