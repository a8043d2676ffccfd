#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/panels.h"

namespace engine::ui {

/// Knows every widget by its path, and which screens cover which. It is all that the bridge to the screens sees.
class Stage {
public:
    using Widgets = std::map<std::string, Widget*, std::less<>>;

    explicit Stage(Clock& clock) : clock(clock) {}

    Widget* Find(std::string_view path) const;
    const Widgets& All() const { return widgets; }
    /// The screens to draw in a dock, or on the stage itself for none, from the bottom up.
    std::vector<Screen*> ScreensIn(const Dock* dock) const;
    /// The dialog or alert that covers everything else, if there is one.
    Screen* TopModal() const;
    /// Whether a dialog or alert lies over this screen. No screen stands for the scene itself.
    bool Covers(const Screen* surface) const;

    /// Frees the rows that were removed during the frame.
    void Sweep() { discarded.clear(); }

    /// Hears the path of each widget that changes, comes or goes.
    std::function<void(const std::string&)> onChange;
    /// Runs before each button's own click handler.
    std::function<void()> onAnyClick;

    Clock& clock;

    // For the widgets themselves.
    void Add(Widget& widget);
    void Add(Screen& screen);
    void Remove(Widget& widget);
    void Discard(std::unique_ptr<Group> row);
    void Announce(const std::string& path) const;
    int64_t NextOrder() {
        Restaged();
        return ++lastOrder;
    }
    /// A widget was shown or hidden, came or went: which screen lies on top may have changed.
    void Restaged() { ++generation; }
    /// Calls a handler, if it is set. An exception that leaves it is logged and ends only that handler.
    void Call(std::function<void()> handler) const;

private:
    Widgets widgets;
    /// Each with its Widget part, which is all that is left of it when it is removed by its destructor.
    std::vector<std::pair<const Widget*, Screen*>> screens;
    std::vector<std::unique_ptr<Group>> discarded;
    int64_t lastOrder = 0;
    /// The top modal screen is asked for many times a frame, by every wait for a free page and every press, and
    /// found again only after a change.
    int64_t generation = 0;
    mutable int64_t topGeneration = -1;
    mutable Screen* top = nullptr;
};

}  // namespace engine::ui
