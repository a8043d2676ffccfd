/*
 * Checks that the lists in the marathon's configuration rows fit together in length and order,
 * since entries of different values belong together by position.
 */
#include <algorithm>

#include "tools/content/pipeline/content.h"

namespace content {

void CheckMarathon(const Content& content, Problems& problems) {
    constexpr size_t kPacks = 5;
    for (const ConfigRow& row : content.ConfigRows("MarathonConfige")) {
        const auto size = [&row](int column) { return row.Numbers(column).size(); };
        const std::vector<int64_t> days = row.Numbers(2);
        problems.Require(days.size() == 2 && 0 < days[0] && days[0] <= days[1], row.where,
                         "the base length is no more than the greatest");
        problems.Require(size(3) == 2, row.where, "there are two prizes");
        problems.Require(size(4) == kPacks && size(5) == kPacks && size(6) == kPacks, row.where,
                         "five packs each have a price, tokens and minutes");
        // With four milestones in value 7, values 8 and 9 need five percents each, the first being
        // for no milestone reached.
        problems.Require(size(8) == size(7) + 1 && size(9) == size(7) + 1, row.where,
                         "both prizes have a percent for no milestone, and for each one");
        problems.Require(size(11) == size(10), row.where, "each checkpoint has its time bonus");
        // Equal neighbours pass this test; only a fall is reported.
        problems.Require(std::ranges::is_sorted(row.Numbers(7)) && std::ranges::is_sorted(row.Numbers(10)), row.where,
                         "milestones and checkpoints rise");
    }
}

}  // namespace content
