#pragma once

#include <map>

#include "game/slot/panels/help_panel.h"

namespace game {

/// Starts the game's other modes one after another as villages are completed, and queues their first-time helps.
class UnlockLadder : public Manager {
public:
    explicit UnlockLadder(slotManager& hub);

    /// Opens what comes with completing this village. It does no harm to run it again.
    void Climb(int completedVillage);
    /// Reports a milestone village to the analytics services.
    void ReportProgression(int completedVillage) const;
    /// Opens what comes with arriving in the second village.
    void VillageOneActive();

private:
    void FirstVillageCompleted();

    std::map<std::string_view, HelpPanel> helps;
};

}  // namespace game
