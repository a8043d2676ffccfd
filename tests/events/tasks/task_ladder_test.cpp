/*
 * Checks how the task tables, texts joined by dashes, are read into levels, and which faults are
 * forgiven or refused.
 */
#include "game/events/tasks/task_ladder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each level takes two entries in a row, its words and then its numbers.
std::vector<std::optional<std::string>> SevenTimes(const char* words, const char* numbers) {
    std::vector<std::optional<std::string>> list;
    for (int level = 0; level < TaskLevels; ++level) list.insert(list.end(), {words, numbers});
    return list;
}

TEST(TaskLadder, ReadsOddWordsAndRefusesShortTables) {
    // Unknown words and numbers fall back: Card reads as Build, x as 0 and Ruby as Coin. The space
    // after Token is ignored. Spin appears twice, and CheckTask gives the first place, 1.
    auto items = SevenTimes("Marathon-Spin-Card-Spin-Token ", "1-50-x-100-5");
    const auto rewards = SevenTimes("Charge-Elixir-Ruby-Xp-Token", "1-2-3-4-5");
    const TaskLevelList last = ReadTaskLists(items, rewards).back();
    EXPECT_EQ(last[0].taskType, TaskItemType::Marathon);
    EXPECT_EQ(last[0].taskReward, (Reward{RewardKind::Charge, 1}));
    EXPECT_EQ(last[2].taskType, TaskItemType::Build);
    EXPECT_EQ(last[2].taskValue, 0);
    EXPECT_EQ(last[2].taskReward, (Reward{RewardKind::Coin, 3}));
    EXPECT_EQ(CheckTask(last, TaskItemType::Spin), 1);
    EXPECT_EQ(CheckTask(last, TaskItemType::Token), 4);
    EXPECT_EQ(CheckTask(last, TaskItemType::Duel), std::nullopt);

    // Five words now meet four numbers in the last level alone, which is enough to refuse the
    // whole table.
    items.back() = "1-2-3-4";
    EXPECT_THROW(ReadTaskLists(items, rewards), std::invalid_argument);
    EXPECT_THROW(ReadTaskLists({}, rewards), std::invalid_argument);
    EXPECT_THROW(ReadMainRewards("Coin-Xp", "1-2", "10"), std::invalid_argument);
}

}  // namespace
}  // namespace game
