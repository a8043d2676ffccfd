/*
 * Checks that a team's seats fit the thresholds of its levels.
 */
#include <algorithm>

#include "tools/content/pipeline/content.h"
#include "tools/content/pipeline/problems.h"

namespace content {

void CheckTeams(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("teamConfig")) {
        const std::vector<int64_t> seats = row.Numbers(12);
        const std::vector<int64_t> thresholds = row.Numbers(13);
        // Three thresholds open levels 1 to 3, so four seat counts are needed. The sum also proves
        // seats is not empty before front() reads it.
        problems.Require(seats.size() == thresholds.size() + 1 && seats.front() > 0, row.where,
                         "level 0 and each level that a threshold opens have their seats");
        problems.Require(std::ranges::is_sorted(seats) && std::ranges::is_sorted(thresholds), row.where,
                         "seats and thresholds rise with the level");
    }
}

}  // namespace content
