#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

struct UserDataWayMission;

/// Mirrors what each mission has paid today to the backend, for the operator. The game never reads it back. The day's
/// totals go through the outbox, the newest standing for older ones that have not left, so that the day's row ends
/// with the day's last totals also when a write gets no answer or the game is killed before it leaves.
class WaySortableDataManager : public Manager {
public:
    explicit WaySortableDataManager(slotManager& hub);

    void MissionAdd(int slot, int64_t value);
    /// For a new mission day.
    void ExportWaySortData1ToZero();

private:
    void SaveProcess();
    UserDataWayMission Row() const;

    Outbox::Subscription answers;
};

}  // namespace game
