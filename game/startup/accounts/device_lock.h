#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

/// Keeps an account on one device at a time: once it has been opened elsewhere, or the server has refused this
/// device's save for a newer one, this device stops for good.
class DeviceLock : public Manager {
public:
    explicit DeviceLock(slotManager& hub);

    /// Ends the play and all saving for the life of the scene.
    void StopPlaying();
    bool Stopped() const { return stopped; }

    void OnAwake() override;
    void OnStart() override { Start(StartCheckNewOpenGameDataLoop()); }

private:
    engine::Task<> StartCheckNewOpenGameDataLoop();
    engine::Task<> CheckNewOpenGameData();
    void Lock();

    /// The id of the latest opening letter that waits, if one does.
    std::optional<std::string> WaitingOpening() const;

    bool stopped = false;
    Outbox::Subscription openings;

    ui::Screen limitedPanel{*this, "limitedPanel", "startup/accounts/Locked", ui::Layer::Alert};
    ui::Button playHereButton{limitedPanel, "playHereButton"};
    ui::Button quitButton{limitedPanel, "quitButton", [this] { runtime.Quit(); }};
};

}  // namespace game
