/*
 * Checks the weekly event's schedule, its icons on disk and the rewards of its top ten.
 * CheckWindows looks at the timing of a row and at the files it names, and CheckTopRewards
 * compares each rank with the one above it.
 */
#include <fmt/core.h>

#include <regex>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

/// The game takes a smaller file for a broken download.
constexpr uintmax_t smallestIcon = 1000;

void CheckWindows(const Content& content, const ConfigRow& row, Problems& problems) {
    // The game settles the event before the open one, and moves on to the next, by their numbers.
    problems.Require(row.window.find(" for ") == std::string::npos, row.where, "weekly events run back to back");
    problems.Require(row.amount.text == "{number}", row.where, "weekly events are numbered one after another");
    problems.Require(row.occurrences == std::vector{-1, 0, 1}, row.where,
                     "a weekly event needs the one before it and the one after it");

    const std::string icons = row.Value(1);
    const std::regex tag(R"(\w+\.svg)");
    // Icon names are picked out of the value wherever they stand, so the text around them is not
    // checked.
    for (auto found = std::sregex_iterator(icons.begin(), icons.end(), tag); found != std::sregex_iterator(); ++found) {
        std::error_code missing;
        const uintmax_t size = fs::file_size(content.SourceFolder() / "storage" / "Png" / found->str(), missing);
        // On failure file_size returns the largest uintmax_t, which would pass the size test
        // alone, so the error code must be tested as well.
        problems.Require(!missing && size >= smallestIcon, row.where,
                         fmt::format("storage/Png/{} must have at least {} bytes", found->str(), smallestIcon));
    }
}

void CheckTopRewards(const ConfigRow& row, Problems& problems) {
    constexpr int ranks = 10;
    constexpr size_t fields = 5;
    for (int rank = 1; rank <= ranks; ++rank) {
        const std::vector<int64_t> reward = row.Numbers(rank);
        // Stopping here keeps the indexing below in range: when a rank is compared, the one above
        // has already been found to have five numbers.
        if (!problems.Require(reward.size() == fields, row.where, "a rank's reward has five numbers")) return;
        if (rank == 1) continue;
        const std::vector<int64_t> above = row.Numbers(rank - 1);
        // Only fields 0, 1 and 3 are compared; fields 2 and 4 may differ freely between ranks.
        problems.Require(reward[0] <= above[0] && reward[1] <= above[1] && reward[3] <= above[3], row.where,
                         fmt::format("rank {} pays more than the one above it", rank));
    }
}

}  // namespace

void CheckWeeklyEvent(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("eventData")) CheckWindows(content, row, problems);
    for (const ConfigRow& row : content.ConfigRows("eventTopRewards")) CheckTopRewards(row, problems);
}

}  // namespace content
