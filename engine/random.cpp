/*
 * Draws numbers from a seeded 64-bit state, unless forced values are queued, which go first and
 * leave that state alone.
 */
#include "engine/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

int64_t Random::Range64(int64_t bottom, int64_t top) {
    // An empty range uses up neither a forced value nor a seeded draw.
    if (top <= bottom) return bottom;
    if (!forced.empty()) return std::clamp(TakeForced(), bottom, top - 1);
    // Unsigned, because the distance between two int64_t values can exceed the signed maximum.
    const uint64_t span = static_cast<uint64_t>(top) - static_cast<uint64_t>(bottom);
    // Scales the draw to 0 up to span - 1: with a span of 10, a draw of 2^63 gives 5.
    const auto offset = static_cast<uint64_t>((static_cast<__uint128_t>(Next()) * span) >> 64);
    return static_cast<int64_t>(static_cast<uint64_t>(bottom) + offset);
}

float Random::Between(float bottom, float top) {
    // Written as a negation so that a NaN bound also ends here.
    if (!(bottom < top)) return bottom;
    if (!forced.empty()) return std::clamp(static_cast<float>(TakeForced()), bottom, top);
    constexpr int steps = 1 << 24;  // As many as a float can tell apart.
    return std::lerp(bottom, top, static_cast<float>(Range(0, steps + 1)) / steps);
}

// SplitMix64.
uint64_t Random::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int64_t Random::TakeForced() {
    const int64_t value = forced.front();
    forced.pop_front();
    return value;
}

}  // namespace engine
