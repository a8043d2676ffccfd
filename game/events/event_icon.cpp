/*
 * Keeps an event's icon in step with the clock. Follow shows the phase that the time falls in and
 * hands the countdown a callback to itself, so the icon moves on when a count runs out. Events
 * that need other behaviour start the counts or end the icon directly.
 */
#include "game/events/event_icon.h"

#include "game/slot/machine/spin_turn.h"
#include "game/slot/panels/main_pages.h"

namespace game {

EventIcon::EventIcon(Manager& owner, std::string_view name, std::string picture, std::string tint, int order)
    : Screen(owner, name, "events/EventIcon", owner.Get<MainPages>().eventIcons, order),
      timerText(owner, {*this, Path()}, "timerText"),
      owner(owner) {
    scope = Path();
    timerText.words = Countdown::Words::DaysAndHours;
    button.SetPicture(std::move(picture));
    button.SetState(std::move(tint));
    button.onClick = [this, &owner] {
        if (!owner.Get<MainPages>().Free()) return;
        owner.Get<SpinTurn>().StopAutoSpin();
        owner.PlaySound("open");
        // onOpen must be set before a tap can come, since calling an empty std::function throws.
        onOpen();
    };
}

void EventIcon::Follow(EventWindow window, std::function<void(LeagueState)> onEnter) {
    // Copies both arguments, because the countdown calls this after Follow has returned.
    const auto again = [=, this] { Follow(window, onEnter); };
    const LeagueState state = window.StateAt(owner.Now());
    switch (state) {
        case LeagueState::NotStarted: CountToStart(window.startTime, again); break;
        case LeagueState::Running: CountToEnd(window.endTime, again); break;
        case LeagueState::Ended: ShowOver(); break;
    }
    // Comes last, so that whatever onEnter does to the icon stands.
    onEnter(state);
}

void EventIcon::ShowOver() {
    SetState("over");
    timerText.Hide();
    notifyIcon.Hide();
    helpTouche.Hide();
    Show();
}

void EventIcon::Count(std::string state, DateTime instant, std::function<void()> onEnd) {
    SetState(std::move(state));
    timerText.Show();
    timerText.RunUntil(instant, std::move(onEnd));
    Show();
}

}  // namespace game
