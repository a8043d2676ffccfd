/*
 * Ties one runtime to one window: it loads the stage from QML, keeps it scaled and centred as the
 * window changes, and turns the window's mouse and key events into runtime input. Further layouts
 * become children of the stage, so they scale along with it.
 */
#include "app/shell/view.h"

#include <QQmlComponent>

#include "app/shell/pictures.h"
#include "engine/runtime.h"

namespace app {

View::View(engine::Runtime& runtime, QQuickWindow& window, const std::filesystem::path& screens)
    : runtime(runtime),
      window(window),
      bridge(new Bridge(runtime, qml, QUrl::fromLocalFile(QString::fromStdString(canonical(screens).string() + '/')))) {
    page = Load(bridge->LayoutUrl("shell/Stage"));
    if (!page) throw std::runtime_error("the screens cannot be loaded from " + screens.string());

    window.setColor(QColor(0x1b, 0x10, 0x33));
    window.installEventFilter(this);
    connect(&window, &QWindow::widthChanged, this, &View::Fit);
    connect(&window, &QWindow::heightChanged, this, &View::Fit);
    // The signals tell only of later changes, so the first fit is made by hand.
    Fit();
}

std::unique_ptr<QQuickItem> View::Load(const QUrl& layout, const QVariantMap& properties) {
    QQmlComponent component(&qml, layout);
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.beginCreate(qml.rootContext())));
    if (!item) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Parent and properties are set between beginCreate and completeCreate, so completion handlers
    // already find both. The parent only places the item; the returned pointer owns it.
    item->setParentItem(page ? page.get() : window.contentItem());
    component.setInitialProperties(item.get(), properties);
    component.completeCreate();
    return item;
}

void View::LeavePicturesBlank() {
    // The cast is unchecked, so a Pictures must already be registered with the engine under this
    // name.
    static_cast<Pictures*>(qml.imageProvider(Pictures::providerName))->LeaveBlank();
}

bool View::eventFilter(QObject*, QEvent* event) {
    const auto report = [&](engine::Pointer::Phase phase) {
        // Undoes the scale and position set by Fit, so the runtime gets page units whatever the
        // window's size.
        const QPointF point = page->mapFromScene(static_cast<QMouseEvent*>(event)->position());
        runtime.ReportPointer({phase, static_cast<float>(point.x()), static_cast<float>(point.y())});
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress: report(engine::Pointer::Phase::Down); break;
        case QEvent::MouseButtonRelease: report(engine::Pointer::Phase::Up); break;
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(event)->buttons()) report(engine::Pointer::Phase::Move);
            break;
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back))
                runtime.PressBack();
            break;
        }
        default: break;
    }
    // Nothing is swallowed: the window and its items get the event as well.
    return false;
}

void View::Fit() {
    const qreal scale = std::min(qreal(window.width()) / pageSize.width(), qreal(window.height()) / pageSize.height());
    page->setScale(scale);
    // An item scales about its centre by default, so it is the unscaled size that has to be
    // centred.
    page->setPosition({(window.width() - page->width()) / 2, (window.height() - page->height()) / 2});
    // In steps, so that dragging the window's edge does not redraw every picture at every pixel.
    bridge->setProperty("pixelScale", std::max(1.0, std::ceil(scale * window.devicePixelRatio() * 2) / 2));
}

}  // namespace app
