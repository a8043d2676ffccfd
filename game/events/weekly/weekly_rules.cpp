/*
 * Turns the event's rows and the player's standing into targets, positions, prizes and the name of
 * a board. Nothing here keeps state beyond the ladder, so village, level and festival percentage
 * come in with each call. Climbing is measured against Target, which the newcomer divisor lowers,
 * while ScoreProcess sums the undivided checkpoints.
 */
#include "game/events/weekly/weekly_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/texts.h"

namespace game {
namespace {

constexpr int percentPerLevel = 10;

int VillageBand(int village) {
    // The first match wins, so the rows must stay in ascending order. Each bound is inclusive:
    // village 10 gives 1, village 11 gives 2, village 101 falls through to 10.
    constexpr std::pair<int, int> bands[] = {{10, 1}, {25, 2}, {50, 4}, {75, 6}, {100, 8}};
    constexpr int topBand = 10;
    for (const auto& [lastVillage, factor] : bands) {
        if (village <= lastVillage) return factor;
    }
    return topBand;
}

CheckpointPrize Grown(RewardKind kind, int64_t base, int level, int festivalPercent) {
    const int64_t vipBonus =
        level > 0 ? MireUtility::PercentProcess(base, SaturatingMultiply(level, percentPerLevel)) : 0;
    const int64_t amount = SaturatingAdd(base, vipBonus);
    // The festival's percentage applies to the amount that already holds the level bonus. Base
    // 1000 at level 3 becomes 1300, and a festival of 50 adds 650, for 1950.
    const int64_t festivalBonus = festivalPercent != 0 ? MireUtility::PercentProcess(amount, festivalPercent) : 0;
    return {{kind, SaturatingAdd(amount, festivalBonus)}, festivalBonus};
}

}  // namespace

int64_t EventLadder::Target(int checkPointNumber) const {
    // Division can reach 0, as with a checkpoint of 5 and a divisor of 10; the floor of 1 keeps
    // each step costing a point.
    return std::max<int64_t>(At(checkPointNumber).Checkpoint / newerUserState, 1);
}

LadderPosition EventLadder::Advance(LadderPosition from, int64_t points) const {
    return Climb(from, points, Size(), [this](int number) { return Target(number); });
}

int64_t EventLadder::ScoreProcess(LadderPosition position) const {
    int64_t score = position.actionPoint;
    // The bound keeps At from throwing when the position lies past the last checkpoint.
    for (int number = 0; number < std::min(position.checkPointNumber, Size()); ++number) {
        Increase(score, At(number).Checkpoint);
    }
    return score;
}

int NewcomerDivisor(int village, std::span<const int> topListEvent) {
    constexpr int firstVeteranVillage = 20;
    constexpr int newcomerDivisor = 10;
    const bool placed = std::ranges::any_of(topListEvent, [](int times) { return times > 0; });
    return village < firstVeteranVillage && !placed ? newcomerDivisor : 1;
}

CheckpointPrize PrizeOf(const EventCheckpointData& row, int village, int level, int festivalPercent) {
    const auto grown = [&](RewardKind kind, int band = 1) {
        return Grown(kind, SaturatingMultiply(row.RewardAmount, band), level, festivalPercent);
    };
    switch (const EventRewardType type = row.RewardTypeEnum()) {
        case EventRewardType::Elixir: return grown(RewardKind::Elixir);
        case EventRewardType::Coin: return grown(RewardKind::Coin, VillageBand(village));
        case EventRewardType::Xp: return grown(RewardKind::Xp);
        case EventRewardType::Token: return {{RewardKind::Token, 1}};
        default:
            // The chest's variant is its distance from Wooden, so both enums must list the chests
            // in the same order.
            return {Reward::Chest(
                static_cast<ChestType>(static_cast<int>(type) - static_cast<int>(EventRewardType::Wooden)))};
    }
}

std::vector<Reward> Collection(std::span<const Reward> rewardList) {
    std::vector<Reward> totals;
    for (const Reward& reward : rewardList) {
        // Chests of different variants keep separate totals, in order of first appearance.
        const auto same = std::ranges::find_if(
            totals, [&](const Reward& total) { return total.kind == reward.kind && total.variant == reward.variant; });
        if (same == totals.end()) {
            totals.push_back(reward);
        } else if (reward.kind != RewardKind::Token) {
            Increase(same->amount, reward.amount);
        }
    }
    return totals;
}

int IndexCap(std::string_view eventCondition, int vipStart) {
    int indexCap = 0;
    int position = 0;
    for (const std::string& threshold : Split(eventCondition, "-")) {
        if (threshold.size() < 2) continue;
        ++position;
        // The comparison is strict, and the last lower threshold wins, so the list must ascend for
        // this to be a count. With "10-50-100", a start of 60 gives 2 and a start of 50 gives 1.
        if (MireUtility::StrToInt(threshold) < vipStart) indexCap = position;
    }
    return indexCap;
}

std::string EventBoardId(int eventNumber, int indexCap) {
    return fmt::format("topEventL{}-{}", indexCap == 0 ? 1 : 2, eventNumber);
}

}  // namespace game
