#pragma once

#include "engine/prefs.h"
#include "game/core/config/game_config.h"
#include "game/core/numbers.h"

namespace game {

/// The configured growth of a kind of reward, as `reward_factors::Video`; `fallback` holds where the server gave none.
inline VipRewardFactor StoredRewardFactor(const engine::Prefs& prefs, RewardFactorFields kind,
                                          VipRewardFactor fallback = {}) {
    const RewardFactorConfig config = RewardFactorConfig::Read(prefs);
    return {(config.*kind.step).value_or(fallback.step), (config.*kind.factor).value_or(fallback.factor)};
}

}  // namespace game
