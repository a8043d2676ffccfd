#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/core/numbers.h"
#include "game/hooks/progress_hook.h"
#include "game/slot/reward.h"

namespace game {

struct GoldenWayData;
struct MainSaveData;
struct MissionData;

/// A level of the track, with its rewards as they are shown and paid.
struct WayStep {
    /// The rewards grow with the player level. An unknown kind is elixir.
    static WayStep Read(const GoldenWayData& row, const VipRewardFactor& growth, int playerLevel);

    /// The way score that passes it, counted from the level before.
    int checkPoint = 0;
    Reward free;
    Reward golden;
};

using WaySteps = std::span<const WayStep>;

/// Passes every level that the way score reaches. What is left after the last one stays.
void PassLevels(MainSaveData& save, WaySteps steps);
/// The season's whole way score, which passing a level does not change.
int64_t WayScoreTotalProcess(const MainSaveData& save, WaySteps steps);
/// The rewards of the levels passed that have yet to be paid, one for each kind. The golden line needs the pass.
std::vector<Reward> UnpaidRewards(const MainSaveData& save, WaySteps steps);
/// What the pass brings: the golden rewards that wait already, or with `whole` all that are still to come.
std::vector<Reward> GoldenRewards(const MainSaveData& save, WaySteps steps, bool whole);
/// Starts the save's season afresh, unless it belongs to this one or a later one.
void EnterSeason(MainSaveData& save, int leagueNumber);

inline constexpr int MissionCount = 11;

/// What is fixed about a mission slot.
struct MissionSlot {
    MissionType type;
    /// Whether one amount pays every checkpoint that it reaches, or at most one.
    bool looping;
};

inline constexpr MissionSlot MissionSlots[MissionCount] = {
    {MissionType::SpinSlot, true},   {MissionType::Purchase, true}, {MissionType::Deal, false},
    {MissionType::PetAction, false}, {MissionType::Pet, true},      {MissionType::UserLevel, true},
    {MissionType::Duel, false},      {MissionType::Chest, false},   {MissionType::TokenUse, true},
    {MissionType::SideLeague, true}, {MissionType::Marathon, true},
};

/// None for an activity that no mission counts.
std::optional<int> SlotOf(MissionType type);

/// A daily mission: a ladder of checkpoints, each of which pays way score.
struct Mission {
    /// `offerPriceFactor` converts the checkpoints of the purchase mission, and is none in Persian.
    /// A checkpoint without a reward is left out.
    static Mission Read(const MissionData& row, std::optional<int> offerPriceFactor);

    int Size() const { return static_cast<int>(checkPoint.size()); }

    MissionType missionType = MissionType::SpinSlot;
    std::vector<int64_t> checkPoint;
    std::vector<int64_t> rewardCount;
};

/// Counts an amount for the mission of a slot, marks the checkpoints that it reaches, and gives their rewards.
std::vector<int64_t> AdvanceMission(MainSaveData& save, int slot, const Mission& mission, int64_t amount);

}  // namespace game
