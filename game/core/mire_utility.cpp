/*
 * Turns numbers, lists and save texts into the game's written forms and back. The functions keep
 * no state: they work on copies and return new values, and RandList alone takes something it can
 * change, the random generator. Both main DigitNumber overloads end in GroupDigits, the two list
 * parsers share ParseList, and Encrypt and Decrypt run the same XorWithKey on either side of
 * Base64. Unreadable numbers mostly become 0, while StrToFloat, an empty key and broken Base64
 * throw.
 */
#include "game/core/mire_utility.h"

#include <fmt/core.h>
#include <sodium/utils.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/random.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game::MireUtility {
namespace {

/// The words for a thousand, a million, and so on up to a quadrillion.
using Units = std::array<std::string_view, 5>;

// Every unit word brings its own leading blank, because AmountStr joins figure and word with
// nothing between them. The position is the power: index 0 is a thousand, index 1 a million.
constexpr Units PersianLongUnits{" هزار", " میلیون", " بیلیون", " تریلیون", " کوادریلیون "};
constexpr Units PersianShortUnits{" هـ", " م", " ب", " ت ", " ک "};
constexpr Units EnglishLongUnits{" Thousand", " Million", " Billion", " Trillion", " Quadrillion"};
constexpr Units EnglishShortUnits{" K", " M", " B", " T", " Q"};
constexpr Units ArabicLongUnits{" ألف", " مليون", " مليار", " تريليون", " كوادريليون"};
constexpr Units ArabicShortUnits{" ألف", " م", " مليار", " ت", " ك"};
// 9,999 is written "9999" and 10,000 in short English "10 K". Negative amounts are below this too,
// so they always come out as plain digits.
constexpr int64_t FirstAmountWithUnit = 10'000;

// From eleven digits on, only hundreds are dropped again.
constexpr SizeBand PercentBands[] = {{10'000, 100},         {100'000, 1'000},         {1'000'000, 10'000},
                                     {10'000'000, 100'000}, {100'000'000, 1'000'000}, {1'000'000'000, 10'000'000},
                                     {10'000'000'000, 100}};

constexpr std::pair<std::string_view, std::string_view> CurrencySymbols[] = {
    {"USD", "$"},   {"EUR", "€"},   {"GBP", "£"}, {"JPY", "¥"},    {"CNY", "¥"},  {"INR", "₹"},
    {"RUB", "₽"},   {"TRY", "₺"},   {"KRW", "₩"}, {"BRL", "R$"},   {"CAD", "C$"}, {"AUD", "A$"},
    {"MXN", "MX$"}, {"THB", "฿"},   {"PKR", "₨"}, {"EGP", "£"},    {"AFN", "؋"},  {"SAR", "﷼"},
    {"AED", "د.إ"}, {"IQD", "ع.د"}, {"IRR", "﷼"}, {"IRT", "تومان"}};

/// The zero of each script with decimal digits of its own; the other nine follow it.
constexpr std::u32string_view DigitZeros =
    U"0\u0660\u06F0\u07C0\u0966\u09E6\u0A66\u0AE6\u0B66\u0BE6\u0C66\u0CE6\u0D66\u0DE6\u0E50\u0ED0\u0F20\u1040\u1090"
    U"\u17E0\u1810\u1946\u19D0\u1A80\u1A90\u1B50\u1BB0\u1C40\u1C50\uA620\uA8D0\uA900\uA9D0\uA9F0\uAA50\uABF0\uFF10";

// Any language other than English and Arabic gets the Persian words. The reference is to a
// constant of static storage, so it stays valid.
const Units& UnitsOf(UnitWords words, Language language) {
    const bool isLong = words == UnitWords::Long;
    if (language == Language::English) return isLong ? EnglishLongUnits : EnglishShortUnits;
    if (language == Language::Arabic) return isLong ? ArabicLongUnits : ArabicShortUnits;
    return isLong ? PersianLongUnits : PersianShortUnits;
}

// Works from the right, so an inserted point never shifts the places still to come: "1234567"
// becomes "1234.567", then "1.234.567". The position is signed because a text shorter than three
// characters starts below zero. Stopping at `first` keeps a point from following the minus:
// "-123456" gives "-123.456".
std::string GroupDigits(std::string digits) {
    const int first = digits.starts_with('-') ? 1 : 0;
    for (auto at = std::ssize(digits) - 3; at > first; at -= 3) digits.insert(at, ".");
    return digits;
}

bool IsDigit(char32_t point) {
    return std::ranges::any_of(DigitZeros, [point](char32_t zero) { return point >= zero && point <= zero + 9; });
}

// An unreadable piece keeps its place as 0 while an empty one vanishes: "5--x-7" gives 5, 0, 7. As
// "-" is the separator, no negative number can come out: "-5" gives 5.
template <typename Number>
std::vector<Number> ParseList(std::string_view text) {
    std::vector<Number> numbers;
    for (const std::string& piece : Split(Trim(text), "-", EmptyPieces::Drop)) {
        numbers.push_back(TryParse<Number>(piece).value_or(0));
    }
    return numbers;
}

// Applying the same key twice restores the bytes, which is why one function serves both
// directions.
std::string XorWithKey(std::string bytes, std::string_view key) {
    // With a period of 0 the turn below would never wrap and the loop would read past the key.
    if (key.empty()) throw std::invalid_argument("the scrambling key is empty");
    // Plain pointers: the whole save record passes through here every second.
    char* const data = bytes.data();
    const char* const mask = key.data();
    for (size_t at = 0, size = bytes.size(), period = key.size(), turn = 0; at < size; ++at) {
        data[at] ^= mask[turn];
        // Restarts the key by comparison instead of a division per byte: a key of three bytes is
        // used as 0, 1, 2, 0, 1.
        if (++turn == period) turn = 0;
    }
    return bytes;
}

/// Base64 with the standard alphabet and padding, by table: the whole save record passes through here at each write,
/// and nothing secret rides on how long it takes, so it need not take the same time whatever the bytes.
std::string Base64(std::string_view bytes) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr unsigned sextet = 63;
    // Each started group of three bytes takes four characters, so 4 bytes give (4 + 2) / 3 * 4 =
    // 8. Filling with '=' first means the tail below writes only its real characters and the
    // padding is already there.
    std::string encoded((bytes.size() + 2) / 3 * 4, '=');
    // Read as unsigned, since a plain char of 128 or more may be negative and would spoil the
    // shifts.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* out = encoded.data();
    const size_t whole = bytes.size() / 3 * 3;
    for (size_t at = 0; at < whole; at += 3, out += 4) {
        const unsigned group = (unsigned{in[at]} << 16) | (unsigned{in[at + 1]} << 8) | in[at + 2];
        out[0] = alphabet[group >> 18];
        out[1] = alphabet[(group >> 12) & sextet];
        out[2] = alphabet[(group >> 6) & sextet];
        out[3] = alphabet[group & sextet];
    }
    // One byte left gives two characters and "==", two give three and "=". For the single byte 65
    // the group is 65 << 16, both sextets are 16, and the result is "QQ==".
    if (const size_t left = bytes.size() - whole; left > 0) {
        const unsigned group = (unsigned{in[whole]} << 16) | (left == 2 ? unsigned{in[whole + 1]} << 8 : 0U);
        out[0] = alphabet[group >> 18];
        out[1] = alphabet[(group >> 12) & sextet];
        if (left == 2) out[2] = alphabet[(group >> 6) & sextet];
    }
    return encoded;
}

}  // namespace

std::string DigitNumber(double number) {
    std::vector<std::string> parts = Split(fmt::format("{:.10f}", number), ".");
    // Infinity and NaN are formatted without a point and are returned as they are.
    if (parts.size() == 1) return parts[0];
    // When all ten decimals are zeros the search gives npos, and npos + 1 is 0, so the whole
    // fraction is erased.
    parts[1].erase(parts[1].find_last_not_of('0') + 1);
    if (!parts[1].empty()) return GroupDigits(parts[0]) + "," + parts[1];
    // A tiny negative number that rounds to zero would otherwise show as "-0"; -0.5 has a fraction
    // left and keeps its sign above.
    return parts[0] == "-0" ? "0" : GroupDigits(parts[0]);
}

std::string DigitNumber(int64_t number) {
    return GroupDigits(std::to_string(number));
}

std::string AmountStr(int64_t amount, UnitWords words, Language language) {
    if (amount < FirstAmountWithUnit) return std::to_string(amount);
    const Units& units = UnitsOf(words, language);
    int64_t divisor = 1000;
    size_t index = 0;
    // Stops at the last unit, so the largest amounts just get a longer figure, up to "9223
    // Quadrillion".
    for (; amount / divisor >= 1000 && index + 1 < units.size(); ++index) divisor *= 1000;

    // In whole numbers, so that halves round up and 4.1 million does not fall just short of its decimal.
    const auto rounded = [amount](int64_t unit) { return amount / unit + (amount % unit >= unit / 2 ? 1 : 0); };
    const int64_t tenth = divisor / 10;
    // The decimal appears only below ten units and only when the remainder reaches a tenth.
    // 1,050,000 gives "1 Million", and 1,250,000 counts 13 rounded tenths and gives "1.3 Million".
    if (amount / divisor >= 10 || amount % divisor < tenth) return fmt::format("{}{}", rounded(divisor), units[index]);
    return fmt::format("{}.{}{}", rounded(tenth) / 10, rounded(tenth) % 10, units[index]);
}

int64_t PercentProcess(int64_t currentValue, int percentValue) {
    // Whole hundreds and the remainder are multiplied apart, so a large value does not overflow
    // before the division and the odd units still count. 15 percent of 1,234,567 is 12,345 * 15 +
    // 67 * 15 / 100 = 185,185, which the bands cut to 185,000.
    const int64_t share =
        SaturatingAdd(SaturatingMultiply(currentValue / 100, percentValue), currentValue % 100 * percentValue / 100);
    return RoundDownBySize(std::max<int64_t>(share, 0), PercentBands);
}

int64_t RoundToNearestUnit(int64_t value) {
    // Once the unit stops growing, more than two digits survive: 12,345,000,000,000,000 gives
    // 12,300,000,000,000,000.
    constexpr int64_t largestUnit = 100'000'000'000'000;
    int64_t unit = 100'000;
    while (unit < largestUnit && value / unit >= 100) unit *= 10;
    // 123,456,789 ends with a unit of 10,000,000 and gives 120,000,000; 99,999 gives 0. A negative
    // value never enters the loop, so -250,000 gives -200,000.
    return value / unit * unit;
}

int StrToInt(std::string_view text) {
    return TryParse<int>(text).value_or(0);
}

int64_t StrToLong(std::string_view text) {
    return TryParse<int64_t>(text).value_or(0);
}

float StrToFloat(std::string_view text) {
    return Parse<float>(text);
}

DateTime StrToDateTime(std::string_view text) {
    return DateTime::TryParseStored(text).value_or(DateTime::Min());
}

std::vector<int> StrToIntList(std::string_view text) {
    return ParseList<int>(text);
}

std::vector<int64_t> StrToLongList(std::string_view text) {
    return ParseList<int64_t>(text);
}

ChestType StrToChestType(std::string_view text) {
    return ChestTypeNames.Parse(text);
}

std::string TrimIdList(std::string_view text, int maxCount) {
    std::vector<std::string> ids = Split(text, "-");
    // Blank pieces go before the count, or they would use up places: "1-2--3" with a count of 2
    // gives "2-3".
    std::erase_if(ids, IsBlank);
    // A negative count is raised to 0 before it becomes unsigned; otherwise it would turn huge and
    // keep every id.
    return Join(std::span(ids).last(std::min<size_t>(ids.size(), std::max(maxCount, 0))), "-");
}

std::string FixRevengeStringFormat(std::string_view text) {
    // Code points, not bytes, so that a digit outside ASCII counts as one when pairs are cut. Such
    // digits keep their own script.
    std::u32string digits = ToCodePoints(text);
    std::erase_if(digits, [](char32_t point) { return !IsDigit(point); });
    std::vector<std::string> pairs;
    for (size_t at = 0; at < digits.size(); at += 2) pairs.push_back(ToUtf8(digits.substr(at, 2)));
    return Join(pairs, "-");
}

std::string RemoveSpace(std::string_view text) {
    return Replace(text, "-", "");
}

std::vector<int> RandList(engine::Random& random, int count) {
    std::vector<int> order(std::max(count, 0));
    for (int next = 0; next < count; ++next) {
        // The place must lie from 0 to `next`. The number there moves to the new end and `next`
        // takes its place, so each number stays in the list exactly once; when both places are the
        // same, `next` simply lands at the end.
        const int place = random.Range(0, next + 1);
        order[next] = order[place];
        order[place] = next;
    }
    return order;
}

std::string SetStoreType(int type) {
    constexpr std::array names{"bazaar", "myket", "google", "zarinpal", "ios"};
    // Store numbers start at 1, so 0 and 6 both give an empty text.
    return type >= 1 && type <= std::ssize(names) ? names[type - 1] : "";
}

std::string GetCurrencySymbol(std::string_view code) {
    for (const auto& [known, symbol] : CurrencySymbols) {
        // The match is exact, case included: "usd" comes back as "usd".
        if (known == code) return std::string(symbol);
    }
    return std::string(code);
}

std::string Encrypt(std::string_view text, std::string_view encryptionKey) {
    // The XOR can produce any byte, zero included, so Base64 comes last to make it plain text
    // again.
    return Base64(XorWithKey(std::string(text), encryptionKey));
}

std::string Decrypt(std::string_view text, std::string_view encryptionKey) {
    // Decoded bytes never outnumber their Base64 characters, so the text's own length is room
    // enough; the buffer is cut to the real size afterwards.
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    // Blanks and line breaks are skipped. With no end pointer given, leftover characters after the
    // Base64 count as an error.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          " \t\r\n", &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw std::invalid_argument("the text is not valid Base64");
    }
    bytes.resize(size);
    // Only the Base64 form is checked: a different key gives different bytes, not an error.
    return XorWithKey(std::move(bytes), encryptionKey);
}

}  // namespace game::MireUtility
