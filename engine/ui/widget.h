#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task.h"

namespace engine::ui {

class Screen;
class Stage;
class Widget;

/// All that a screen can learn of a widget. Each kind of widget writes the few members that it has a use for.
struct Look {
    bool shown = true;
    bool enabled = true;
    /// A word that picks a variant of the look, such as "locked" or "taken".
    std::string state;
    std::string text;
    std::string picture;
    /// A bar's fill, or the number behind a label or a cue.
    double value = 0;
    /// A list's rows, or how often a cue has played.
    int count = 0;
    float x = 0;
    float y = 0;
    /// Degrees, clockwise.
    float turn = 0;
};

/// Where a widget goes: what it is shown within, and what its path begins with.
struct Place {
    Place(Widget& parent);
    Place(Widget& container, std::string_view scope) : container(container), scope(scope) {}

    Widget& container;
    std::string_view scope;
};

/// A piece of state that rules write and screens show. Screens find it by its path, "Class.field".
class Widget {
public:
    Widget(Place place, std::string_view name) : Widget(place, name, true) {}
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void SetShown(bool shown);
    void SetState(std::string state) { Write(look.state, std::move(state)); }

    /// The widget's own flag.
    bool Shown() const { return look.shown; }
    /// Shown, and so is everything that it lies within.
    bool Visible() const;
    /// Visible, enabled, and covered by no dialog.
    bool Reachable() const;
    bool LiesWithin(const Widget& other) const;
    /// The screen on the stage that this widget is part of, if any.
    const Screen* Surface() const;

    const std::string& Path() const { return path; }
    /// What the paths of its children begin with.
    const std::string& Scope() const { return scope; }
    const Look& Appearance() const { return look; }

    /// Cancels the tasks of this widget and of all within it.
    virtual void CancelTasks();
    /// Takes the widget and all within it off the stage for good.
    void Retire();

protected:
    Widget(Place place, std::string_view name, bool shown);
    /// A root. It has no path of its own, so several may share one scope.
    Widget(Stage& stage, std::string_view scope);

    template <class T>
    void Write(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        Changed();
    }
    void Changed();
    virtual void OnShownChanged() {}

    Stage& stage;
    Look look;
    std::string scope;

private:
    friend class Stage;

    std::string path;
    Widget* container = nullptr;
    std::vector<Widget*> children;
    bool retired = false;
};

/// Widgets that belong together, with the tasks that drive them: a row, a wheel, a countdown.
/// Its name becomes part of their paths, so one class can hold several groups of a kind.
class Group : public Widget {
public:
    Group(Place place, std::string_view name);

    /// Runs the task at once, up to its first wait. It is cancelled when the group ends.
    template <class T>
    TaskHandle Start(Task<T> task) {
        return tasks.Start(std::move(task));
    }
    /// Calls `action` after a real-time delay, unless the group has ended by then.
    TaskHandle After(Duration delay, std::function<void()> action) { return tasks.After(delay, std::move(action)); }
    void CancelTasks() override;

protected:
    Group(Stage& stage, std::string_view scope);
    /// The place for a widget of this group that is shown within another group's panel.
    Place In(Widget& container) const { return {container, scope}; }

private:
    TaskGroup tasks;
};

}  // namespace engine::ui
