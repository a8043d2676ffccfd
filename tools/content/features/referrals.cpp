/*
 * Checks that invitation rewards match their numbers of uses, row by row.
 */
#include <algorithm>

#include "tools/content/pipeline/content.h"

namespace content {

void CheckReferrals(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("inviteConfig")) {
        const std::vector<int64_t> uses = row.Numbers(1);
        // Finds the first number that is not below the next, so a repeat fails as well: 1-3-3 is
        // refused at the first 3.
        const bool rising = std::ranges::adjacent_find(uses, std::greater_equal()) == uses.end();
        problems.Require(rising && !uses.empty() && uses.front() > 0, row.where, "the numbers of uses rise from 1");
        problems.Require(row.Numbers(2).size() == uses.size(), row.where, "each number of uses has a reward");
        problems.Require(row.Numbers(3).size() == 1, row.where, "entering a code has one reward");
    }
}

}  // namespace content
