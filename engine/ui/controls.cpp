/*
 * Turns calls from the rules and the player into writes on a widget's look, where a write that
 * changes something announces the widget's path. Presses and edits are dropped unless the widget
 * is reachable, and handlers run through the stage. A list owns its rows and keeps its count in
 * step with them.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/stage.h"

namespace engine::ui {

void Label::Set(std::string text, int64_t number) {
    Write(look.value, static_cast<double>(number));
    Set(std::move(text));
}

void Button::Press() {
    if (down || !Reachable()) return;
    down = true;
    stage.Call(onPress);
}

void Button::Release(bool inside) {
    // Cleared before any handler runs, so a handler that calls back in cannot release the same
    // press twice.
    if (!std::exchange(down, false)) return;
    stage.Call(onRelease);
    // Asked again, since onRelease may have hidden, disabled or covered the button.
    if (!inside || !onClick || !Reachable()) return;
    stage.Call(stage.onAnyClick);
    stage.Call(onClick);
}

void Button::Click() {
    Press();
    Release();
}

void Bar::Set(double fill) {
    // A NaN would pass through clamp and, being unequal to itself, be announced on each write.
    Write(look.value, std::isnan(fill) ? 0.0 : std::clamp(fill, 0.0, 1.0));
}

void Bar::Set(int64_t part, int64_t whole) {
    Set(whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 0.0);
}

void Input::Edit(std::string text) {
    if (!Reachable()) return;
    Set(std::move(text));
    stage.Call(onEdit);
}

void Motion::SetPosition(float x, float y) {
    Write(look.x, x);
    Write(look.y, y);
}

Task<> Motion::MoveTo(float x, float y, Duration length, Ease ease) {
    // The start is captured when MoveTo is called, not when its lazy task first runs.
    return Tween(length, ease, [=, this, fromX = look.x, fromY = look.y](float progress) {
        SetPosition(std::lerp(fromX, x, progress), std::lerp(fromY, y, progress));
    });
}

Task<> Motion::TurnTo(float degrees, Duration length, Ease ease) {
    return Tween(length, ease,
                 [=, this, from = look.turn](float progress) { SetTurn(std::lerp(from, degrees, progress)); });
}

void Cue::Play(std::string text, std::string picture, double value) {
    look.text = std::move(text);
    look.picture = std::move(picture);
    look.value = value;
    // The count differs each time, so playing the same cue twice is still announced, once per play
    // and with the other fields already set.
    Write(look.count, look.count + 1);
}

ListBase::ListBase(Place place, std::string_view name) : Widget(place, name) {
    scope = Path();
}

ListBase::~ListBase() {
    CancelTasks();
}

void ListBase::Truncate(int size) {
    while (Size() > std::max(size, 0)) {
        std::unique_ptr<Group> row = std::move(rows.back());
        rows.pop_back();
        Write(look.count, look.count - 1);
        stage.Discard(std::move(row));
    }
}

void ListBase::Append(std::unique_ptr<Group> row) {
    // Stored first, so whoever hears of the new count finds the row.
    rows.push_back(std::move(row));
    Write(look.count, look.count + 1);
}

}  // namespace engine::ui
