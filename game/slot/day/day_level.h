#pragma once

#include "game/slot/manager.h"

namespace game {

/// Raises the player level with the number of play days, and tells the level's panel how many are left.
class DayLevel : public Manager {
public:
    explicit DayLevel(slotManager& hub);

private:
    void VipProcess(int days);
};

}  // namespace game
