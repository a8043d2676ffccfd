#pragma once

#include "game/slot/manager.h"

namespace game {

/// Pays the reward for rating the game. The caller sees to it that this happens once.
class RewardManager : public Manager {
public:
    explicit RewardManager(slotManager& hub) : Manager(hub, "RewardManager") {}

    /// Pays both at once; the elixir is shown a second after the coins, and the pages stay busy while they show.
    void GetReward(int64_t elixirReward, int64_t coinReward);

private:
    engine::Task<> ShowReward(int64_t elixirReward, int64_t coinReward);
};

}  // namespace game
