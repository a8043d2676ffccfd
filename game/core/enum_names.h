#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/texts.h"

namespace game {

enum class LetterCase { Exact, Ignore };

/// The position of the name that the text spells. A decimal number within the list stands for itself.
std::optional<int> FindName(std::span<const std::string_view> names, std::string_view text, LetterCase letterCase);

/// The names by which tables and configuration rows spell an enumeration whose members count up from 0:
///
///     inline constexpr auto PetNames = NamesOf<Pet>("Otter", "Lion", "Cow");
template <typename Enum, size_t Count>
struct EnumNames {
    std::string_view names[Count];

    std::optional<Enum> Find(std::string_view text, LetterCase letterCase = LetterCase::Exact) const {
        const std::optional<int> index = FindName(names, text, letterCase);
        return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
    }

    /// The member named exactly so, or the first member.
    Enum Parse(std::string_view text) const { return Find(text).value_or(Enum{}); }

    /// The members of a "-"-separated list, named in any letter case. Unknown names are left out.
    std::vector<Enum> ParseList(std::string_view text) const {
        std::vector<Enum> members;
        for (const std::string& piece : Split(text, "-", EmptyPieces::Drop)) {
            if (const auto member = Find(piece, LetterCase::Ignore)) members.push_back(*member);
        }
        return members;
    }

    /// The name of a member; empty for a value that is none.
    std::string Name(Enum member) const {
        const auto index = static_cast<size_t>(member);
        return std::string(index < Count ? names[index] : "");
    }
};

template <typename Enum, typename... Names>
constexpr EnumNames<Enum, sizeof...(Names)> NamesOf(const Names&... names) {
    return {{names...}};
}

}  // namespace game
