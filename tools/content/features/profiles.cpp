/*
 * Checks the medal and duel tables and the list of bad words, and copies that list from the
 * package into the text bundle. Medal texts are split into lines, whose thresholds go through
 * Rises while the wording is only searched for a dash.
 */
#include <algorithm>
#include <sstream>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

constexpr size_t kMedals = 12;
constexpr char kBadWords[] = "files/bad_words.txt";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Reads "10-20-30" as numbers parted by spaces. Since last starts at 0, the first must be at least
// 1, and an equal neighbour fails too. Reading must stop at the end of the text, so "10-x" is
// refused, and an empty line fails because last is still 0.
bool Rises(std::string ladder) {
    std::ranges::replace(ladder, '-', ' ');
    std::istringstream steps(ladder);
    int last = 0;
    for (int step = 0; steps >> step; last = step) {
        if (step <= last) return false;
    }
    return steps.eof() && last > 0;
}

void CheckMedals(const ConfigRow& row, Problems& problems) {
    for (const int column : {1, 2, 3, 4}) {
        // A line break after the twelfth line adds no thirteenth, as getline yields nothing after
        // it.
        const std::vector<std::string> lines = Lines(row.Value(column));
        problems.Require(lines.size() == kMedals, row.where, "each of the twelve medals has a line");
        for (const std::string& line : lines) {
            if (column == 1) {
                problems.Require(Rises(line), row.where, "a medal's thresholds rise");
            } else {
                problems.Require(line.find('-') != std::string::npos, row.where, "a medal is worded title-description");
            }
        }
    }
}

}  // namespace

/// The bundle's list replaces the shipped one, so it starts out the same.
void GenerateBadWords(Content& content) {
    // Without the package file no table is added; CheckProfiles reports the absence.
    if (const std::string* words = content.PackageFile(kBadWords))
        content.TextAssets().AddTable("badWordAsset", *words);
}

void CheckProfiles(const Content& content, Problems& problems) {
    const std::string* words = content.PackageFile(kBadWords);
    problems.Require(words && words->find_first_of(" \r") == std::string::npos, kBadWords,
                     "the list has one word a line: an entry with a space or a carriage return never matches");
    for (const ConfigRow& row : content.ConfigRows("medalConfigList")) CheckMedals(row, problems);
}

void CheckDuels(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("ConfigDuelNew")) {
        const std::vector<int64_t> minutes = row.Numbers(8);
        problems.Require(minutes.size() == 1 && minutes.front() > 0, row.where, "a duel lasts some minutes");
        // Two dashes part three fields; what the fields hold is not tested.
        problems.Require(std::ranges::count(row.Value(9), '-') == 2, row.where,
                         "a win has its fewest tries, its tokens and its chest");
    }
}

}  // namespace content
