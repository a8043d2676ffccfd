#pragma once

#include <fmt/core.h>

#include "engine/prefs.h"
#include "game/core/numbers.h"

namespace game {

/// The configured growth of a kind of reward: "Video" reads "pVideoFactorVip" and "pVideoFactorValue".
inline VipRewardFactor StoredRewardFactor(const engine::Prefs& prefs, std::string_view kind,
                                          VipRewardFactor fallback = {}) {
    return {prefs.GetInt(fmt::format("p{}FactorVip", kind), fallback.step),
            prefs.GetFloat(fmt::format("p{}FactorValue", kind), fallback.factor)};
}

}  // namespace game
