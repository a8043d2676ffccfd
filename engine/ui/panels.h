#pragma once

#include <cstdint>

#include "engine/scope_exit.h"
#include "engine/ui/controls.h"

namespace engine::ui {

/// A part of a screen that is hidden until the rules show it.
class Panel : public Widget {
public:
    Panel(Place place, std::string_view name);

    /// Shows the panel and hides it again after `length`. A second call plays it from the start.
    void Flash(Duration length);
    /// Shows the panel for the rest of the scope, however that is left: a cover while a request runs.
    /// When scopes overlap, the last one to end hides it.
    auto Hold() {
        ++holders;
        Show();
        return ScopeExit([this] { SetShown(--holders > 0); });
    }
    /// Waits until the panel is hidden.
    Task<> Closed() const;

    /// Runs before `onShown`, the first time only.
    std::function<void()> onFirstShown;
    std::function<void()> onShown;
    std::function<void()> onHidden;

protected:
    void OnShownChanged() override;

private:
    TaskGroup flash;
    int holders = 0;
};

/// The stage's layers, from the bottom. Within one, what was shown last lies on top.
enum class Layer {
    Scene,   ///< The scene itself.
    Hint,    ///< Pointing hands and balloons. Presses pass through.
    Dialog,  ///< Covers all below it.
    Effect,  ///< Banners and fly-ins. Presses pass through.
    Alert,   ///< Covers dialogs too: errors, loading covers, the device's own sheets.
    Toast,   ///< Presses pass through.
};

/// A spot on a screen that other classes' screens appear in: a page, a column of icons.
class Dock : public Widget {
public:
    using Widget::Widget;
};

/// A panel with a layout of its own, "slot/Help" for screens/slot/Help.qml, which loads when it is shown.
class Screen : public Panel {
public:
    /// On the stage, in a layer.
    Screen(Place place, std::string_view name, std::string layout, Layer layer);
    /// In a dock, among whose screens a lower `order` comes first.
    Screen(Group& owner, std::string_view name, std::string layout, Dock& dock, int order = 0);

    const std::string& Layout() const { return layout; }
    const Dock* DockedIn() const { return dock; }
    bool Modal() const { return layer == Layer::Dialog || layer == Layer::Alert; }
    /// Screens with a greater depth lie on top, or come later in their dock.
    std::pair<Layer, int64_t> Depth() const { return {layer, order}; }
    /// Shows the screen, above the others of its layer even if it was shown already.
    void BringToFront();

protected:
    void OnShownChanged() override;

private:
    std::string layout;
    Layer layer = Layer::Scene;
    Dock* dock = nullptr;
    int64_t order = 0;
};

/// A screen that covers the pages until the player closes it, by its close button or by the back key.
class Dialog : public Screen {
public:
    /// `onClose` takes the place of simply hiding the dialog, for one that may refuse or has more to do.
    Dialog(Place place, std::string_view name, std::string layout, std::function<void()> onClose = {},
           Layer layer = Layer::Dialog);

    /// Its path is the dialog's, and ".close".
    Button close;
};

}  // namespace engine::ui
