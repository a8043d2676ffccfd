#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

struct UserDataWayMission;

/// Mirrors what each mission has paid today to the backend, for the operator. The game never reads it back. Each write
/// goes through the outbox, in one lane, where the newest row stands for those that have not left yet.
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
