/*
 * Scales a percentage by the player's village and tests whether a moment lies inside an event's
 * window.
 */
#include "game/store/festivals/festival_rules.h"

#include <algorithm>

namespace game {

int ScaleByVillage(int percent, int village, const ConfigSaveData& config) {
    const std::vector<int>& thresholds = config.villageThresholds;
    if (thresholds.empty() || village >= thresholds.back()) return percent;
    // The thresholds must ascend. With thresholds 10 and 20 and divisors 4 and 2, village 10 falls
    // in the second band, so 50 becomes 25 unless minValue is higher; village 20 has already
    // returned the full 50.
    const auto band = std::ranges::find_if(thresholds, [&](int threshold) { return threshold > village; });
    const int divisor = config.divisionValues.at(static_cast<size_t>(band - thresholds.begin()));
    return std::max(divisor == 0 ? 0 : percent / divisor, config.minValue);
}

bool WindowOpen(DateTime now, DateTime start, DateTime end) {
    return start < now && now < end;
}

}  // namespace game
