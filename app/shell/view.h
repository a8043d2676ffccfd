#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <filesystem>
#include <memory>

#include "app/shell/bridge.h"

namespace app {

/// Fills a window with one runtime's stage, and passes on the pointer and the back key.
class View : public QObject {
public:
    static constexpr QSize pageSize{540, 960};

    /// Throws when the stage's own layout cannot be loaded.
    View(engine::Runtime& runtime, QQuickWindow& window, const std::filesystem::path& screens);

    /// Makes an item from a layout, on top of the stage. Null, with a warning, when the layout is faulty.
    std::unique_ptr<QQuickItem> Load(const QUrl& layout, const QVariantMap& properties = {});
    /// Checks pictures without drawing them, which is most of what a run through the screens would cost.
    void LeavePicturesBlank();
    Bridge& Widgets() const { return *bridge; }
    /// Scales the page to the window. It follows a shown window by itself.
    void Fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    engine::Runtime& runtime;
    QQuickWindow& window;
    QQmlEngine qml;
    Bridge* bridge;
    std::unique_ptr<QQuickItem> page;
};

}  // namespace app
