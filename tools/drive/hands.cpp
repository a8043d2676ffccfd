#include "tools/drive/hands.h"

namespace drive {

void Hands::Press(ui::Button& button) {
    held = button.Path();
    button.Press();
}

void Hands::Release() {
    if (auto* button = dynamic_cast<ui::Button*>(runtime.stage.Find(held))) button->Release();
}

void Hands::Type(ui::Input& input, const std::string& text) {
    input.Edit(text);
}

void Hands::Drag(float fromY, float toY) {
    runtime.ReportPointer({engine::Pointer::Phase::Down, dragX, fromY});
    runtime.ReportPointer({engine::Pointer::Phase::Move, dragX, toY});
    runtime.ReportPointer({engine::Pointer::Phase::Up, dragX, toY});
}

}  // namespace drive
