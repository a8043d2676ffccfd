/*
 * Parses the task event's configured texts into typed tables, and finds a task in a level. Each
 * text is a row of pieces joined by dashes, and parallel texts are matched by position. Too few
 * pieces throw, so a caller gets either a full table or an exception.
 */
#include "game/events/tasks/task_ladder.h"

#include <fmt/core.h>

#include "game/core/enum_names.h"
#include "game/core/mire_utility.h"

namespace game {
namespace {

// No word names Card, which nothing counts.
constexpr auto TaskWords = NamesOf<TaskItemType>("Build", "Vip", "Spin", "Attack", "Raid", "Chest", "SideLeague",
                                                 "Deal", "Buy", "FriendRequest", "Duel", "Team", "Chat", "Gift",
                                                 "PetFood", "PetUp", "Token", "Accelerator", "Marathon");
constexpr auto RewardWords = NamesOf<RewardKind>("Coin", "Elixir", "Food", "Xp", "Token", "Charge");

// The count needed is a minimum: "5-10-20" throws when five are needed, while surplus pieces are
// returned and the readers below ignore them. As the dash separates, no piece can hold a negative
// number.
std::vector<std::string> Pieces(std::string_view text, size_t needed) {
    std::vector<std::string> pieces = Split(Trim(text), "-");
    if (pieces.size() < needed) throw std::invalid_argument(fmt::format("\"{}\" needs {} parts", text, needed));
    return pieces;
}

// An absent or null entry is read as an empty text, which has too few pieces, so it fails with the
// same exception as a short one.
std::vector<std::string> LevelPieces(std::span<const std::optional<std::string>> list, size_t index) {
    return Pieces(index < list.size() ? list[index].value_or("") : "", TasksPerLevel);
}

}  // namespace

TaskItemType CheckType(std::string_view word) {
    return TaskWords.Parse(word);
}

RewardKind CheckRewardType(std::string_view word) {
    return RewardWords.Parse(word);
}

std::string TaskWord(TaskItemType kind) {
    return TaskWords.Name(kind);
}

TaskLists ReadTaskLists(std::span<const std::optional<std::string>> items,
                        std::span<const std::optional<std::string>> rewards) {
    TaskLists lists;
    for (size_t level = 0; level < lists.size(); ++level) {
        // Words stand at even positions and their numbers right after them, so level 3 reads
        // entries 6 and 7 of both lists, and seven levels need 14 entries in each.
        const auto words = LevelPieces(items, 2 * level);
        const auto targets = LevelPieces(items, 2 * level + 1);
        const auto kinds = LevelPieces(rewards, 2 * level);
        const auto amounts = LevelPieces(rewards, 2 * level + 1);
        for (size_t task = 0; task < TasksPerLevel; ++task) {
            lists[level][task] = {CheckType(words[task]),
                                  MireUtility::StrToInt(targets[task]),
                                  {CheckRewardType(kinds[task]), MireUtility::StrToInt(amounts[task])}};
        }
    }
    return lists;
}

std::vector<TaskMainReward> ReadMainRewards(std::string_view kinds, std::string_view amounts, std::string_view caps) {
    // The kinds decide how many rewards there are, and the other two texts must have at least as
    // many pieces. "Coin-Xp" with amounts "100-20" and caps "10-35" gives 100 coins at 10 and 20
    // Xp at 35.
    const auto words = Pieces(kinds, 1);
    const auto values = Pieces(amounts, words.size());
    const auto opening = Pieces(caps, words.size());
    std::vector<TaskMainReward> rewards;
    for (size_t index = 0; index < words.size(); ++index) {
        rewards.push_back({MireUtility::StrToInt(opening[index]),
                           {CheckRewardType(words[index]), MireUtility::StrToInt(values[index])}});
    }
    return rewards;
}

// The position counts from 0, so test the optional itself: a result of 0 is the first task, not a
// miss.
std::optional<int> CheckTask(const TaskLevelList& level, TaskItemType kind) {
    const auto found = std::ranges::find(level, kind, &TaskClass::taskType);
    return found == level.end() ? std::nullopt : std::optional(static_cast<int>(found - level.begin()));
}

}  // namespace game
