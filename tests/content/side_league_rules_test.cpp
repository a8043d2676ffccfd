/*
 * Runs the three league checks on one config row at a time and compares the problems they report.
 * Row wraps one of three sound JSON rows, with at most one value replaced, and Problems loads the
 * result as a project's league file. The first test shows that the unaltered rows raise nothing,
 * so a problem in the second comes from the value that its case replaced.
 */
#include <gmock/gmock.h>

#include "tests/content/project.h"

namespace content {

// These stay outside the unnamed namespace, since a declaration inside it would name a new
// function with internal linkage that nothing defines.
void CheckDiceLeagues(const Content&, Problems&);
void CheckPickLeagues(const Content&, Problems&);
void CheckSideLeagues(const Content&, Problems&);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::vector<Feature> kSideLeagues{{"dice leagues", nullptr, CheckDiceLeagues},
                                        {"pick leagues", nullptr, CheckPickLeagues},
                                        {"side leagues", nullptr, CheckSideLeagues}};

const std::string kCastle = R"("config_name": "castleConfig", "1": [1, 3, 6], "2": 40, "3": [8, 25, 25, 8, "m"],
    "4": [6, 15, 28], "5": [1, 2, 3], "6": [10, 4, 10], "8": [1, 1, 1, 1.2], "9": 2)";
const std::string kSky = R"("config_name": "SkyData", "1": [10, 5, 10, 8], "2": [40, 1, 2, 5],
    "3": [100, 15, 45, 0, 2], "4": [1, 1, 1], "5": [10, 5, 2, 1.5, 30])";
const std::string kLegendary = R"("config_name": "legendaryLeague", "1": [25, 20, 1, 3], "2": [1, 2, 3],
    "3": [1, 0, 1], "4": [10, 8], "5": [20, 5, 1.5, 2, 10])";

/// The row with its value `key` replaced; an empty value keeps it as it is.
std::string Row(std::string row, const std::string& key = {}, const std::string& value = {}) {
    if (!key.empty()) {
        const size_t at = row.find("\"" + key + "\": ");
        // Skips the two quotes, the colon and the space: for key 5 the value starts 1 + 4 = 5
        // characters after the match. An array is replaced up to its first closing bracket, so it
        // must not nest.
        const size_t from = at + key.size() + 4;
        const size_t to = row[from] == '[' ? row.find(']', from) + 1 : row.find_first_of(",}", from);
        row.replace(from, to - from, value);
    }
    return "[{" + row + "}]";
}

std::vector<std::string> Problems(const std::string& rows) {
    Project project({{"content/config/league.json", rows}});
    project.Load(kSideLeagues);
    return project.problems.Lines();
}

TEST(SideLeagueRules, TheShippedFormsPass) {
    for (const std::string& row : {kCastle, kSky, kLegendary}) EXPECT_THAT(Problems(Row(row)), IsEmpty()) << row;
}

TEST(SideLeagueRules, EachMistakeIsRefused) {
    const struct {
        const std::string& row;
        std::string key, value, problem;
    } cases[] = {
        {kCastle, "5", "[2, 3, 5]", "rising from 1"},
        {kCastle, "5", "[1]", "two stakes or more"},
        {kCastle, "5", "[1, 3, 3]", "rising from 1"},
        {kCastle, "1", "[0, 3, 6]", "leave tile 0 as the start"},
        {kCastle, "1", "[1, 3, 18]", "lie on the ring"},
        {kCastle, "4", "[6]", "rising totals"},
        {kSky, "2", "[40, 2, 3]", "rising from 1"},
        {kSky, "5", "[9, 5, 2, 1.5, 30]", "holds at least 10"},
        {kLegendary, "5", "[20, 5, 0.9, 2, 10]", "neither it nor its reward shrinks"},
        {kLegendary, "1", "[25, 20, 4, 3]", "hearts never run out"},
    };
    for (const auto& [row, key, value, problem] : cases) {
        // ElementsAre with a single matcher demands exactly one problem, so a case must not break
        // a second rule as well.
        EXPECT_THAT(Problems(Row(row, key, value)), ElementsAre(HasSubstr(problem))) << key << ": " << value;
    }
}

}  // namespace
}  // namespace content
