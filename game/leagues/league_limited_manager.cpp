#include "game/leagues/league_limited_manager.h"

#include <numeric>

#include "game/core/config/league_config.h"
#include "game/core/texts.h"

namespace game {

std::string LeagueLimitedManager::LimitText() const {
    return fmt::format("{}  {} {}", Text("leagueLimDes1"), capLimitedSideLeague, Text("leagueLimDes2"));
}

void LeagueLimitedManager::CheckLimited() {
    const int64_t total = std::accumulate(Save().topListLeague.begin(), Save().topListLeague.end(), int64_t{0});
    Log("Check Top League Total : {}", total);
    // The second cap is that of the slot leagues, which bar nobody by it.
    const auto caps = Split(TrimEnd(SlotLeagueConfig::Read(Prefs()).limited), "-");
    if (caps.size() < 2) return;
    capLimitedSideLeague = MireUtility::StrToInt(caps[0]);
    limitedStateSide = total > capLimitedSideLeague;
}

}  // namespace game
