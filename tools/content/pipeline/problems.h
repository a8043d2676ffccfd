#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// What is wrong with the content. Problems are collected, so that one run shows them all.
class Problems {
public:
    /// `where` is a file, with its line or row if known.
    void Add(std::string_view where, std::string_view what) {
        lines.push_back(std::string(where).append(": ").append(what));
    }

    /// Adds the problem unless the condition holds, and gives the condition back.
    bool Require(bool condition, std::string_view where, std::string_view what) {
        if (!condition) Add(where, what);
        return condition;
    }

    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
};

}  // namespace content
