#pragma once

#include <filesystem>

#include "engine/runtime.h"

namespace drive {

/// A point of the page.
struct Spot {
    float x, y;
};

/// How a scenario touches one running game. These hands go straight to the widgets; ScreenHands go through QML.
class Hands {
public:
    explicit Hands(engine::Runtime& runtime) : runtime(runtime) {}
    virtual ~Hands() = default;

    virtual void Press(ui::Button& button);
    virtual void Release();
    virtual void Type(ui::Input& input, const std::string& text);
    virtual void Drag(Spot from, Spot to);
    virtual void Back() { runtime.PressBack(); }

    /// The rules have moved on by one frame.
    virtual void Follow(engine::Duration /*step*/) {}
    /// Draws what has changed, as a window does at each frame.
    virtual void Draw() {}
    virtual void Shoot(const std::filesystem::path& /*file*/) {}
    /// Loads every layout of the scene, and fails for each widget that none of them shows, and for what a player
    /// would frown at in any of them.
    virtual void Audit() {}

protected:
    engine::Runtime& runtime;

private:
    std::string held;
};

}  // namespace drive
