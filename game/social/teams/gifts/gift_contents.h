#pragma once

#include "game/hooks/purchase_gifts.h"
#include "game/slot/reward.h"
#include "game/social/teams/team_records.h"

namespace game {

/// None for what the store does not sell by amount.
std::optional<Reward> PackOf(GiftType type, int64_t amount);

/// What a gift pays, with credit in tomans. Another player wrote it: none when its kind, amount or number is unfit.
std::optional<Reward> ContentsOf(const DonateGiftData& gift);

}  // namespace game
