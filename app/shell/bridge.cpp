/*
 * Connects the game's stage with the QML screens. The stage reports changed widget paths, which
 * gather until Flush refreshes the docks, the dialog state and the links attached to those paths.
 * QML reaches the same object as the singleton App and asks it for texts, pictures and positions.
 * Links and docks attach themselves, and several links may share one path.
 */
#include "app/shell/bridge.h"

#include <QQmlEngine>

#include "app/shell/dock_model.h"
#include "app/shell/lettering.h"
#include "app/shell/link.h"
#include "app/shell/pictures.h"
#include "app/shell/scope.h"
#include "app/shell/view.h"
#include "engine/runtime.h"

namespace app {
namespace {

constexpr const char* module = "Tollbrisk";

// Finds the bridge among the engine's direct children, where the constructor puts it by naming the
// engine as parent. The unused second parameter gives the function the signature that a singleton
// provider needs.
QObject* BridgeOf(QQmlEngine* qml, QJSEngine* = nullptr) {
    return qml->findChild<Bridge*>({}, Qt::FindDirectChildrenOnly);
}

bool RegisterTypes() {
    qmlRegisterType<Link>(module, 1, 0, "Link");
    qmlRegisterType<Lettering>(module, 1, 0, "Lettering");
    qmlRegisterType<DockModel>(module, 1, 0, "DockModel");
    qmlRegisterUncreatableType<Scope>(module, 1, 0, "Scope", "Scope is an attached property");
    qmlRegisterSingletonType<Bridge>(module, 1, 0, "App", BridgeOf);
    return true;
}

}  // namespace

Bridge::Bridge(engine::Runtime& runtime, QQmlEngine& qml, QUrl screens)
    : QObject(&qml), runtime(runtime), screens(std::move(screens)) {
    // A static initialiser runs once per process, so a second bridge does not register the types
    // again.
    [[maybe_unused]] static const bool registered = RegisterTypes();
    // Otherwise the engine would take ownership of the singleton that BridgeOf returns.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    const std::filesystem::path& data = runtime.folders.data;
    // The engine takes ownership of the provider. An empty data folder is passed on empty, since
    // appending to it would give a relative "pictures" folder.
    qml.addImageProvider(Pictures::providerName,
                         new Pictures(runtime.folders.package / "art", data.empty() ? data : data / "pictures"));
    runtime.stage.onChange = [this](const std::string& path) { changed.insert(path); };
}

Bridge::~Bridge() {
    // The callback holds this bridge, and the stage may outlive it.
    runtime.stage.onChange = {};
}

// The object must belong to an engine that has a bridge, because the result is dereferenced
// unchecked.
Bridge& Bridge::Of(const QObject* qmlObject) {
    return *static_cast<Bridge*>(BridgeOf(qmlEngine(qmlObject)));
}

// An empty tag gives an empty text in silence; a tag without a text gives one too, but with a
// warning.
QString Bridge::text(const QString& tag) const {
    if (tag.isEmpty() || !runtime.textOf) return {};
    const std::string found = runtime.textOf(tag.toStdString());
    if (found.empty()) qWarning("There is no text with the tag %s", qPrintable(tag));
    return QString::fromStdString(found);
}

QUrl Bridge::picture(const QString& name, const QString& effect) const {
    return name.isEmpty() ? QUrl() : Pictures::Address(name, effect);
}

// Takes the first visible item linked to the path and maps its centre into within. If there is
// none, the middle of the top edge serves: a width of 400 gives (200, 0).
QPointF Bridge::centreOf(const QString& path, QQuickItem* within) const {
    const auto [first, last] = links.equal_range(path.toStdString());
    for (auto entry = first; entry != last; ++entry) {
        const QQuickItem* item = entry->second->Item();
        if (item && item->isVisible()) return item->mapToItem(within, item->boundingRect().center());
    }
    return within ? QPointF(within->width() / 2, 0) : QPointF();
}

bool Bridge::covered(const QString& path) const {
    const ui::Widget* widget = runtime.stage.Find(path.toStdString());
    if (!widget || !runtime.stage.Covers(widget->Surface())) return false;
    // The dialog on top may show the widget itself, as the shop shows the coins.
    const QString top = QString::fromStdString(runtime.stage.TopModal()->Path());
    const auto [first, last] = links.equal_range(widget->Path());
    // From each visible item the search climbs to the nearest ancestor with a "screen" property.
    // One such item on the top dialog is enough to make the widget uncovered; without links it
    // counts as covered.
    return std::none_of(first, last, [&](const auto& entry) {
        const QQuickItem* item = entry.second->Item();
        if (!item || !item->isVisible()) return false;
        while (item->parentItem() && !item->property("screen").isValid()) item = item->parentItem();
        return item->property("screen").toString() == top;
    });
}

QString Bridge::Language() const {
    return QString::fromStdString(runtime.language);
}

// Resolving replaces what follows the last slash in screens, so a folder address needs its closing
// slash.
QUrl Bridge::LayoutUrl(const std::string& layout) const {
    return screens.resolved(QString::fromStdString(layout + ".qml"));
}

void Bridge::Flush() {
    if (changed.empty()) return;
    // Taking the set away first lets changes that arise during the refreshes gather for the next
    // Flush.
    flushing = std::exchange(changed, {});

    // Screens first, so that one which appears in this frame still hears the cues that were played with it.
    docks.removeAll(nullptr);
    // The loop runs over a copy because a refresh can create a dock, which attaches itself to the
    // list.
    for (const QPointer<DockModel>& dock : QList(docks)) {
        if (dock) dock->Refresh();
    }
    const std::vector<ui::Screen*> onStage = runtime.stage.ScreensIn(nullptr);
    const bool anyDialog =
        std::any_of(onStage.begin(), onStage.end(), [](const ui::Screen* screen) { return screen->Modal(); });
    if (std::exchange(dialogShown, anyDialog) != anyDialog) emit dialogShownChanged();
    if (const void* top = runtime.stage.TopModal(); std::exchange(topModal, top) != top) {
        // Until the new dialog on top says where its frame lies, it may fill the page.
        dialogFrame = QRectF(QPointF(), View::pageSize);
        emit dialogFrameChanged();
        // What covered() answers depends on the top dialog, so its earlier answers may no longer
        // hold; the counter announces that.
        ++covering;
        emit coveringChanged();
    }

    // A refresh makes and destroys delegates, and their links with them.
    QList<QPointer<Link>> affected;
    // Links are gathered before the first is refreshed, because attaching and detaching alter the
    // map under the iterators. The pointers turn null for links destroyed meanwhile.
    for (const std::string& path : flushing) {
        const auto [first, last] = links.equal_range(path);
        for (auto entry = first; entry != last; ++entry) affected.append(entry->second);
    }
    for (const QPointer<Link>& link : affected) {
        if (link) link->Refresh();
    }
    flushing.clear();
}

void Bridge::Attach(Link& link, const std::string& path) {
    links.emplace(path, &link);
}

// Removes this link's own entry and leaves others on the same path. It has to get the path that
// Attach was given; with another, nothing is removed.
void Bridge::Detach(Link& link, const std::string& path) {
    const auto [first, last] = links.equal_range(path);
    const auto entry = std::find_if(first, last, [&](const auto& other) { return other.second == &link; });
    if (entry != last) links.erase(entry);
}

// Docks need no detaching: their pointers turn null when they are destroyed, and Flush removes
// those.
void Bridge::Attach(DockModel& dock) {
    docks.append(&dock);
}

}  // namespace app
