#pragma once

#include <string>
#include <string_view>

namespace content {

/// The text as an SQL string literal, for generated seeds.
inline std::string SqlText(std::string_view text) {
    std::string literal = "'";
    for (const char c : text) literal.append(c == '\'' ? 2 : 1, c);
    return literal + '\'';
}

}  // namespace content
