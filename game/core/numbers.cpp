/*
 * Rounds amounts down by size and grows rewards by level, with each product made whole before the
 * next.
 */
#include "game/core/numbers.h"

#include <cmath>

namespace game {
namespace {

int64_t MakeWhole(float value, Rounding rounding) {
    if (rounding == Rounding::HalfEven) return RoundHalfEven(value);
    return Truncate(rounding == Rounding::Up ? std::ceil(value) : value);
}

}  // namespace

int64_t RoundDownBySize(int64_t amount, std::span<const SizeBand> bands) {
    int64_t unit = 1;
    for (const SizeBand& band : bands) {
        // The last band reached wins, hence the ascending order: with RewardBands, 1,234,567 takes
        // the unit 100 and gives 1,234,500.
        if (amount >= band.from) unit = band.unit;
    }
    return CheckedDivide(amount, unit) * unit;
}

int64_t VipRewardFactor::Grow(int64_t amount, int level, Rounding rounding) const {
    // Level 12 with a step of 5 grows twice; a step of 0 or less leaves the amount unchanged.
    const int steps = step > 0 ? level / step : 0;
    for (int done = 0; done < steps; ++done) amount = MakeWhole(static_cast<float>(amount) * factor, rounding);
    return amount;
}

int64_t VipRewardFactor::GrowAndRound(int64_t amount, int level, std::span<const SizeBand> bands) const {
    return level > 0 ? RoundDownBySize(Grow(amount, level), bands) : amount;
}

}  // namespace game
