/*
 * Works out what a dice board pays at a checkpoint level, and the bonus of a throw of two dice.
 */
#include "game/sideleagues/ring/ring_rules.h"

#include "game/core/numbers.h"

namespace game {

RingValues RingGrowth::At(int level) const {
    RingValues values = first;
    RewardBases& bases = values.bases;
    // Growth compounds: level 2 scales the first bases twice, and level 0 leaves `first` as it is.
    for (int step = 0; step < level; ++step) {
        for (int64_t* base : {&bases.coinBase1, &bases.elixirBase1, &bases.xpBase1}) *base = Scale(*base, upValue);
        Increase(values.startScore, startScoreStep);
        Increase(values.scoreMax);
    }
    return values;
}

std::optional<int> SixBonus::For(int left, int right) const {
    constexpr int six = 6;
    // This comes first because two sixes also pass the next test.
    if (left == six && right == six) return sixTwo;
    if (left == six || right == six) return sixOne;
    if (left + right == six) return sixSum;
    return std::nullopt;
}

}  // namespace game
