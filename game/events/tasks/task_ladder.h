#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/hooks/progress_hook.h"
#include "game/slot/reward.h"

// The task event's table, as the configuration gives it.
namespace game {

inline constexpr int TaskLevels = 7;
inline constexpr int TasksPerLevel = 5;
inline constexpr int TaskSliderMax = TaskLevels * TasksPerLevel;

struct TaskClass {
    TaskItemType taskType = TaskItemType::Build;
    /// The actions that finish it.
    int taskValue = 0;
    Reward taskReward;
};

using TaskLevelList = std::array<TaskClass, TasksPerLevel>;
using TaskLists = std::array<TaskLevelList, TaskLevels>;

/// Paid by the claim that brings the main slider to `cap`.
struct TaskMainReward {
    int cap = 0;
    Reward reward;
};

/// An unknown word is Build, or coins.
TaskItemType CheckType(std::string_view word);
RewardKind CheckRewardType(std::string_view word);
std::string TaskWord(TaskItemType kind);

/// Each list has two texts for a level: five words, and then five numbers. Throws when one is missing or short.
TaskLists ReadTaskLists(std::span<const std::optional<std::string>> items,
                        std::span<const std::optional<std::string>> rewards);
/// Throws when an amount or a cap is missing.
std::vector<TaskMainReward> ReadMainRewards(std::string_view kinds, std::string_view amounts, std::string_view caps);

/// The position of the level's first task of that kind, which is the only one that counts.
std::optional<int> CheckTask(const TaskLevelList& level, TaskItemType kind);

}  // namespace game
