#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QUrl>
#include <map>
#include <set>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

class DockModel;
class Link;

/// Shows one runtime's widgets to QML, which knows it as the singleton `App`.
class Bridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ Language CONSTANT)
    Q_PROPERTY(bool rightToLeft READ RightToLeft CONSTANT)
    Q_PROPERTY(qreal pixelScale MEMBER pixelScale NOTIFY pixelScaleChanged)
    /// Whether a dialog or an alert is on the stage: notices then keep clear of its title and close, and effects that
    /// lie outside it wait until it has gone.
    Q_PROPERTY(bool dialogShown READ DialogShown NOTIFY dialogShownChanged)
    /// Counts the changes of the dialog on top, for bindings on `covered`.
    Q_PROPERTY(int covering MEMBER covering NOTIFY coveringChanged)
    /// Where the frame of the dialog on top lies on the page, which it writes here; notices keep to what it leaves
    /// free.
    Q_PROPERTY(QRectF dialogFrame MEMBER dialogFrame NOTIFY dialogFrameChanged)

public:
    /// The bridge belongs to `qml`, and must end before the runtime does.
    Bridge(engine::Runtime& runtime, QQmlEngine& qml, QUrl screens);
    ~Bridge() override;
    static Bridge& Of(const QObject* qmlObject);

    /// The text of a tag in the display language.
    Q_INVOKABLE QString text(const QString& tag) const;
    /// The address of a picture. `effect` is "", "blur" or "grey".
    Q_INVOKABLE QUrl picture(const QString& name, const QString& effect = {}) const;
    /// The centre of whatever shows the widget at `path`, in the coordinates of `within`; for things that fly there.
    Q_INVOKABLE QPointF centreOf(const QString& path, QQuickItem* within) const;
    /// Whether a dialog lies over the screen that shows the widget at `path`.
    Q_INVOKABLE bool covered(const QString& path) const;

    QString Language() const;
    bool DialogShown() const { return dialogShown; }
    bool RightToLeft() const { return Language() != "en"; }
    QUrl LayoutUrl(const std::string& layout) const;

    /// Brings QML up to date with all that the rules have changed since the last call.
    void Flush();
    /// Whether the widget is among those that the running flush is about.
    bool IsFresh(const std::string& path) const { return flushing.contains(path); }

    void Attach(Link& link, const std::string& path);
    void Detach(Link& link, const std::string& path);
    void Attach(DockModel& dock);
    const std::multimap<std::string, Link*>& Links() const { return links; }

    engine::Runtime& runtime;

signals:
    void pixelScaleChanged();
    void dialogShownChanged();
    void coveringChanged();
    void dialogFrameChanged();
    /// A real press reached the button at this path.
    void pressed(const QString& path);

private:
    QUrl screens;
    qreal pixelScale = 1;
    bool dialogShown = false;
    int covering = 0;
    QRectF dialogFrame{0, 0, 540, 960};
    const void* topModal = nullptr;
    std::multimap<std::string, Link*> links;
    QList<QPointer<DockModel>> docks;
    std::set<std::string> changed;
    std::set<std::string> flushing;
};

}  // namespace app
