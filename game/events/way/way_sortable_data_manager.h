#pragma once

#include "game/slot/manager.h"

namespace game {

struct UserDataWayMission;

/// Mirrors what each mission has paid today to the backend, for the operator. The game never reads it back.
class WaySortableDataManager : public Manager {
public:
    explicit WaySortableDataManager(slotManager& hub) : Manager(hub, "WaySortableDataManager") {}

    void MissionAdd(int slot, int64_t value);
    /// For a new mission day.
    void ExportWaySortData1ToZero();

private:
    void SaveProcess();
    engine::Task<> UpdateRowWaySortData();
    UserDataWayMission Row() const;

    engine::TaskHandle writing;
    /// The totals have changed since the last write set out.
    bool stale = false;
};

}  // namespace game
