/*
 * Checks how many numbers the slot leagues' points, bet and podium caps hold.
 */
#include "tools/content/pipeline/content.h"

namespace content {

void CheckSlotLeagues(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("LeagueActionConfig")) {
        problems.Require(row.Numbers(1).size() == 3, row.where, "the main league has three kinds of points");
        problems.Require(row.Numbers(2).size() == 4, row.where, "the mini league has four kinds of points");
        // The count is tested before front(), which must not be called on an empty value.
        problems.Require(row.Numbers(3).size() == 1 && row.Numbers(3).front() >= 1, row.where,
                         "the mini league's highest bet is 1 or more");
        problems.Require(row.Numbers(5).size() == 2, row.where, "there are two caps on podium places");
    }
}

}  // namespace content
