#pragma once

#include <chrono>
#include <string_view>

#include "game/slot/reward.h"

namespace game::video {

/// A line of the reward table: the views that fill a step, and what it then pays.
struct Step {
    int rewardCap = 1;
    Reward reward;
};

/// Reads "views-kind-amount". Throws for a short line or an unknown kind.
Step ReadStep(std::string_view line);

/// After its last step the table repeats, without its easy beginning.
int WrapStep(int step);

/// How long the play button stays locked after a view.
std::chrono::minutes LockTime(int viewsEver);

}  // namespace game::video
