#pragma once

#include "game/slot/manager.h"

namespace game {

/// Refills elixir by a step each hour up to the village's maximum, and makes up for the hours that the game was closed.
class ElixirRefill : public Manager {
public:
    explicit ElixirRefill(slotManager& hub);

    /// Pays the steps that are overdue, and schedules the next. Needs a reading of the server's clock.
    void ElixirCounter();

    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    /// The server's clock, except that it never goes back, also across restarts: hours that were paid for are not
    /// paid again. Keeps what it gives in the save, with the schedule that is reckoned from it.
    DateTime Clock();
    /// The latest reading that the refill has gone by, as the save keeps it.
    DateTime Seen() const;
    /// Catches up at each reading of the server's clock, not only when the game comes back to the front.
    void Reading();
    int64_t Room() const;
    int Step() const;
    /// Follows each change of the balance.
    void ElixirProcess();
    void CatchUp(TimeSpan overdue);
    void Pay(int64_t amount);
    DateTime ReadDueTime();
    void SetDueTime(DateTime due);
    engine::Task<> ElixirTimer();
    engine::Task<> ElTiSet();
    void ShowCountdown();
    void RemindWhenFull(bool wanted);

    /// Seconds until the next step.
    int timerElixir = 0;
    DateTime timeElixirFull;
    bool counting = false;
    bool reminded = false;
    engine::TaskHandle timer;
    engine::TaskHandle refresh;

    ui::Label elixirExtraCountText;
    ui::Dialog notElixirPanel{*this, "notElixirPanel", "slot/OutOfElixir"};
    ui::Label elixirOfferTimerMin{notElixirPanel, "elixirOfferTimerMin"};
    ui::Button waitButton{notElixirPanel, "waitButton", [this] { notElixirPanel.Hide(); }};
};

}  // namespace game
