/*
 * Parses, splits, trims and converts UTF-8 text. Whatever looks at whole characters goes through
 * one decoder, which takes a character off the front of a view and puts U+FFFD in place of broken
 * bytes.
 */
#include "game/core/texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace game {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t LastCodePoint = 0x10FFFF;
constexpr std::u32string_view WhiteSpace =
    U" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F"
    U"\u205F\u3000";

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Removes the first character from a text that is not empty, and gives it.
char32_t TakeCodePoint(std::string_view& text) {
    // The leading one bits of the first byte give the sequence's length. For E2 82 AC that is 3,
    // the mask 0x0F leaves 2, and the two following bytes extend it to 0x82 and then 0x20AC.
    const auto lead = static_cast<unsigned char>(text.front());
    const auto size = static_cast<size_t>(std::countl_one(lead));
    // At least one byte goes whatever follows, so loops that run until the text is empty come to
    // an end.
    text.remove_prefix(1);
    if (size == 0) return lead;
    // A length of 1 is a continuation byte without a lead, and UTF-8 has no sequences longer than
    // four bytes.
    if (size == 1 || size > 4) return ReplacementCharacter;
    char32_t point = lead & (0x7F >> size);
    for (size_t read = 1; read < size; ++read) {
        // The byte that breaks the sequence stays in the text and is decoded as the start of the
        // next character.
        if (text.empty() || !IsContinuation(text.front())) return ReplacementCharacter;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point <= LastCodePoint ? point : ReplacementCharacter;
}

int Utf16Units(char32_t point) {
    return point > 0xFFFF ? 2 : 1;
}

bool IsSpace(char32_t point) {
    return WhiteSpace.find(point) != std::u32string_view::npos;
}

std::string_view WithoutLeadingSpace(std::string_view text) {
    // The condition moves rest past a character, and text catches up only if that was a space, so
    // the first other character is kept.
    for (std::string_view rest = text; !rest.empty() && IsSpace(TakeCodePoint(rest));) text = rest;
    return text;
}

std::string_view WithoutTrailingSpace(std::string_view text) {
    while (!text.empty()) {
        size_t last = text.size() - 1;
        while (last > 0 && IsContinuation(text[last])) --last;
        std::string_view character = text.substr(last);
        // Leftover bytes mean that stray continuation bytes follow the space; trimming stops there
        // and does not drop them.
        if (!IsSpace(TakeCodePoint(character)) || !character.empty()) break;
        text = text.substr(0, last);
    }
    return text;
}

}  // namespace

template <typename Number>
std::optional<Number> TryParse(std::string_view text) {
    text = WithoutTrailingSpace(WithoutLeadingSpace(text));
    // from_chars accepts no plus sign. "+-5" keeps its plus and therefore fails, where stripping
    // it would yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12a" fails, as does "3.5" read as an int. Values out of
    // range fail too, and so do "inf" and "nan", which from_chars accepts for floating-point
    // types.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <typename Number>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a valid number", text));
}

// The template bodies are visible only in this source, so another number type needs its own pair
// of lines here.
template std::optional<int> TryParse(std::string_view);
template std::optional<int64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);
template int Parse(std::string_view);
template int64_t Parse(std::string_view);
template float Parse(std::string_view);
template double Parse(std::string_view);

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    // An empty separator would be found at position 0 each time and remove nothing, so the loop
    // would never end.
    if (separator.empty()) throw std::invalid_argument("empty separator");
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> SplitLines(std::string_view text) {
    text = WithoutTrailingSpace(text);
    if (text.empty()) return {};
    std::vector<std::string> lines = Split(text, "\n");
    // Trimming each line also removes the carriage return of a "\r\n" ending.
    for (std::string& line : lines) line.resize(WithoutTrailingSpace(line).size());
    return lines;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Join(std::span<const int> numbers, std::string_view separator) {
    return fmt::to_string(fmt::join(numbers, separator));
}

std::string Trim(std::string_view text) {
    return TrimEnd(WithoutLeadingSpace(text));
}

std::string TrimEnd(std::string_view text) {
    return std::string(WithoutTrailingSpace(text));
}

bool IsBlank(std::string_view text) {
    return WithoutLeadingSpace(text).empty();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Only ASCII letters change; the bytes of longer characters stay as they are, and so does the
// length.
std::string ToLower(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::string ToUtf8(std::u32string_view codePoints) {
    constexpr unsigned leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : codePoints) {
        // Counts the bytes after the first: 0x20AC exceeds two of the limits, so it becomes E2 and
        // then 82 AC.
        int following = (point > 0x7F) + (point > 0x7FF) + (point > 0xFFFF);
        text += static_cast<char>(leadBits[following] | point >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
    }
    return text;
}

// Characters above 0xFFFF count as two, as UTF-16 writes them as surrogate pairs: "a€😀" has length
// 4.
int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += Utf16Units(TakeCodePoint(text));
    return length;
}

std::string IsolateName(std::string_view name) {
    // The Unicode isolate marks keep a name's writing direction from reordering the text around
    // it.
    return fmt::format("\u2068{}\u2069", name);
}

}  // namespace game
