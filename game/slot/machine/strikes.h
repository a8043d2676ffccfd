#pragma once

#include <vector>

#include "engine/task.h"
#include "game/hooks/score_taker.h"

namespace game {

/// What a strike has won beyond its coins, which are in the save by the time that it is known.
struct StrikeResult {
    /// The weekly event's points for the strike, before the bet.
    int weeklyPoints = 0;
    /// The league and duel scores that have been passed on, in the order of the takers: the turn shows them flying in.
    std::vector<hooks::FlyIn> scores;
};

/// The attack and the raid, to which a turn hands itself over. Each picks a target, pans to the other village, and
/// ends once the player has taken the reward there. What the strike wins is paid, counted and sent as soon as it is
/// decided, before anything shows it, so that a game that ends meanwhile loses none of it.
class Strikes {
public:
    virtual ~Strikes() = default;
    virtual engine::Task<StrikeResult> AttackProcess(int bet) = 0;
    virtual engine::Task<StrikeResult> RaidProcess(int bet) = 0;
};

/// The shields of the player's village.
class Shields {
public:
    virtual ~Shields() = default;
    virtual void AddShield(int count) = 0;
};

}  // namespace game
