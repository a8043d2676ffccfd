#pragma once

#include "game/slot/manager.h"

namespace game {

/// The spin button, and the turn that it starts: a tap spins once, and holding it spins until something stops it.
class SpinTurn : public Manager {
public:
    explicit SpinTurn(slotManager& hub);

    bool ButtonHeld() const { return downChecker; }
    bool AutoSpinning() const { return automaticStart; }
    /// The spin that is running still completes.
    void StopAutoSpin();
    /// Listeners run at the start of each spin.
    void OnSpin(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

    void OnStart() override { spinButtonActive(); }

private:
    void DownCall();
    void UpCall();
    void Begin(bool automatic);
    bool CanAfford() const { return slManager.Elixir() >= slManager.Bet(); }

    engine::Task<> Play();
    engine::Task<> Spin(int bet);
    void MoveStateSet(int bet);
    void spinButtonActive();
    void QueueHelps();
    /// The auto-spin help comes a little after the spin that earns it has ended.
    engine::Task<> AutoSpinHelpLater();

    bool downChecker = false;
    bool automaticStart = false;
    bool spinning = false;
    engine::TaskHandle holdTimer;
    std::vector<std::function<void()>> listeners;

    /// Its state is "ready", "spinning" or "auto".
    ui::Button spinButton;
    ui::Label spinText{spinButton, "spinText"};
    ui::Panel holdHint{spinButton, "holdHint"};
    ui::Panel spinTouchHelp{spinButton, "spinTouchHelp"};
};

}  // namespace game
