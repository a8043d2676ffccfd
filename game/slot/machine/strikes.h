#pragma once

#include "engine/task.h"

namespace game {

/// The attack and the raid, to which a turn hands itself over. Each picks a target, pans to the other village, and
/// ends once the player has taken the reward there. It gives the weekly event's points for the strike, before the bet.
class Strikes {
public:
    virtual ~Strikes() = default;
    virtual engine::Task<int> AttackProcess(int bet) = 0;
    virtual engine::Task<int> RaidProcess(int bet) = 0;
};

/// The shields of the player's village.
class Shields {
public:
    virtual ~Shields() = default;
    virtual void AddShield(int count) = 0;
};

}  // namespace game
