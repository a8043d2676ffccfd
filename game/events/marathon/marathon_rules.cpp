/*
 * Turns the marathon's configuration and counts into an end time, a polling delay and bonuses. For
 * a player's own packs the count becomes a level, the level a percent, and the percent lengthens
 * the next pack's minutes.
 */
#include "game/events/marathon/marathon_rules.h"

#include "game/core/numbers.h"
#include "game/startup/config_save_data.h"

namespace game {

using namespace std::chrono_literals;

DateTime MarathonEnd(const ConfigSaveData& config, int timeAddedTotal) {
    const DateTime timeEndBase = config.marathonStartTime.AddDays(config.marathonDayLength);
    const DateTime timeEndMax = config.marathonStartTime.AddDays(config.marathonDayMax);
    return std::min(timeEndBase.AddMinutes(timeAddedTotal), timeEndMax);
}

std::chrono::seconds MarathonPollWait(TimeSpan left) {
    if (left < 1h) return 30s;
    if (left < 6h) return 60s;
    return left < 24h ? 90s : 120s;
}

// Takes the position of the first milestone above the count, so the list must ascend: with {5, 10,
// 20}, 10 gives 2 and 25 gives 3.
int GetLevelIndex(std::span<const int> milestones, int64_t count) {
    const auto next = std::ranges::find_if(milestones, [count](int milestone) { return milestone > count; });
    return static_cast<int>(next - milestones.begin());
}

int PercentAt(std::span<const int> percents, int level) {
    if (level < 0 || percents.empty()) return 0;
    return percents[std::min(static_cast<size_t>(level), percents.size() - 1)];
}

int TokenBoosterValue(const ConfigSaveData& config, int64_t purchaseCountMe) {
    const int userLevelIndex = GetLevelIndex(config.marathonBuysCheckPointList, purchaseCountMe);
    // Level 0 means that no checkpoint is reached, hence the shift: it asks for -1, which earns 0
    // percent.
    return PercentAt(config.marathonBuyRewardTimeList, userLevelIndex - 1);
}

int BoostedMinutes(int minutes, int percent) {
    return Narrow<int>(Scale(minutes, 1 + static_cast<float>(percent) / 100));
}

int64_t PrizeBonus(int percent, int64_t totalRevenues) {
    return Scale(totalRevenues, static_cast<float>(percent) / 100);
}

}  // namespace game
