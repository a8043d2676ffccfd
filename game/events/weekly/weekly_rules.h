#pragma once

#include <span>

#include "game/core/rows/content_rows.h"
#include "game/events/ladder.h"
#include "game/slot/reward.h"

// The weekly event's arithmetic, free of scenes and screens.
namespace game {

/// The checkpoints of every weekly event. Past the last one the ladder is finished, and points only count for the
/// board.
struct EventLadder {
    std::vector<EventCheckpointData> eventRewardBucket;
    /// Divides every target.
    int newerUserState = 1;

    int Size() const { return static_cast<int>(eventRewardBucket.size()); }
    bool Finished(int checkPointNumber) const { return checkPointNumber >= Size(); }
    /// These two throw for a checkpoint that is not on the ladder.
    const EventCheckpointData& At(int number) const { return eventRewardBucket.at(static_cast<size_t>(number)); }
    int64_t Target(int checkPointNumber) const;
    LadderPosition Advance(LadderPosition from, int64_t points) const;
    /// The score on the board, where a passed checkpoint counts in full even for a newcomer.
    int64_t ScoreProcess(LadderPosition position) const;
};

/// 10 for a player in the early villages who has never taken a top place, else 1.
int NewcomerDivisor(int village, std::span<const int> topListEvent);

/// What a checkpoint pays, as it is shown and as it is paid.
struct CheckpointPrize {
    Reward reward;
    /// The part of the amount that the festival adds.
    int64_t festivalBonus = 0;
};

CheckpointPrize PrizeOf(const EventCheckpointData& row, int village, int level, int festivalPercent);

/// The rewards of one run through the ladder, summed by kind. However many tokens it holds, it pays one.
std::vector<Reward> Collection(std::span<const Reward> rewardList);

/// How many of the event's level thresholds a player had passed when they entered it.
int IndexCap(std::string_view eventCondition, int vipStart);
/// There are two boards; whoever is beyond a second threshold stays on the upper one.
std::string EventBoardId(int eventNumber, int indexCap);

}  // namespace game
