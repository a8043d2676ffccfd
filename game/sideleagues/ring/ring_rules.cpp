#include "game/sideleagues/ring/ring_rules.h"

#include "game/core/numbers.h"

namespace game {

RingValues RingGrowth::At(int level) const {
    RingValues values = first;
    for (int step = 0; step < level; ++step) {
        for (int64_t* base : {&values.coinBase, &values.elixirBase, &values.xpBase}) *base = Scale(*base, upValue);
        Increase(values.startScore, startScoreStep);
        Increase(values.scoreMax);
    }
    return values;
}

std::optional<int> SixBonus::For(int left, int right) const {
    constexpr int six = 6;
    if (left == six && right == six) return sixTwo;
    if (left == six || right == six) return sixOne;
    if (left + right == six) return sixSum;
    return std::nullopt;
}

}  // namespace game
