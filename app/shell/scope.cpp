/*
 * Makes a relative widget path absolute by walking outward from an item and letting each Scope on
 * the way put its part in front, until the path no longer begins with "." or "@".
 */
#include "app/shell/scope.h"

#include <QQuickItem>

namespace app {
namespace {

QObject* Outer(QObject* object) {
    const auto* item = qobject_cast<QQuickItem*>(object);
    return item && item->parentItem() ? item->parentItem() : object->parent();
}

}  // namespace

QString Scope::Resolve(QString path, QObject* where, const std::function<void(Scope&)>& onScope) {
    for (; where && (path.startsWith('.') || path.startsWith('@')); where = Outer(where)) {
        auto* scope = qobject_cast<Scope*>(qmlAttachedPropertiesObject<Scope>(where, false));
        if (!scope) continue;
        onScope(*scope);
        if (path.startsWith('@')) {
            if (!scope->screen.isEmpty()) path = scope->screen + path.mid(1);
        } else if (!scope->path.isEmpty() && scope->path != ".") {
            // ".count" inside ".row" inside "Bag" becomes ".row.count", then "Bag.row.count".
            path = path == "." ? scope->path : scope->path + path;
        }
    }
    return path;
}

}  // namespace app
