#pragma once

#include "game/slot/manager.h"

namespace game {

/// The attackers of the player's own village: those who came during an absence, and those who come during play.
class SimulatedAttacks : public Manager {
public:
    explicit SimulatedAttacks(slotManager& hub);

private:
    engine::Task<> AttackProcess();
    engine::Task<> WaitForCow() const;
    void CatchUp();
    DateTime LastTime();
    engine::Task<> LiveAttackProcess();
    /// One attacker may come; `minutesAgo` is absent for one who comes just now.
    void OfflineAttackSet(std::optional<int> minutesAgo);

    bool started = false;
};

}  // namespace game
