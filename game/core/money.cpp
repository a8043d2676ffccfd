/*
 * Writes amounts of money with or without a currency, leaving the grouping of digits to
 * DigitNumber. MoneyText drops trailing zero cents, while FigureWithCents and SignThenCents handle
 * the cents apart to keep both digits.
 */
#include "game/core/money.h"

#include <fmt/core.h>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {

std::string MoneyText(double amount, std::string_view currency, Language language) {
    // Whole cents, so that a price read from a table as 39.989999 is written 39,99.
    const double cents = static_cast<double>(RoundHalfEven<int64_t>(amount * 100)) / 100;
    return WithCurrency(MireUtility::DigitNumber(cents), currency, language);
}

std::string WithCurrency(std::string_view figure, std::string_view currency, Language /*language*/) {
    // Without a currency there is no trailing blank either.
    if (currency.empty()) return std::string(figure);
    return fmt::format("{} {}", figure, currency);
}

std::string FigureWithCents(double amount) {
    // Rounded as a fixed two-decimal format rounds, then written with the game's marks.
    const std::string plain = fmt::format("{:.2f}", amount);
    const bool negative = plain.starts_with('-');
    const size_t point = plain.find('.');
    // The sign is cut off here and written back below, because the whole part of -0.5 is 0 and
    // would lose it; the result is "-0,50".
    const std::string whole = plain.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
    return fmt::format("{}{},{}", negative ? "-" : "", MireUtility::DigitNumber(MireUtility::StrToLong(whole)),
                       plain.substr(point + 1));
}

std::string SignThenCents(double amount, std::string_view sign) {
    const int64_t cents = RoundHalfEven<int64_t>(amount * 100);
    // Both parts are made positive so that the minus appears once, before the sign: -150 cents
    // give "-$1.50".
    const int64_t whole = cents < 0 ? -(cents / 100) : cents / 100;
    const int64_t rest = cents < 0 ? -(cents % 100) : cents % 100;
    return fmt::format("{}{}{}.{:02}", cents < 0 ? "-" : "", sign, Replace(MireUtility::DigitNumber(whole), ".", ","),
                       rest);
}

}  // namespace game
