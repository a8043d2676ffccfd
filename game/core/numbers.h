#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace game {

/// Cuts a number towards zero. Throws std::range_error when it does not fit, where a plain cast would be undefined.
template <std::signed_integral To = int64_t>
constexpr To Truncate(double value) {
    constexpr double limit = -static_cast<double>(std::numeric_limits<To>::min());
    if (!(value >= -limit && value < limit)) throw std::range_error("number out of range");
    return static_cast<To>(value);
}

/// Converts between integer types. Throws std::range_error when the value does not fit.
template <std::integral To, std::integral From>
constexpr To Narrow(From value) {
    if (!std::in_range<To>(value)) throw std::range_error("number out of range");
    return static_cast<To>(value);
}

/// Converts between integer types, stopping at the limits of the target.
template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
    if (std::in_range<To>(value)) return static_cast<To>(value);
    return value < 0 ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

/// The nearest integer, halves going to the even neighbour. Throws like Truncate.
template <std::signed_integral To = int64_t>
To RoundHalfEven(double value) {
    return Truncate<To>(__builtin_nearbyint(value));
}

/// amount × factor in single precision, cut towards zero. Throws like Truncate.
constexpr int64_t Scale(int64_t amount, float factor) {
    return Truncate(static_cast<float>(amount) * factor);
}

// The result of the next five has the type of the left operand; the right one may be of any integer type.

template <std::signed_integral T>
constexpr T SaturatingAdd(T left, int64_t right) {
    T sum{};
    if (!__builtin_add_overflow(left, right, &sum)) return sum;
    return right < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T left, int64_t right) {
    T product{};
    if (!__builtin_mul_overflow(left, right, &product)) return product;
    return (left < 0) != (right < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T CheckedAdd(T left, int64_t right) {
    T sum{};
    if (__builtin_add_overflow(left, right, &sum)) throw std::range_error("sum out of range");
    return sum;
}

template <std::signed_integral T>
constexpr T CheckedMultiply(T left, int64_t right) {
    T product{};
    if (__builtin_mul_overflow(left, right, &product)) throw std::range_error("product out of range");
    return product;
}

template <std::signed_integral T>
constexpr T CheckedDivide(T left, int64_t right) {
    if (right == 0) throw std::domain_error("division by zero");
    return right == -1 ? CheckedMultiply(left, -1) : static_cast<T>(left / right);
}

/// Adds to a balance or a counter in place, stopping at the limits of its type.
template <std::signed_integral T>
constexpr void Increase(T& counter, int64_t amount = 1) {
    counter = SaturatingAdd(counter, amount);
}

/// Amounts of `from` or more are rounded to a multiple of `unit`.
struct SizeBand {
    int64_t from;
    int64_t unit;
};

/// The bands that make a reward look round after it has grown.
inline constexpr SizeBand RewardBands[] = {{1'000, 10}, {1'000'000, 100}, {1'000'000'000, 100'000}};

/// Rounds towards zero by the last band that the amount reaches; the bands ascend. Below them all it stays as it is.
int64_t RoundDownBySize(int64_t amount, std::span<const SizeBand> bands);

/// How a product is made whole again.
enum class Rounding { TowardsZero, HalfEven, Up };

/// How a kind of reward grows with the player level: by `factor`, once for every `step` whole levels.
struct VipRewardFactor {
    int step = 5;
    float factor = 1.4F;

    /// The grown amount, made whole after each single-precision product. Throws when it leaves 64 bits.
    int64_t Grow(int64_t amount, int level, Rounding rounding = Rounding::TowardsZero) const;

    /// Grow, then RoundDownBySize. A player without a level gets the amount as it is.
    int64_t GrowAndRound(int64_t amount, int level, std::span<const SizeBand> bands = RewardBands) const;
};

}  // namespace game
