#include "tools/drive/sight.h"

#include <fmt/format.h>

#include <QColor>
#include <QJSValue>
#include <QPolygonF>
#include <QQmlListReference>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/shell/lettering.h"

namespace drive {
namespace {

/// A text is covered when more than this share of its letters lies under something else.
constexpr qreal coveredShare = 0.12;
/// Something that lets this much or more of what lies below show through covers nothing.
constexpr qreal seeThrough = 0.5;
/// The share of a picture's width or height at each side that its art leaves empty.
constexpr qreal pictureMargin = 0.12;
/// A line of text that is turned further than this from level reads upside down.
constexpr qreal steepestTurn = 100;

/// The QML type that the item was made from, or its C++ class.
std::string TypeOf(const QQuickItem& item) {
    for (const QMetaObject* kind = item.metaObject(); kind; kind = kind->superClass()) {
        const std::string_view name = kind->className();
        if (const size_t cut = name.find("_QML"); cut != std::string_view::npos)
            return std::string(name.substr(0, cut));
    }
    std::string_view name = item.metaObject()->className();
    if (name.starts_with("QQuick")) name.remove_prefix(6);
    return std::string(name);
}

/// Whether the item was made from the QML type of that name, or from one that is built on it.
bool MadeAs(const QQuickItem& item, std::string_view type) {
    for (const QMetaObject* kind = item.metaObject(); kind; kind = kind->superClass()) {
        const std::string_view name = kind->className();
        if (name.starts_with(type) && name.substr(type.size()).starts_with("_QML")) return true;
    }
    return false;
}

/// The layer of a screen on the stage, or the place of one in a dock.
bool IsPanel(const QQuickItem& item) {
    return item.metaObject()->indexOfProperty("screen") >= 0 && item.metaObject()->indexOfProperty("layout") >= 0;
}

/// What is drawn over everything on purpose: effects in flight, the pointing hand, a cover while a request runs, and
/// light that shines through.
bool OverAllOnPurpose(const QQuickItem& item) {
    static constexpr std::string_view types[] = {"Effect", "FlyIn", "Hand", "LoadingCover", "Dim", "Rays"};
    return std::ranges::any_of(types, [&](std::string_view type) { return MadeAs(item, type); });
}

/// A band that passes with its panel: "+500", "Level up!". It may lie over what its own panel shows, and over the
/// dialog that it came over, but not over a dialog that came after it.
bool PassesWithItsPanel(const QQuickItem& item) {
    return MadeAs(item, "Banner");
}

/// A picture that has no name draws nothing.
bool IsBlank(const QQuickItem& item) {
    return item.inherits("QQuickImage") && item.property("source").toUrl().isEmpty();
}

/// How opaque a rectangle's fill is on the whole, whether plain or a gradient.
qreal FillAlpha(const QQuickItem& rectangle) {
    QObject* gradient = rectangle.property("gradient").value<QJSValue>().toQObject();
    if (!gradient) return rectangle.property("color").value<QColor>().alphaF();
    const QQmlListReference stops(gradient, "stops");
    qreal sum = 0;
    for (qsizetype i = 0; i < stops.count(); ++i) sum += stops.at(i)->property("color").value<QColor>().alphaF();
    return stops.count() > 0 ? sum / static_cast<qreal>(stops.count()) : 1;
}

/// Light and shade laid over a panel, through which what lies below still reads.
bool IsSeeThrough(const QQuickItem& item) {
    if (item.property("seeThrough").toBool()) return true;
    return item.inherits("QQuickRectangle") && FillAlpha(item) < seeThrough;
}

struct Painted {
    QQuickItem* item;
    /// On the page, cut by the clips around the item: the box round it, and its own shape, which a turn tilts.
    QRectF place;
    QPolygonF shape;
    QRectF clip;
    qreal opacity;
    size_t panel;
    /// Part of a band that passes with its panel.
    bool band;
};

/// The page as it is painted: the items that draw something, from the first painted to the last, and the panels.
struct Sheet {
    std::vector<std::string> panels{"the stage"};
    /// Whether each panel is a dialog, which keeps the pointer from all below it.
    std::vector<bool> dialogs{false};
    std::vector<Painted> items;
    std::vector<std::pair<QQuickItem*, size_t>> spinners;

    explicit Sheet(QQuickItem& page) { Add(page, page.mapRectToScene(page.boundingRect()), 1, 0, false); }

    /// Where a text's letters lie on the page, or an empty rectangle.
    static QRectF LettersOf(const Painted& painted) {
        const auto* letters = qobject_cast<const app::Lettering*>(painted.item);
        if (!letters || letters->Text().trimmed().isEmpty()) return {};
        return painted.item->mapRectToScene(letters->Letters()) & painted.clip;
    }

private:
    void Add(QQuickItem& item, QRectF clip, qreal opacity, size_t panel, bool band) {
        opacity *= item.opacity();
        if (!item.isVisible() || opacity < 0.01 || OverAllOnPurpose(item)) return;
        band = band || PassesWithItsPanel(item);
        if (IsPanel(item)) {
            panel = panels.size();
            panels.push_back(item.property("screen").toString().toStdString());
            dialogs.push_back(item.property("modal").toBool());
        }
        if (MadeAs(item, "Spinner")) spinners.emplace_back(&item, panel);
        const QRectF own = PaintedRect(item);
        const QRectF whole = item.mapRectToScene(own);
        const QRectF inner = item.clip() ? clip & whole : clip;

        QList<QQuickItem*> children = item.childItems();
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
        // Qt Quick paints the children below zero under their parent.
        auto child = children.begin();
        for (; child != children.end() && (*child)->z() < 0; ++child) Add(**child, inner, opacity, panel, band);
        if ((item.flags() & QQuickItem::ItemHasContents) && !IsBlank(item)) {
            items.push_back({&item, clip & whole, Shape(item, own), clip, opacity, panel, band});
        }
        for (; child != children.end(); ++child) Add(**child, inner, opacity, panel, band);
    }

    /// An image that keeps its proportions fills only part of its item.
    static QPolygonF Shape(const QQuickItem& item, const QRectF& own) {
        QPolygonF shape;
        for (const QPointF& corner : {own.topLeft(), own.topRight(), own.bottomRight(), own.bottomLeft()})
            shape << item.mapToScene(corner);
        return shape;
    }

    /// Drawn art is round and leaves its corners empty, so only the middle of a picture counts.
    static QRectF PaintedRect(const QQuickItem& item) {
        QRectF box = item.boundingRect();
        if (!item.inherits("QQuickImage")) return box;
        const QSizeF painted(item.property("paintedWidth").toReal(), item.property("paintedHeight").toReal());
        if (!painted.isEmpty() && painted.width() <= box.width() && painted.height() <= box.height())
            box = {box.center() - QPointF(painted.width(), painted.height()) / 2, painted};
        return box.marginsRemoved(QMarginsF(box.width(), box.height(), box.width(), box.height()) * pictureMargin);
    }
};

std::string Where(const QRectF& place) {
    return fmt::format("({:.0f}, {:.0f}, {:.0f}×{:.0f})", place.x(), place.y(), place.width(), place.height());
}

std::string Quoted(const QString& text) {
    QString line = text.simplified();
    if (line.size() > 48) line = line.left(45) + "…";
    return fmt::format("\"{}\"", line.toStdString());
}

/// The item by its type and those of the components round it, such as "Picture in Chip in TeamRow".
std::string Described(const QQuickItem& item) {
    std::string description = TypeOf(item);
    std::string last = description;
    int more = 2;
    for (const QQuickItem* outer = item.parentItem(); outer && more > 0 && !IsPanel(*outer);
         outer = outer->parentItem()) {
        const std::string type = TypeOf(*outer);
        if (type == last || type == "Item") continue;
        description += " in " + type;
        last = type;
        --more;
    }
    return description;
}

qreal Area(const QRectF& rectangle) {
    return rectangle.isEmpty() ? 0 : rectangle.width() * rectangle.height();
}

qreal Area(const QPolygonF& polygon) {
    qreal twice = 0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

/// Where a text's letters lie on the page as they are drawn, turned with it.
QPolygonF LetterShape(const Painted& painted) {
    const auto* letters = qobject_cast<const app::Lettering*>(painted.item);
    const QRectF own = letters->Letters();
    QPolygonF shape;
    for (const QPointF& corner : {own.topLeft(), own.topRight(), own.bottomRight(), own.bottomLeft()})
        shape << painted.item->mapToScene(corner);
    return shape;
}

/// How much of the letters the item covers: its box says at once when it is little, and its shape says the rest.
/// Between two texts it is their letters as drawn, for the box round a turned text holds much that is not in it.
qreal Covered(const Painted& text, const QRectF& letters, const Painted& over) {
    const QRectF otherLetters = Sheet::LettersOf(over);
    if (!otherLetters.isEmpty()) {
        const qreal most = Area(otherLetters & letters);
        if (most <= coveredShare * Area(letters)) return most;
        return Area(LetterShape(over).intersected(LetterShape(text)).intersected(QPolygonF(over.clip)));
    }
    const qreal most = Area(over.place & letters);
    if (most <= coveredShare * Area(letters)) return most;
    return Area(over.shape.intersected(QPolygonF(letters & over.clip)));
}

/// The bands of the page in which a dialog keeps its title and close, and its foot: the player's own row, a claim.
constexpr qreal dialogHead = 110;
constexpr qreal dialogFoot = 800;

/// Whether something of a later panel may lie over a dialog's words: a notice may for its moment, between the
/// dialog's head and its foot.
bool MayLieOver(const Painted& over, const QRectF& letters) {
    for (const QQuickItem* outer = over.item; outer && !IsPanel(*outer); outer = outer->parentItem()) {
        if (MadeAs(*outer, "Toast")) return letters.center().y() > dialogHead && letters.center().y() < dialogFoot;
    }
    return false;
}

bool ReadsUpsideDown(const QQuickItem& item) {
    const QPointF along = item.mapToScene(QPointF(1, 0)) - item.mapToScene(QPointF(0, 0));
    return std::abs(std::atan2(along.y(), along.x()) * 180 / std::numbers::pi) > steepestTurn;
}

}  // namespace

std::vector<Frown> Frowns(QQuickItem& page, const ShownAt& shownAt) {
    const Sheet sheet(page);
    std::vector<Frown> found;
    // The dialog on top, whose words no screen of the pages may cover.
    size_t top = 0;
    for (size_t panel = 1; panel < sheet.dialogs.size(); ++panel) {
        if (sheet.dialogs[panel]) top = panel;
    }
    for (size_t i = 0; i < sheet.items.size(); ++i) {
        const Painted& text = sheet.items[i];
        // A band's own words are there for a moment, over whatever it passes.
        if (text.band) continue;
        const QRectF letters = Sheet::LettersOf(text);
        if (letters.width() < 2 || letters.height() < 2) continue;
        const QString& words = qobject_cast<const app::Lettering*>(text.item)->Text();
        const std::string& panel = sheet.panels[text.panel];
        if (ReadsUpsideDown(*text.item))
            found.push_back({fmt::format("{}: {} reads upside down", panel, Quoted(words)), Where(letters)});

        for (size_t j = i + 1; j < sheet.items.size(); ++j) {
            const Painted& over = sheet.items[j];
            const bool own = over.panel == text.panel;
            // Over the dialog on top, a screen that is no dialog lies on the pages' side of it, as a banner or a
            // pop-up that came with the dialog, and covers what the player opened.
            const bool across = top != 0 && text.panel == top && over.panel > top && !sheet.dialogs[over.panel] &&
                                !MayLieOver(over, letters) &&
                                (!over.band || shownAt(sheet.panels[top]) > shownAt(sheet.panels[over.panel]));
            if ((!own && !across) || (own && over.band) || over.opacity < seeThrough || IsSeeThrough(*over.item) ||
                text.item->isAncestorOf(over.item))
                continue;
            if (Covered(text, letters, over) > coveredShare * Area(letters)) {
                const std::string of = own ? "" : " of " + sheet.panels[over.panel];
                found.push_back({fmt::format("{}: {} lies under {}{}", panel, Quoted(words), Described(*over.item), of),
                                 fmt::format("at {}, under {}", Where(letters), Where(over.place))});
                break;
            }
        }
    }
    return found;
}

std::vector<std::string> Spinners::Look(QQuickItem& page, engine::Duration passed) {
    const Sheet sheet(page);
    decltype(alone) still;
    std::vector<std::string> found;
    for (const auto& [spinner, panel] : sheet.spinners) {
        const QQuickItem* around = spinner->parentItem() ? spinner->parentItem() : spinner;
        const QRectF area = around->mapRectToScene(around->boundingRect());
        const bool told = std::ranges::any_of(sheet.items, [&](const Painted& painted) {
            return painted.panel == panel && sheet.LettersOf(painted).intersects(area);
        });
        if (told) continue;
        const auto before = alone.find(spinner);
        const bool same = before != alone.end() && before->second.first == spinner;
        const engine::Duration length = (same ? before->second.second : engine::Duration()) + passed;
        still[spinner] = {spinner, length};
        if (length > longest) {
            found.push_back(fmt::format("{}: a spinner has turned for {:.0f} s with no line of text to say why",
                                        sheet.panels[panel], length.Seconds()));
        }
    }
    alone = std::move(still);
    return found;
}

}  // namespace drive
