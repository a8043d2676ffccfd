#pragma once

#include "game/slot/manager.h"

namespace game {

/// Marks the daily wheel's page button when a turn is due.
class DailyWheelBadge : public Manager {
public:
    explicit DailyWheelBadge(slotManager& hub);

    void DailyTimer();
};

}  // namespace game
