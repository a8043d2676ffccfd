#pragma once

#include "game/slot/manager.h"

namespace game {

/// Publishes what others see of the player: the profile row, and the score on the star boards. No call waits or throws.
class Profile : public Manager {
public:
    explicit Profile(slotManager& hub) : Manager(hub, "Profile") {}

    /// After something that is worth stars has changed: recounts them, and publishes the profile and the score.
    void SAdd();
    /// Upserts the profile row.
    void PropertySet() { Start(SetupGlobalData()); }
    void SubmitScore() { Start(Submit()); }
    /// The star board on which the player stands.
    std::string LeaderBoardId() const;

    void OnFocus(bool focused) override;

private:
    engine::Task<> SetupGlobalData();
    engine::Task<> Submit();
    engine::Task<> CheckInternet();

    int leadErrorCount = 0;
    engine::TaskHandle checking;

    ui::Screen checkNetPanel{*this, "checkNetPanel", "slot/CheckNet", ui::Layer::Toast};
};

}  // namespace game
