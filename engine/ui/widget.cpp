/*
 * Ties widgets into a tree in which each asks its container for visibility and passes retiring and
 * cancelling down to its children. A live widget announces its changes under its path; a retired
 * one is silent and stays retired, as do widgets made inside it later.
 */
#include "engine/ui/widget.h"

#include "engine/ui/panels.h"
#include "engine/ui/stage.h"

namespace engine::ui {

Place::Place(Widget& parent) : Place(parent, parent.Scope()) {}

Widget::Widget(Place place, std::string_view name, bool shown)
    : stage(place.container.stage),
      look{.shown = shown},
      scope(place.scope),
      path(scope + '.' + std::string(name)),
      container(&place.container),
      retired(container->retired) {
    if (!retired) stage.Add(*this);
    // Linked only after Add, which throws on a duplicate path: no destructor would then run to
    // unlink this widget.
    container->children.push_back(this);
}

Widget::Widget(Stage& stage, std::string_view scope) : stage(stage), scope(scope) {}

Widget::~Widget() {
    Retire();
    stage.Restaged();
    // Children may be owned elsewhere, such as those placed here through Group::In, and outlive
    // this widget.
    for (Widget* child : children) child->container = nullptr;
    if (container) std::erase(container->children, this);
}

void Widget::SetShown(bool shown) {
    if (look.shown == shown) return;
    // Comes before the write, since a listener that hears it may ask for the top modal screen.
    stage.Restaged();
    Write(look.shown, shown);
    OnShownChanged();
}

bool Widget::Visible() const {
    return look.shown && !retired && (!container || container->Visible());
}

bool Widget::Reachable() const {
    return look.enabled && Visible() && !stage.Covers(Surface());
}

bool Widget::LiesWithin(const Widget& other) const {
    return this == &other || (container && container->LiesWithin(other));
}

const Screen* Widget::Surface() const {
    for (const Widget* widget = this; widget; widget = widget->container) {
        const auto* screen = dynamic_cast<const Screen*>(widget);
        // A docked screen is passed over for the stage screen around its dock, whose depth can be
        // compared with a modal's.
        if (screen && !screen->DockedIn()) return screen;
    }
    return nullptr;
}

void Widget::CancelTasks() {
    // By index, since the destructors of a cancelled task may add or remove widgets.
    for (size_t i = 0; i < children.size(); ++i) children[i]->CancelTasks();
}

void Widget::Retire() {
    if (std::exchange(retired, true)) return;
    stage.Remove(*this);
    for (Widget* child : children) child->Retire();
}

void Widget::Changed() {
    // The path of a retired widget may already belong to a newer row.
    if (!retired) stage.Announce(path);
}

Group::Group(Place place, std::string_view name) : Widget(place, name), tasks(stage.clock) {
    scope = Path();
}

Group::Group(Stage& stage, std::string_view scope) : Widget(stage, scope), tasks(stage.clock) {}

void Group::CancelTasks() {
    tasks.CancelAll();
    Widget::CancelTasks();
}

}  // namespace engine::ui
