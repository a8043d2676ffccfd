#pragma once

#include <algorithm>
#include <regex>

#include "tools/content/pipeline/content.h"

namespace content {

inline void CheckStakes(const ConfigRow& row, const std::vector<int64_t>& stakes, Problems& problems) {
    const bool rising = std::ranges::adjacent_find(stakes, std::greater_equal{}) == stakes.end();
    problems.Require(stakes.size() >= 2 && stakes.front() == 1 && rising, row.where,
                     "there are two stakes or more, rising from 1");
}

inline void CheckSlider(const ConfigRow& row, int number, Problems& problems) {
    problems.Require(std::regex_match(row.Value(number), std::regex(R"([1-9]\d+-\d+(-[1-9]\d*(\.\d+)?){2}-\d+)")),
                     row.where, "a slider holds at least 10, and neither it nor its reward shrinks");
}

}  // namespace content
