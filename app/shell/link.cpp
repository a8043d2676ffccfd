/*
 * Binds a QML object to the widget at a path, mirrors the widget's look into properties, and
 * passes presses and typing back. Bind resolves the path and attaches the link to the bridge;
 * Refresh then takes over later looks. The widget is looked up afresh for each use, so one that
 * has gone is simply not found.
 */
#include "app/shell/link.h"

#include <QQmlInfo>

#include "app/shell/bridge.h"
#include "app/shell/scope.h"
#include "engine/runtime.h"

namespace app {

void RowModel::Resize(int wanted) {
    if (wanted > count) {
        // The rows announced are inclusive: growing from 2 to 5 inserts rows 2 to 4.
        beginInsertRows({}, count, wanted - 1);
        count = wanted;
        endInsertRows();
    } else if (wanted < count) {
        beginRemoveRows({}, wanted, count - 1);
        count = wanted;
        endRemoveRows();
    }
}

Link::~Link() {
    // A screen may go while the finger is still on one of its buttons.
    if (down) release(false);
    Unbind();
}

void Link::press() {
    auto* button = dynamic_cast<ui::Button*>(Target());
    if (!button) return;
    // Set only once a button was found; the destructor relies on it to end a press that is still
    // held.
    down = true;
    emit bridge->pressed(FullPath());
    button->Press();
}

void Link::release(bool inside) {
    down = false;
    if (auto* button = dynamic_cast<ui::Button*>(Target())) button->Release(inside);
}

void Link::edit(const QString& text) {
    if (auto* input = dynamic_cast<ui::Input*>(Target())) input->Edit(text.toStdString());
}

QObject* Link::Rows() {
    // The model is made on first request and starts with the current count; later looks resize it.
    if (!rows) {
        rows = new RowModel;
        rows->setParent(this);
        rows->Resize(look.count);
    }
    return rows;
}

QQuickItem* Link::Item() const {
    for (QObject* owner = parent(); owner; owner = owner->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(owner)) return item;
    }
    return nullptr;
}

void Link::Refresh() {
    const ui::Widget* widget = Target();
    if (!widget) return;
    // The counts must be compared before the old look is overwritten: a cue going from 2 to 3 was
    // played.
    const bool cued = dynamic_cast<const ui::Cue*>(widget) && widget->Appearance().count > look.count;
    look = widget->Appearance();
    if (rows) rows->Resize(look.count);
    emit changed();
    if (cued) emit played();
}

void Link::componentComplete() {
    bridge = &Bridge::Of(this);
    connect(this, &Link::pathChanged, this, &Link::Bind);
    Bind();
}

void Link::Bind() {
    Unbind();
    const auto follow = [this](Scope& scope) {
        // Bind runs again on each change of a scope, and the unique connection keeps the same
        // scope from being connected twice.
        connect(&scope, &Scope::changed, this, &Link::Bind, Qt::UniqueConnection);
    };
    fullPath = Scope::Resolve(path, this, follow).toStdString();
    if (fullPath.empty() || !bridge) return;

    bridge->Attach(*this, fullPath);
    const ui::Widget* widget = Target();
    if (!widget) return WarnIfItStaysMissing();
    // For a cue still fresh, the count is lowered below, say from 1 to 0, so that the next Refresh
    // sees a rise and emits played.
    look = widget->Appearance();
    // A cue that was played in the very frame in which its screen appeared is still to be heard.
    if (dynamic_cast<const ui::Cue*>(widget) && bridge->IsFresh(fullPath) && look.count > 0) --look.count;
    if (rows) rows->Resize(look.count);
    emit changed();
}

// A scope that is itself bound to a link gets its path a moment later.
void Link::WarnIfItStaysMissing() {
    const auto check = [this, missing = fullPath] {
        // By the time this runs the link may have been bound to another path, and then the old one
        // no longer matters.
        if (fullPath == missing && !Target()) qmlWarning(this) << "there is no widget " << FullPath();
    };
    QMetaObject::invokeMethod(this, check, Qt::QueuedConnection);
}

void Link::Unbind() {
    // The pointer is cleared when the bridge is destroyed, so a link that outlives it has nothing
    // to detach from.
    if (bridge) bridge->Detach(*this, fullPath);
}

ui::Widget* Link::Target() const {
    return bridge ? bridge->runtime.stage.Find(fullPath) : nullptr;
}

}  // namespace app
