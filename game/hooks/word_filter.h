#pragma once

#include <string>
#include <string_view>

namespace game::hooks {

/// The bad-word filter for what players write.
class WordFilter {
public:
    virtual ~WordFilter() = default;

    /// The text with each listed word replaced by asterisks. Its blanks may change.
    virtual std::string CheckWord(std::string_view message) const = 0;
};

}  // namespace game::hooks
