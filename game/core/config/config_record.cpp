/*
 * Reads the text of stored settings as typed values and checks authored texts against the same
 * types. The FromText specialisations fall back on text that doesn't parse, while those of IsText
 * report it, so a type needs both to be readable and checkable.
 */
#include "game/core/config/config_record.h"

#include "game/core/mire_utility.h"
#include "game/core/texts.h"

namespace game::config {

bool IsInt(std::string_view text) {
    return TryParse<int>(text).has_value();
}

bool IsFloat(std::string_view text) {
    return TryParse<float>(text).has_value();
}

template <>
std::string FromText(std::string_view text) {
    return std::string(text);
}

template <>
int FromText(std::string_view text) {
    return MireUtility::StrToInt(text);
}

template <>
bool IsText<int>(std::string_view text) {
    return IsInt(text);
}

template <>
int64_t FromText(std::string_view text) {
    return MireUtility::StrToLong(text);
}

template <>
bool IsText<int64_t>(std::string_view text) {
    return TryParse<int64_t>(text).has_value();
}

template <>
std::vector<int> FromText(std::string_view text) {
    return MireUtility::StrToIntList(text);
}

template <>
bool IsText<std::vector<int>>(std::string_view text) {
    // Empty pieces are dropped, so an empty text passes as an empty list. "1-2" passes, while
    // "1-x" fails at its second piece.
    for (const std::string& piece : Split(Trim(text), "-", EmptyPieces::Drop)) {
        if (!IsInt(piece)) return false;
    }
    return true;
}

template <>
std::optional<DateTime> FromText(std::string_view text) {
    return DateTime::TryParse(text);
}

template <>
bool IsText<std::optional<DateTime>>(std::string_view text) {
    return DateTime::TryParse(text).has_value();
}

}  // namespace game::config
