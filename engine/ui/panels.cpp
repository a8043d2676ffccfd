/*
 * Runs what follows from showing or hiding: a change of the shown flag lands in OnShownChanged,
 * which calls the handlers and, on hiding, drops a pending flash. An undocked screen also takes a
 * fresh order number when shown, which puts it above its layer.
 */
#include "engine/ui/panels.h"

#include "engine/ui/stage.h"

namespace engine::ui {

Panel::Panel(Place place, std::string_view name) : Widget(place, name, false), flash(stage.clock) {}

void Panel::Flash(Duration length) {
    // Hiding a shown panel cancels the earlier timer, which would otherwise cut the new flash
    // short.
    Hide();
    Show();
    flash.After(length, [this] { Hide(); });
}

Task<> Panel::Closed() const {
    return Until([this] { return !Shown(); });
}

void Panel::OnShownChanged() {
    if (Shown()) {
        // Emptied before the call, so a handler that hides and shows the panel again does not run
        // twice.
        stage.Call(std::exchange(onFirstShown, {}));
        stage.Call(onShown);
    } else {
        flash.CancelAll();
        stage.Call(onHidden);
    }
}

Screen::Screen(Place place, std::string_view name, std::string layout, Layer layer)
    : Panel(place, name), layout(std::move(layout)), layer(layer) {
    stage.Add(*this);
}

Screen::Screen(Group& owner, std::string_view name, std::string layout, Dock& dock, int order)
    : Panel({dock, owner.Scope()}, name), layout(std::move(layout)), dock(&dock), order(order) {
    stage.Add(*this);
}

void Screen::BringToFront() {
    if (!Shown()) return Show();
    if (!dock) order = stage.NextOrder();
    Changed();
}

void Screen::OnShownChanged() {
    if (Shown() && !dock) order = stage.NextOrder();
    Panel::OnShownChanged();
}

Dialog::Dialog(Place place, std::string_view name, std::string layout, std::function<void()> onClose, Layer layer)
    : Screen(place, name, std::move(layout), layer),
      close(
          {*this, Path()}, "close", onClose ? std::move(onClose) : [this] { Hide(); }) {}

}  // namespace engine::ui
