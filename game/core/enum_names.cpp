/*
 * Finds a name's position in a list, which EnumNames turns into a member of its enumeration.
 */
#include "game/core/enum_names.h"

#include <algorithm>

namespace game {

std::optional<int> FindName(std::span<const std::string_view> names, std::string_view text, LetterCase letterCase) {
    if (const auto number = TryParse<int>(text)) {
        // A text that parses as a number is never compared with the names: among three names, "2"
        // gives 2 and "3" gives nothing.
        return *number >= 0 && *number < std::ssize(names) ? number : std::nullopt;
    }
    const std::string wanted = Trim(text);
    const auto found = std::find_if(names.begin(), names.end(), [&](std::string_view name) {
        return letterCase == LetterCase::Exact ? name == wanted : ToLower(name) == ToLower(wanted);
    });
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

}  // namespace game
