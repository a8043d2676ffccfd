/*
 * Checks the task tables: which words may stand for tasks and rewards, and that each has an
 * amount. CheckPair reads a column of words together with the column of amounts after it, and
 * CheckTasks calls it for the main rewards and then for the tasks and rewards of each level.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "tools/content/pipeline/content.h"

namespace content {
namespace {

using Words = std::set<std::string>;

constexpr int kLevels = 7;
constexpr size_t kTasks = 5;
constexpr size_t kMainRewards = 3;

// Level 0 has five different tasks from these six kinds, so it leaves out exactly one.
const Words kFirstVillageKinds{"Build", "Spin", "Attack", "Raid", "Chest", "Buy"};
const Words kFedKinds{"Build", "Spin", "Attack", "Raid",    "Chest", "Buy",   "Vip",         "SideLeague", "Deal",
                      "Duel",  "Team", "Gift",   "PetFood", "PetUp", "Token", "Accelerator", "Marathon"};
// Only a main reward's credit is converted for other markets.
const Words kTaskRewards{"Coin", "Elixir", "Food", "Xp", "Token"};
// Charge is allowed here but not among the rewards of single tasks.
const Words kMainRewardKinds{"Coin", "Elixir", "Food", "Xp", "Token", "Charge"};

/// Checks the words of a column and the amounts in the next one, and gives how many of the words differ.
size_t CheckPair(const ConfigRow& row, int column, size_t count, const Words& allowed, Problems& problems) {
    std::vector<std::string> words;
    std::istringstream text(row.Value(column));
    for (std::string word; std::getline(text, word, '-');) {
        problems.Require(allowed.contains(word), row.where, "\"" + word + "\" cannot stand here");
        words.push_back(word);
    }
    const std::vector<int64_t> amounts = row.Numbers(column + 1);
    // The counts are tested first because min must not be given an empty range, and count is never
    // 0 in the calls below.
    problems.Require(words.size() == count && amounts.size() == count && std::ranges::min(amounts) > 0, row.where,
                     "there are five tasks in a level and three main rewards, each with an amount");
    return Words(words.begin(), words.end()).size();
}

}  // namespace

void CheckTasks(const Content& content, Problems& problems) {
    for (const ConfigRow& row : content.ConfigRows("taskConfig")) {
        CheckPair(row, 1, kMainRewards, kMainRewardKinds, problems);
        const std::vector<int64_t> caps = row.Numbers(3);
        // The highest cap may be 7 * 5 = 35, the number of tasks in all levels.
        problems.Require(caps.size() == kMainRewards && 0 < caps[0] && caps[0] < caps[1] && caps[1] < caps[2] &&
                             caps[2] <= kLevels * static_cast<int>(kTasks),
                         row.where, "the main rewards open at three rising counts up to 35");
    }
    for (int level = 0; level < kLevels; ++level) {
        for (const ConfigRow& row : content.ConfigRows("taskConfigItemNew")) {
            const size_t kinds =
                CheckPair(row, 2 * level + 1, kTasks, level == 0 ? kFirstVillageKinds : kFedKinds, problems);
            problems.Require(kinds == kTasks, row.where, "a second task of a kind in one level would never move");
        }
        for (const ConfigRow& row : content.ConfigRows("taskConfigRewardNew")) {
            CheckPair(row, 2 * level + 1, kTasks, kTaskRewards, problems);
        }
    }
}

}  // namespace content
