/*
 * Holds the season's arithmetic on the save and on rows already fetched. Way score is kept as a
 * level and a remainder: PassLevels turns remainder into levels, and WayScoreTotalProcess adds it
 * all up again. Separate counters tell how far the free and the golden line are paid, and the
 * levels between them and WayLevel are owed. Missions differ: their score is never reduced, and
 * their checkpoints are compared with the day's whole amount.
 */
#include "game/events/way/way_rules.h"

#include "game/core/enum_names.h"
#include "game/core/rows/content_rows.h"
#include "game/core/save/main_save_data.h"
#include "game/events/ladder.h"

namespace game {
namespace {

// A name's position here picks the kind at the same position in RewardTypes, so both lists must
// change together. "VaskCard", the fifth, becomes Token.
constexpr auto RewardTypeNames = NamesOf<int>("Elixir", "Coin", "Food", "Xp", "VaskCard");
constexpr std::array RewardTypes{RewardKind::Elixir, RewardKind::Coin, RewardKind::Food, RewardKind::Xp,
                                 RewardKind::Token};

constexpr auto MissionTypeNames =
    NamesOf<MissionType>("SpinSlot", "Purchase", "PurchaseGift", "Deal", "PetAction", "Pet", "Build", "UserLevel",
                         "Duel", "Chest", "Video", "TokenUse", "SideLeague", "Marathon");

constexpr float RoundingBias = 0.52F;

/// The levels after the first `from`, up to level `to`. A save may be ahead of a track that has been shortened.
WaySteps Between(WaySteps steps, int from, int to) {
    // From 3 to 5 gives the indexes 3 and 4, which are the levels 4 and 5. The upper bound is
    // clamped first because it limits the lower one; a start past the end gives an empty span.
    const int last = std::clamp(to, 0, Narrow<int>(steps.size()));
    const int first = std::clamp(from, 0, last);
    return steps.subspan(first, last - first);
}

void AddUp(std::vector<Reward>& totals, WaySteps steps, Reward WayStep::*line) {
    for (const WayStep& step : steps) {
        const Reward& reward = step.*line;
        // One entry per kind, in order of first appearance: Coin 100, Food 5, Coin 50 become Coin
        // 150, Food 5. A zero amount opens no entry.
        const auto total = std::ranges::find(totals, reward.kind, &Reward::kind);
        if (total != totals.end()) {
            Increase(total->amount, reward.amount);
        } else if (reward.amount > 0) {
            totals.push_back(reward);
        }
    }
}

std::vector<int64_t> Integers(std::string_view list) {
    std::vector<int64_t> numbers;
    for (const std::string& piece : Split(list, "-")) {
        if (const auto number = TryParse<int64_t>(piece)) numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

WayStep WayStep::Read(const GoldenWayData& row, const VipRewardFactor& growth, int playerLevel) {
    const auto SetReward = [&](const std::string& type, int64_t count) {
        return Reward{RewardTypes.at(RewardTypeNames.Parse(type)), growth.GrowAndRound(count, playerLevel)};
    };
    return {row.CheckPoint, SetReward(row.FreeRewardType, row.FreeRewardCount),
            SetReward(row.GoldenRewardType, row.GoldenRewardCount)};
}

void PassLevels(MainSaveData& save, WaySteps steps) {
    const auto targetOf = [steps](int level) { return steps[level].checkPoint; };
    const LadderPosition to = Climb({save.WayLevel, save.WayScore}, 0, Narrow<int>(steps.size()), targetOf);
    save.WayLevel = to.checkPointNumber;
    save.WayScore = Saturate<int>(to.actionPoint);
}

int64_t WayScoreTotalProcess(const MainSaveData& save, WaySteps steps) {
    // With checkpoints of 100 and 200, a score of 250 is kept as level 1 with 150 left; 150 plus
    // the first checkpoint is 250 again.
    int64_t total = save.WayScore;
    for (const WayStep& step : Between(steps, 0, save.WayLevel)) total += step.checkPoint;
    return total;
}

std::vector<Reward> UnpaidRewards(const MainSaveData& save, WaySteps steps) {
    std::vector<Reward> totals;
    // The golden line has its own paid counter, so a pass bought at level 5 still owes golden
    // rewards for levels whose free ones were claimed long before.
    if (save.GoldenPurchase == 1) totals = GoldenRewards(save, steps, false);
    AddUp(totals, Between(steps, save.WayLevelGift, save.WayLevel), &WayStep::free);
    return totals;
}

std::vector<Reward> GoldenRewards(const MainSaveData& save, WaySteps steps, bool whole) {
    std::vector<Reward> totals;
    const int last = whole ? Narrow<int>(steps.size()) : save.WayLevel;
    AddUp(totals, Between(steps, save.WayLevelGiftGold, last), &WayStep::golden);
    return totals;
}

void EnterSeason(MainSaveData& save, int leagueNumber) {
    if (save.WayNumber >= leagueNumber) return;
    save.WayNumber = leagueNumber;
    save.GoldenPurchase = 0;
    save.WayLevel = save.WayLevelGift = save.WayLevelGiftGold = 0;
    save.WayScore = 0;
    // No day of the year, so the missions start a new one.
    save.MissionsDay = 0;
}

std::optional<int> SlotOf(MissionType type) {
    const auto slot = std::ranges::find(MissionSlots, type, &MissionSlot::type);
    if (slot == std::end(MissionSlots)) return std::nullopt;
    return static_cast<int>(slot - MissionSlots);
}

Mission Mission::Read(const MissionData& row, std::optional<int> offerPriceFactor) {
    Mission mission{MissionTypeNames.Parse(row.MissionType), Integers(row.CheckpointList), Integers(row.RewardList)};
    // The lists are paired by index, so the longer one is cut: five checkpoints with four rewards
    // leave four. Size() can then bound the access to both.
    const size_t size = std::min(mission.checkPoint.size(), mission.rewardCount.size());
    mission.checkPoint.resize(size);
    mission.rewardCount.resize(size);
    if (mission.missionType == MissionType::Purchase && offerPriceFactor) {
        for (int64_t& price : mission.checkPoint) {
            // The bias lifts even an exact quotient: with a factor of 30, both 90 (3.52) and 100
            // (3.85) become 4, and a price of 0 becomes 1.
            price = RoundHalfEven(static_cast<float>(price) / static_cast<float>(*offerPriceFactor) + RoundingBias);
        }
    }
    return mission;
}

std::vector<int64_t> AdvanceMission(MainSaveData& save, int slot, const Mission& mission, int64_t amount) {
    int64_t& missionScore = save.missionScoreList.at(slot);
    int& missionGift = save.missionGiftList.at(slot);
    if (amount <= 0 || missionGift >= mission.Size()) return {};

    Increase(missionScore, amount);
    std::vector<int64_t> paid;
    // With checkpoints 10, 20 and 50, an amount of 25 pays the first two in a looping slot.
    // Elsewhere it pays the first alone, but the score stays 25, so the next amount, even 1, pays
    // the second.
    while (missionGift < mission.Size() && missionScore >= mission.checkPoint.at(missionGift)) {
        paid.push_back(mission.rewardCount.at(missionGift++));
        if (!MissionSlots[slot].looping) break;
    }
    return paid;
}

}  // namespace game
