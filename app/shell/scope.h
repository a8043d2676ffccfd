#pragma once

#include <QObject>
#include <QQmlEngine>

namespace app {

/// Attached to an item, says what the relative widget paths inside it begin with.
class Scope : public QObject {
    Q_OBJECT
    /// ".field" inside the item means this, and ".field". It may be relative itself.
    Q_PROPERTY(QString path MEMBER path NOTIFY changed)
    /// What "@" means inside the item: the screen widget that it is the layout of.
    Q_PROPERTY(QString screen MEMBER screen NOTIFY changed)
    QML_ATTACHED(Scope)

public:
    using QObject::QObject;
    static Scope* qmlAttachedProperties(QObject* owner) { return new Scope(owner); }

    /// The full form of a path written at `where`. `onScope` hears each scope that had a say.
    static QString Resolve(QString path, QObject* where, const std::function<void(Scope&)>& onScope);

signals:
    void changed();

private:
    QString path;
    QString screen;
};

}  // namespace app
