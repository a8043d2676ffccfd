#pragma once

#include "game/core/numbers.h"
#include "game/slot/reward.h"

namespace game::balloons {

/// As the festival's configuration numbers them.
enum class Type { Plain, Coins, Food, Xp, Elixir };

/// A balloon's draw stays below this. `luck` is a number from 0 to 299.
int DrawCap(int luck, int bet);

/// What a balloon of this draw pays to a player of this level.
Reward GiftOf(Type type, int draw, int level, VipRewardFactor growth);

RewardKind KindOf(Type type);

}  // namespace game::balloons
