/*
 * Plays without a window: presses and typed text go straight to the widget, and a drag reaches the
 * runtime as three pointer events.
 */
#include "tools/drive/hands.h"

namespace drive {

void Hands::Press(ui::Button& button) {
    // The path is kept instead of the button, so that Release looks the widget up again and does
    // nothing if the stage no longer has a button there.
    held = button.Path();
    button.Press();
}

void Hands::Release() {
    if (auto* button = dynamic_cast<ui::Button*>(runtime.stage.Find(held))) button->Release();
}

void Hands::Type(ui::Input& input, const std::string& text) {
    input.Edit(text);
}

void Hands::Drag(Spot from, Spot to) {
    runtime.ReportPointer({engine::Pointer::Phase::Down, from.x, from.y});
    runtime.ReportPointer({engine::Pointer::Phase::Move, to.x, to.y});
    runtime.ReportPointer({engine::Pointer::Phase::Up, to.x, to.y});
}

}  // namespace drive
