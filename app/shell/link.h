#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include "engine/ui/widget.h"

namespace app {

class Bridge;

/// As many rows as a list widget has. Growing and shrinking leave the other rows' delegates as they are.
class RowModel : public QAbstractListModel {
    Q_OBJECT

public:
    int rowCount(const QModelIndex& = {}) const override { return count; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void Resize(int wanted);

private:
    int count = 0;
};

/// QML's view of the widget at one path, and its way to act on it. One class serves every kind of widget.
class Link : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString path MEMBER path NOTIFY pathChanged)
    /// Marks the link whose item takes the presses or the typing for its widget.
    Q_PROPERTY(bool control MEMBER control)
    Q_PROPERTY(QString fullPath READ FullPath NOTIFY changed)
    Q_PROPERTY(bool bound READ Bound NOTIFY changed)
    Q_PROPERTY(bool shown READ Shown NOTIFY changed)
    Q_PROPERTY(bool enabled READ Enabled NOTIFY changed)
    Q_PROPERTY(QString state READ State NOTIFY changed)
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString picture READ Picture NOTIFY changed)
    Q_PROPERTY(double value READ Value NOTIFY changed)
    Q_PROPERTY(int count READ Count NOTIFY changed)
    Q_PROPERTY(qreal x READ X NOTIFY changed)
    Q_PROPERTY(qreal y READ Y NOTIFY changed)
    Q_PROPERTY(qreal turn READ Turn NOTIFY changed)
    Q_PROPERTY(QObject* rows READ Rows CONSTANT)

public:
    explicit Link(QObject* parent = nullptr) : QObject(parent) {}
    ~Link() override;

    Q_INVOKABLE void press();
    Q_INVOKABLE void release(bool inside = true);
    Q_INVOKABLE void edit(const QString& text);

    QString FullPath() const { return QString::fromStdString(fullPath); }
    bool Bound() const { return !fullPath.empty(); }
    bool Shown() const { return look.shown; }
    bool Enabled() const { return look.enabled; }
    QString State() const { return QString::fromStdString(look.state); }
    QString Text() const { return QString::fromStdString(look.text); }
    QString Picture() const { return QString::fromStdString(look.picture); }
    double Value() const { return look.value; }
    int Count() const { return look.count; }
    qreal X() const { return look.x; }
    qreal Y() const { return look.y; }
    qreal Turn() const { return look.turn; }
    QObject* Rows();

    bool IsControl() const { return control; }
    /// The item that the link is declared in.
    QQuickItem* Item() const;
    void Refresh();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void pathChanged();
    void changed();
    /// A cue was played.
    void played();

private:
    void Bind();
    void WarnIfItStaysMissing();
    void Unbind();
    engine::ui::Widget* Target() const;

    QPointer<Bridge> bridge;
    QString path;
    std::string fullPath;
    bool control = false;
    bool down = false;
    engine::ui::Look look;
    RowModel* rows = nullptr;
};

}  // namespace app
