#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The number that the whole text spells, with an optional sign and white space around it: "1.99" is no integer.
/// No locale takes part. For int, int64_t, float and double.
template <typename Number>
std::optional<Number> TryParse(std::string_view text);

/// TryParse that throws std::invalid_argument when the text is no such number.
template <typename Number>
Number Parse(std::string_view text);

enum class EmptyPieces { Keep, Drop };

/// The pieces between the separators. An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);

/// The lines of a text file without their trailing white space; blank lines at its end are left out.
std::vector<std::string> SplitLines(std::string_view text);

std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string Join(std::span<const int> numbers, std::string_view separator);

/// The text without the white space around it, the wide and no-break spaces of Unicode included.
std::string Trim(std::string_view text);
std::string TrimEnd(std::string_view text);
bool IsBlank(std::string_view text);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// Lowers the Latin letters A to Z and leaves all else.
std::string ToLower(std::string_view text);

/// The characters of a UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

/// The length that limits on names and messages count: UTF-16 units, not bytes.
int Utf16Length(std::string_view text);

/// Wraps a player's name so that its writing direction cannot reorder the sentence around it.
std::string IsolateName(std::string_view name);

}  // namespace game
