/*
 * Tests number helpers at the edges of their types: casts and checked arithmetic throw, saturating
 * arithmetic stops at the limit, and a reward grows by a factor step by step.
 */
#include "game/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
constexpr int64_t Smallest = std::numeric_limits<int64_t>::min();

TEST(Numbers, CastsCutOrThrow) {
    EXPECT_EQ(Truncate<int>(-2.9), -2);
    // The fraction is cut before the range is checked, so this still fits.
    EXPECT_EQ(Truncate<int>(2147483647.9), 2147483647);
    EXPECT_THROW(Truncate<int>(2147483648.0), std::range_error);
    // As a double, Largest rounds up to 2^63, one past the range.
    EXPECT_THROW(Truncate(static_cast<double>(Largest)), std::range_error);
    EXPECT_THROW(Truncate(std::nan("")), std::range_error);
    EXPECT_THROW(Narrow<int>(Largest), std::range_error);
    for (const auto& [value, rounded] : {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {2.51, 3}}) {
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    }
}

TEST(Numbers, ArithmeticNeverWraps) {
    // The limit is that of the first argument's type, here int.
    EXPECT_EQ(SaturatingAdd(5, Largest), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingAdd(Smallest, -1), Smallest);
    EXPECT_EQ(SaturatingMultiply(Largest, -2), Smallest);
    EXPECT_EQ(SaturatingMultiply(Smallest, -2), Largest);
    EXPECT_THROW(CheckedAdd(Largest, 1), std::range_error);
    EXPECT_THROW(CheckedDivide(1, 0), std::domain_error);
    EXPECT_THROW(CheckedDivide(Smallest, -1), std::range_error);
}

TEST(VipRewardFactor, GrowsInSinglePrecisionOncePerWholeStep) {
    const VipRewardFactor usual;
    // Twelve holds two whole steps of five: 1000 * 1.4 * 1.4 = 1960.
    EXPECT_EQ(usual.Grow(1000, 12), 1960);
    EXPECT_EQ(usual.GrowAndRound(45'000'000'000, 5), 62'999'900'000);
    EXPECT_EQ(usual.GrowAndRound(1234, 1), 1230);
    EXPECT_EQ(usual.GrowAndRound(1234, 0), 1234);
    EXPECT_EQ((VipRewardFactor{0, 2}.Grow(7, 50)), 7);
    // Rounding follows each step: 50.5 goes to the even 50 twice, where rounding once at the end
    // would give 51.
    EXPECT_EQ((VipRewardFactor{5, 1.01F}.Grow(50, 10, Rounding::HalfEven)), 50);
    EXPECT_EQ((VipRewardFactor{40, 1.3F}.Grow(85, 40, Rounding::Up)), 111);
    EXPECT_THROW(usual.Grow(1000, 5000), std::range_error);
}

}  // namespace
}  // namespace game
