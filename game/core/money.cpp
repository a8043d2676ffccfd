#include "game/core/money.h"

#include <fmt/core.h>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {
namespace {

/// A sign such as $, € or ﷼, which English writes before the figure, unlike a word or a code.
bool IsSign(std::string_view currency) {
    const std::u32string points = ToCodePoints(currency);
    if (points.empty()) return false;
    const char32_t last = points.back();
    return last == U'$' || last == U'£' || last == U'¥' || last == U'\u060B' || last == U'\u0E3F' ||
           last == U'\uFDFC' || (last >= U'\u20A0' && last <= U'\u20CF');
}

/// "1,234.50", or "1,234" for whole units: the marks of English and of Arabic written in Latin digits.
std::string WithCents(double amount) {
    const int64_t cents = RoundHalfEven<int64_t>(amount * 100);
    const int64_t whole = cents / 100;
    const int64_t rest = cents < 0 ? -(cents % 100) : cents % 100;
    const std::string grouped =
        (cents < 0 ? "-" : "") + Replace(MireUtility::DigitNumber(whole < 0 ? -whole : whole), ".", ",");
    return rest == 0 ? grouped : fmt::format("{}.{:02}", grouped, rest);
}

}  // namespace

std::string MoneyText(double amount, std::string_view currency, Language language) {
    const std::string figure = language == Language::Persian ? MireUtility::DigitNumber(amount) : WithCents(amount);
    return WithCurrency(figure, currency, language);
}

std::string WithCurrency(std::string_view figure, std::string_view currency, Language language) {
    if (currency.empty()) return std::string(figure);
    if (language == Language::English && IsSign(currency)) {
        if (figure.starts_with('-')) return fmt::format("-{}{}", currency, figure.substr(1));
        return fmt::format("{}{}", currency, figure);
    }
    return fmt::format("{} {}", figure, currency);
}

}  // namespace game
