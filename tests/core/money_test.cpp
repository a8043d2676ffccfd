/*
 * Checks how prices are written, by tables of amounts and their exact texts. Three of the
 * functions share the game's marks, a point between thousands and a comma before decimals, or put
 * a currency behind a finished figure; the meter's function uses the opposite marks and puts the
 * currency in front.
 */
#include "game/core/money.h"

#include <gtest/gtest.h>

#include <tuple>

namespace game {
namespace {

constexpr auto Toman = "تومان";

TEST(Money, WritesTheFigureABlankAndTheCurrencyInEveryLanguage) {
    using enum Language;
    // Amounts are rounded to two decimals and then lose trailing zeros: 0.996 becomes "1" and -3.5
    // becomes "-3,5". The marks and the currency's place are the same in all three languages.
    const std::tuple<double, const char*, Language, const char*> cases[] = {
        {14'900, Toman, Persian, "14.900 تومان"},
        {1'234'567, Toman, Persian, "1.234.567 تومان"},
        {0, Toman, Persian, "0 تومان"},
        {39.99, "$", English, "39,99 $"},
        {2, "$", English, "2 $"},
        {0.996, "$", English, "1 $"},
        {39.989999, "$", English, "39,99 $"},
        {1'250, "€", English, "1.250 €"},
        {-3.5, "$", English, "-3,5 $"},
        {39.99, "CHF", English, "39,99 CHF"},
        {1'234.5, "$", Arabic, "1.234,5 $"},
        {9.99, "د.إ", Arabic, "9,99 د.إ"},
    };
    for (const auto& [amount, currency, language, text] : cases) {
        EXPECT_EQ(MoneyText(amount, currency, language), text) << amount << " " << currency;
    }
}

TEST(Money, PlacesTheCurrencyAfterAWrittenFigure) {
    EXPECT_EQ(WithCurrency("15 Thousand", "$", Language::English), "15 Thousand $");
    EXPECT_EQ(WithCurrency("25", "USD", Language::English), "25 USD");
    EXPECT_EQ(WithCurrency("50 میلیون", "ریال", Language::Persian), "50 میلیون ریال");
    // Without a currency the blank goes too.
    EXPECT_EQ(WithCurrency("7", "", Language::Arabic), "7");
}

TEST(Money, AFigureWithCentsKeepsTheGamesMarks) {
    // Both decimals stay here, even for 0. Rounding may carry into a new digit group, as
    // 9,999,999.999 shows, and -0.25 keeps its sign although its whole part is 0.
    const std::tuple<double, const char*> cases[] = {
        {2.02, "2,02"},  {0, "0,00"},      {1'234.5, "1.234,50"},
        {1.999, "2,00"}, {-0.25, "-0,25"}, {9'999'999.999, "10.000.000,00"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(FigureWithCents(amount), text) << amount;
}

TEST(Money, TheMeterWritesItsSignFirstWithTwoDecimals) {
    EXPECT_EQ(SignThenCents(0, "$"), "$0.00");
    EXPECT_EQ(SignThenCents(1'234.5, "$"), "$1,234.50");
    EXPECT_EQ(SignThenCents(-0.25, "$"), "-$0.25");
}

}  // namespace
}  // namespace game
