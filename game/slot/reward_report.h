#pragma once

#include "game/core/analytics.h"
#include "game/slot/reward.h"

namespace game {

/// Tells the analytics where a gain of coins or elixir came from. They do not follow the other kinds.
inline void ReportGain(const Analytics& analytics, const Reward& gain, std::string_view itemType,
                       std::string_view itemId) {
    if (gain.kind != RewardKind::Coin && gain.kind != RewardKind::Elixir) return;
    analytics.ResourceEvent(ResourceFlow::Source, gain.kind == RewardKind::Coin ? "Coin" : "Elixir", gain.amount,
                            itemType, itemId);
}

}  // namespace game
