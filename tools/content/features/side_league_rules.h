#pragma once

#include <algorithm>
#include <regex>
#include <span>

#include "tools/content/pipeline/content.h"

namespace content {

/// Two numbers or more, each above the one before.
inline bool Climbs(std::span<const int64_t> numbers) {
    return numbers.size() >= 2 && std::ranges::adjacent_find(numbers, std::greater_equal{}) == numbers.end();
}

/// The stakes are the fields of the value with that number, from the field `first` on.
inline void CheckStakes(const ConfigRow& row, int number, Problems& problems, size_t first = 0) {
    const auto fields = row.Numbers(number);
    const auto stakes = std::span(fields).subspan(std::min(first, fields.size()));
    problems.Require(Climbs(stakes) && stakes.front() == 1, row.where, "there are two stakes or more, rising from 1");
}

inline void CheckSlider(const ConfigRow& row, int number, Problems& problems) {
    problems.Require(std::regex_match(row.Value(number), std::regex(R"([1-9]\d+-\d+(-[1-9]\d*(\.\d+)?){2}-\d+)")),
                     row.where, "a slider holds at least 10, and neither it nor its reward shrinks");
}

}  // namespace content
