/*
 * Plays the game through its real QML layouts in an offscreen Qt. One Toolkit holds the
 * application, the collected warnings and the animation clock, while each ScreenHands holds a
 * window and a view on one runtime. Follow gathers the scenario's time, and Settle passes it to
 * the animations and brings the items up to date, which has to happen before anything is aimed at,
 * drawn or judged. Watch, during play, and Audit, on demand, throw a Failure for what a player
 * would find wrong on the page.
 */
#include "tools/drive/screens.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QRegularExpression>
#include <QVariantAnimation>

#include "app/shell/link.h"
#include "app/shell/view.h"
#include "game/core/texts.h"
#include "tools/drive/script.h"
#include "tools/drive/sight.h"

namespace drive {
namespace {

/// Moves QML's animations and timers when it is told to, and never by itself.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations() {
        install();
        // With only pauses running, Qt would leave the driver and wait in real time.
        endless.setStartValue(0);
        endless.setEndValue(1);
        endless.setLoopCount(-1);
        endless.start();
    }

    void Step(engine::Duration length) {
        // The time must grow before advance(), which makes Qt read elapsed(). Keeping microseconds
        // carries the fractions along: three steps of 16,667 give 16, 33 and 50 whole
        // milliseconds.
        now += length;
        advance();
    }
    qint64 elapsed() const override { return std::chrono::duration_cast<std::chrono::milliseconds>(now).count(); }

private:
    std::chrono::microseconds now{};
    QVariantAnimation endless;
};

/// Every row of a list has the same layout, so one bound row speaks for all.
QString Shape(const std::string& path) {
    // Turns "shop.12.buy" into "shop.*.buy". The dot after a number is only looked at, not taken,
    // so "a.1.2" becomes "a.*.*", and a part such as "3d" stays as it is.
    static const QRegularExpression rowIndex(R"(\.\d+(?=\.|$))");
    return QString::fromStdString(path).replace(rowIndex, ".*");
}

/// Scrolls each list that holds the item, so that the item's centre comes into view.
void Reveal(const QQuickItem& item) {
    for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable")) continue;
        // Measured anew for each list on the way out, since scrolling an inner list has moved the
        // item within the outer ones.
        const QPointF centre = item.mapToItem(list, item.boundingRect().center());
        const auto scroll = [&](const char* offset, const char* content, qreal at, qreal room) {
            const qreal most = list->property(content).toReal() - room;
            // Leaves the list alone when its content fits, or when the centre already lies in the
            // middle 80% of it.
            if (most <= 0 || (at > room * 0.1 && at < room * 0.9)) return;
            // Puts the centre in the middle of the list as far as the content allows. In a list
            // 400 wide with content of 1000, unscrolled, a centre at 700 scrolls to 500, and one
            // at 950 would need 750 but stops at 600.
            list->setProperty(offset, std::clamp(list->property(offset).toReal() + at - room / 2, 0.0, most));
        };
        scroll("contentX", "contentWidth", centre.x(), list->width());
        scroll("contentY", "contentHeight", centre.y(), list->height());
    }
}

}  // namespace

class Screens::Toolkit {
public:
    // The handler is in place before the application exists, and is taken away before the
    // application goes.
    Toolkit() : formerHandler(qInstallMessageHandler(Collect)), application(argumentCount, arguments) {}
    ~Toolkit() { qInstallMessageHandler(formerHandler); }

    static std::vector<std::string> TakeWarnings() {
        std::vector<std::string> taken;
        for (const QString& warning : qApp->property(warnings).toStringList()) taken.push_back(warning.toStdString());
        qApp->setProperty(warnings, {});
        return taken;
    }

private:
    static constexpr const char* warnings = "warnings";

    // Qt takes a plain function as its handler, so there is no object to keep the messages in.
    // They are gathered in a property of the application, and those that come while there is no
    // application are dropped.
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (qApp && !message.startsWith("QStandardPaths"))
            qApp->setProperty(warnings, qApp->property(warnings).toStringList() << message);
    }

    QtMessageHandler formerHandler;
    // QGuiApplication keeps referring to the argument count and the arguments, so they are members
    // declared before it and outlive it.
    int argumentCount = 1;
    char name[6] = "drive";
    char* arguments[2] = {name, nullptr};
    QGuiApplication application;

public:
    // Declared after the application, so that it is made once Qt is running and goes before Qt
    // does.
    SteppedAnimations animations;
};

namespace {

class ScreenHands : public Hands {
public:
    ScreenHands(engine::Runtime& runtime, const std::filesystem::path& layouts, SteppedAnimations& animations,
                bool lookedAt)
        : Hands(runtime), animations(animations), window(&renderer), view(runtime, window, layouts) {
        window.resize(app::View::pageSize);
        window.contentItem()->setSize(app::View::pageSize);
        view.Fit();
        if (!lookedAt) view.LeavePicturesBlank();
        QObject::connect(&view.Widgets(), &app::Bridge::pressed,
                         [this](const QString& path) { pressed = path.toStdString(); });
    }

    void Press(ui::Button& button) override {
        const std::string path = button.Path();
        Aim(path);
        // Events are sent and not queued, so by the time SendMouse returns, the bridge has named
        // the button that took the click. If something else covers the centre, the path differs or
        // stays empty, and the press fails.
        pressed.clear();
        SendMouse(QEvent::MouseButtonPress);
        if (pressed != path) {
            throw Failure(fmt::format("a click at the centre of {} ({:.0f}, {:.0f}) reaches {}", path, pointer.x(),
                                      pointer.y(), pressed.empty() ? "no button" : pressed));
        }
    }

    void Release() override { SendMouse(QEvent::MouseButtonRelease); }

    void Type(ui::Input& input, const std::string& text) override {
        Aim(input.Path());
        SendMouse(QEvent::MouseButtonPress);
        SendMouse(QEvent::MouseButtonRelease);
        // Gives the window the focus by hand, so that the keys that follow reach the field just
        // clicked.
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(&window, &focus);
        // Selects and deletes the old text, so the new text replaces it; an empty text just clears
        // the field.
        SendKey(Qt::Key_A, Qt::ControlModifier);
        SendKey(Qt::Key_Backspace);
        for (const QChar letter : QString::fromStdString(text)) SendKey(Qt::Key_unknown, {}, letter);
    }

    void Drag(Spot from, Spot to) override {
        Settle();
        // SendMouse sends from wherever the pointer is, so it is moved before each event that
        // needs a new place. The drag is a single jump with no points between.
        pointer = {from.x, from.y};
        SendMouse(QEvent::MouseButtonPress);
        pointer = {to.x, to.y};
        SendMouse(QEvent::MouseMove);
        SendMouse(QEvent::MouseButtonRelease);
    }

    void Back() override { SendKey(Qt::Key_Escape); }

    void Follow(engine::Duration step) override {
        // Changes in the widgets reach QML at each frame, while animations wait until 100 ms have
        // gathered: with frames of 20 ms, they move at every fifth.
        view.Widgets().Flush();
        // Decoration needs no more than a few steps a second, and they are what a run through the screens costs.
        if ((behind += step) >= 100ms) Settle();
        if ((unwatched += step) >= watchEvery) Watch();
    }

    void Draw() override {
        // The canvas is made at the first Draw. Until then it is null, which also tells Audit that
        // nobody is drawing.
        if (canvas.isNull()) {
            canvas = QImage(app::View::pageSize, QImage::Format_RGB32);
            window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&canvas));
        }
        Settle();
        // The render control needs this order: items polished, which Settle does, then
        // synchronised, then rendered.
        renderer.sync();
        renderer.render();
    }

    void Shoot(const std::filesystem::path& file) override {
        // Let whatever has just appeared finish popping up.
        for (int step = 0; step < 4; ++step) Follow(100ms);
        if (file.has_parent_path()) create_directories(file.parent_path());
        if (!window.grabWindow().save(file.c_str())) throw Failure("cannot write " + file.string());
    }

    void Audit() override {
        Settle();
        std::set<QString> bound;
        std::string trapping;
        // Judges the page as it stands, before the layers loaded below are added to it.
        std::vector<std::string> frowns = Lines(Frowns(*window.contentItem(), shownAt));
        // Goes through all screens on the stage, shown or not. Each layout stays loaded for one
        // turn of the loop, long enough to note which widgets it binds and whether a dialog can be
        // left.
        for (const auto& [path, widget] : runtime.stage.All()) {
            const auto* screen = dynamic_cast<const ui::Screen*>(widget);
            if (!screen) continue;
            const auto layer = view.Load(view.Widgets().LayoutUrl("shell/Layer"),
                                         {{"screen", QString::fromStdString(path)},
                                          {"scope", QString::fromStdString(screen->Scope())},
                                          {"layout", view.Widgets().LayoutUrl(screen->Layout())},
                                          {"modal", false}});
            canvas.isNull() ? QCoreApplication::processEvents() : Draw();
            bound.insert(Shape(path));
            for (const auto& link : view.Widgets().Links()) bound.insert(Shape(link.first));
            if (const auto* dialog = dynamic_cast<const ui::Dialog*>(screen); dialog && !ShowsWayOut(*dialog)) {
                trapping += "\n  " + path;
            }
        }

        std::string unbound;
        for (const auto& [path, widget] : runtime.stage.All()) {
            // Groups need no item of their own. Inserting the shape as it is checked means that a
            // list of twenty rows without a layout is named once, not twenty times.
            if (!dynamic_cast<const ui::Group*>(widget) && bound.insert(Shape(path)).second) unbound += "\n  " + path;
        }
        // Each failure names all its widgets at once, but only the first kind found is thrown:
        // missing widgets, then dialogs without a way out, then frowns.
        if (!unbound.empty()) throw Failure("no screen shows these widgets:" + unbound);
        if (!trapping.empty()) throw Failure("these dialogs show no way out that a click can reach:" + trapping);
        Complain("a player would frown at these layouts:", frowns);
    }

private:
    /// Whether the dialog's layout, as it has just been loaded, shows its close button (a cross, "no thanks",
    /// "collect") as a control that lies whole on the page, so that a player with a mouse can always leave it.
    bool ShowsWayOut(const ui::Dialog& dialog) {
        if (!dialog.close.Shown()) return true;  // the rules hold the dialog for a moment, as while a wheel turns
        // The audit loads the layout of a dialog that is hidden: show its frame, and leave the rest as the layout has
        // it.
        const auto [from, to] = view.Widgets().Links().equal_range(dialog.Path());
        for (auto entry = from; entry != to; ++entry) {
            if (QQuickItem* frame = entry->second->Item()) frame->setVisible(true);
        }
        const QRectF page(QPointF(), app::View::pageSize);
        const auto [first, last] = view.Widgets().Links().equal_range(dialog.close.Path());
        // One good item is enough, as several may be bound to the same button.
        return std::any_of(first, last, [&](const auto& entry) {
            const QQuickItem* item = entry.second->Item();
            if (!entry.second->IsControl() || !item || !item->isVisible()) return false;
            qreal opacity = 1;
            // Opacity multiplies through the parents: a button at 0.8 in a panel at 0.6 shows at
            // 0.48 and does not count, though neither is below half.
            for (const QQuickItem* outer = item; outer; outer = outer->parentItem()) opacity *= outer->opacity();
            const QRectF place = item->mapRectToScene(item->boundingRect());
            return opacity > 0.5 && !place.isEmpty() && page.contains(place);
        });
    }

    static void Complain(const std::string& heading, const std::vector<std::string>& lines) {
        if (lines.empty()) return;
        // The set drops repeated lines and sorts the rest, so the message does not depend on the
        // order in which they were found.
        const std::set<std::string> distinct(lines.begin(), lines.end());
        throw Failure(heading + "\n  " + game::Join(Words(distinct.begin(), distinct.end()), "\n  "));
    }

    static std::vector<std::string> Lines(const std::vector<Frown>& frowns) {
        std::vector<std::string> lines;
        for (const Frown& frown : frowns) lines.push_back(frown.what + " " + frown.where);
        return lines;
    }

    /// Looks at the page now and then. What stays for a while is no passing moment of an animation, nor a
    /// celebration that pops up for a moment over its panel.
    void Watch() {
        Settle();
        renderer.polishItems();
        watched += unwatched;
        // Rebuilt at each look from what is seen now, so a frown that is gone for one look starts
        // from nothing when it returns. One first seen at 1 s and still there at each look is
        // reported at 3 s. It is known by what is wrong, not by where, so moving about does not
        // restart it.
        std::map<std::string, engine::Duration> since;
        std::vector<std::string> lasting;
        for (const Frown& frown : Frowns(*window.contentItem(), shownAt)) {
            const auto before = frownsSince.find(frown.what);
            const engine::Duration first = before == frownsSince.end() ? watched : before->second;
            since.emplace(frown.what, first);
            if (watched - first >= frownsLast) lasting.push_back(frown.what + " " + frown.where);
        }
        frownsSince = std::move(since);
        Complain("a player would frown at this:", lasting);
        // The spinners are told how much time has passed since the last look, and the same
        // exchange starts the count for the next one.
        Complain("these panels show nothing but a spinner:",
                 spinners.Look(*window.contentItem(), std::exchange(unwatched, {})));
    }

    void Settle() {
        // The order matters: the game's changes reach the items first, then the animations move by
        // the time gathered, then Qt handles what both have set off.
        view.Widgets().Flush();
        animations.Step(std::exchange(behind, {}));
        QCoreApplication::processEvents();
        // processEvents alone may leave objects marked for deletion alive, and they would still be
        // found on the page. Polishing afterwards lays out the items that remain.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        renderer.polishItems();
    }

    void Aim(const std::string& path) {
        // Lets moving items come to rest first, so that the click does not land where the control
        // has just been.
        for (int step = 0; step < 3; ++step) Follow(100ms);
        const auto [first, last] = view.Widgets().Links().equal_range(path);
        for (auto entry = first; entry != last; ++entry) {
            const QQuickItem* item = entry->second->Item();
            if (!entry->second->IsControl() || !item->isVisible()) continue;
            // Scrolling moves the item, so the pointer is worked out only afterwards.
            Reveal(*item);
            pointer = item->mapToScene(item->boundingRect().center());
            return;
        }
        throw Failure("no screen shows a control for " + path);
    }

    void SendMouse(QEvent::Type type) {
        // A move is caused by no button but has the left one held; a release is caused by the left
        // one and leaves none held.
        QMouseEvent event(type, pointer, pointer, pointer, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    void SendKey(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text);
            QCoreApplication::sendEvent(&window, &event);
        }
    }

    /// When a screen on the stage was last shown, so that the check knows which came over which.
    const ShownAt shownAt = [this](const std::string& path) -> int64_t {
        const auto* screen = dynamic_cast<const ui::Screen*>(runtime.stage.Find(path));
        return screen ? screen->Depth().second : 0;
    };
    SteppedAnimations& animations;
    // The order of these members counts: the window is built on the renderer, and the view on the
    // window. They are destroyed the other way round, so the canvas outlives the window that
    // paints on it.
    QImage canvas;
    QQuickRenderControl renderer;
    QQuickWindow window;
    app::View view;
    engine::Duration behind;
    static constexpr engine::Duration watchEvery = 500ms;
    engine::Duration unwatched;
    static constexpr engine::Duration frownsLast = 2s;
    engine::Duration watched;
    std::map<std::string, engine::Duration> frownsSince;
    Spinners spinners;
    QPointF pointer;
    std::string pressed;
};

}  // namespace

Screens::Screens(bool lookedAt) : lookedAt(lookedAt) {
    // Qt reads these when the application is made, so they must be set before the Toolkit is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    toolkit = std::make_unique<Toolkit>();
}

// Defined here, where Toolkit is a complete type, as the unique_ptr needs in order to delete it.
Screens::~Screens() = default;

std::unique_ptr<Hands> Screens::Open(engine::Runtime& runtime, const std::filesystem::path& layouts) {
    // The hands keep a reference to the toolkit's animations, so they must go before this object
    // does. All windows opened here share that one animation clock.
    return std::make_unique<ScreenHands>(runtime, layouts, toolkit->animations, lookedAt);
}

std::vector<std::string> Screens::TakeWarnings() {
    return Toolkit::TakeWarnings();
}

}  // namespace drive
