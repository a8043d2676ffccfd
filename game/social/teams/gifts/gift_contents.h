#pragma once

#include "game/slot/reward.h"
#include "game/social/teams/team_records.h"

namespace game {

/// What a gift pays, with credit in tomans. Another player wrote it: none when its kind, amount or number is unfit.
std::optional<Reward> ContentsOf(const DonateGiftData& gift);

}  // namespace game
