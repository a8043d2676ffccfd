#pragma once

#include "game/events/event_window.h"
#include "game/slot/countdown.h"

namespace game {

/// A timed event's door beside the machine. It counts down to the start, then to the end, and stays as the way to the
/// results. Its state is "coming", "running" or "over".
class EventIcon : public ui::Screen {
public:
    /// A lower `order` stands higher in the column.
    EventIcon(Manager& owner, std::string_view name, std::string picture, std::string tint, int order);

    /// Shows the phase that the window is in and tells `onEnter` of it, now and at each change.
    void Follow(EventWindow window, std::function<void(LeagueState)> onEnter);
    /// For an event whose end moves, or that shows nothing before its start.
    void CountToStart(DateTime start, std::function<void()> onStart) { Count("coming", start, std::move(onStart)); }
    void CountToEnd(DateTime end, std::function<void()> onEnd) { Count("running", end, std::move(onEnd)); }
    /// Leaves the countdown running, for an event that the player has finished early.
    void ShowOver();

    /// Runs for a tap while the pages are free.
    std::function<void()> onOpen;
    Countdown timerText;
    ui::Panel notifyIcon{{*this, Path()}, "notifyIcon"};
    ui::Panel helpTouche{{*this, Path()}, "helpTouche"};

private:
    void Count(std::string state, DateTime instant, std::function<void()> onEnd);

    const Manager& owner;
    ui::Button button{{*this, Path()}, "button"};
};

}  // namespace game
