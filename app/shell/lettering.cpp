/*
 * Sets text in lines, shrinks it until it fits, and paints it with its outline into an image that
 * the scene graph shows as a texture. A change of text or metrics goes through Measure, which
 * updates the implicit size and asks for a polish; a change of look asks for the polish alone.
 * updatePolish then does the painting on the GUI side, and updatePaintNode only uploads the
 * result. Glyphs stay in shaping units until a line's transform takes them to item units, and a
 * second one to image pixels.
 */
#include "app/shell/lettering.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app {
namespace {

// Stands for "no limit on the width", and caps the line widths handed to the layout.
constexpr qreal Unbounded = 1e6;
constexpr qreal SmallestSize = 6;
// A size of 20 is tried as 20, 18.6, about 17.3 and so on.
constexpr qreal ShrinkStep = 0.93;
// Line heights are in letter sizes: at size 20 a Latin line takes 26 units and an Arabic one 30.
constexpr qreal LatinLeading = 1.3;
constexpr qreal ArabicLeading = 1.5;
/// How far the baseline lies under the middle of a line, in letter sizes.
constexpr qreal LatinDrop = 0.36;
constexpr qreal ArabicDrop = 0.28;
/// The outline is repeated this far down, in outline widths, as a shadow.
constexpr qreal ShadowDrop = 0.7;
/// Glyphs are shaped at one size and scaled, so that a text shrinks smoothly.
constexpr int ShapingSize = 64;
/// Pixels painted for each unit of the page, enough for a tall phone.
constexpr qreal Density = 2;

// The range is tested besides the script because signs such as the Arabic comma are shared between
// scripts. The non-joiner counts too, so that it does not split a word into two ranges.
bool IsArabic(QChar letter) {
    constexpr char16_t NonJoiner = 0x200c;
    return (letter.unicode() >= 0x600 && letter.unicode() <= 0x6ff) || letter.unicode() == NonJoiner ||
           letter.script() == QChar::Script_Arabic;
}

QFont FontOf(const QString& family) {
    QFont font;
    font.setFamilies({family, "Noto Color Emoji"});
    font.setPixelSize(ShapingSize);
    font.setBold(true);
    // Hinting would fit the outlines to the pixel grid of the shaping size, which is not the size
    // they are painted at.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Neighbouring letters share a range: two Latin letters followed by three Arabic ones give a
// single range with start 2 and length 3. An empty result also tells Set that the text is not
// Arabic.
QList<QTextLayout::FormatRange> ArabicRanges(const QString& text, const QString& family) {
    QTextCharFormat format;
    format.setFont(FontOf(family));
    QList<QTextLayout::FormatRange> ranges;
    for (int at = 0; at < text.size(); ++at) {
        if (!IsArabic(text[at])) continue;
        if (!ranges.empty() && ranges.back().start + ranges.back().length == at)
            ++ranges.back().length;
        else
            ranges.push_back({at, 1, format});
    }
    return ranges;
}

/// One line of glyphs at the shaping size.
struct Line {
    QList<QGlyphRun> runs;
    /// The left end of the baseline, in the coordinates of the runs.
    QPointF origin;
    qreal width = 0;
};

/// A line ready to paint: letters as outlines, and emoji, which have none, as glyphs.
struct Stroke {
    // Takes the coordinates of the runs to those of the item.
    QTransform place;
    qreal baseline = 0;
    QPainterPath letters;
    QList<QGlyphRun> emoji;
};

Stroke Trace(const Line& line, const QTransform& place) {
    Stroke stroke{.place = place, .baseline = line.origin.y(), .letters = {}, .emoji = {}};
    // Joined Arabic glyphs overlap, and the default odd-even rule would leave holes where they do.
    stroke.letters.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : line.runs) {
        const QRawFont font = run.rawFont();
        if (font.familyName().contains("Emoji")) {
            stroke.emoji.push_back(run);
            continue;
        }
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i)
            stroke.letters.addPath(font.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return stroke;
}

/// Stamps the letters round a circle, and all that once more below as a shadow. Stroking their curves with a pen looks
/// the same and takes ten times as long, which a dozen ticking countdowns cannot afford.
void PaintOutline(QImage& image, const QImage& letters, qreal radius) {
    constexpr qreal PixelsBetweenStamps = 2;
    // A radius of 10 has a circumference of about 62.8 pixels and gets 32 stamps; small radii get
    // 12, so that the outline stays round.
    const int stamps = std::max(12, qCeil(2 * M_PI * radius / PixelsBetweenStamps));
    QPainter painter(&image);
    for (int stamp = 0; stamp < stamps; ++stamp) {
        const qreal angle = 2 * M_PI * stamp / stamps;
        painter.drawImage(qRound(radius * std::cos(angle)), qRound(radius * std::sin(angle)), letters);
    }
    // The copy is needed because the image cannot be its own source while it is painted on. At a
    // radius of 10 it lands 7 pixels lower.
    painter.drawImage(0, qRound(radius * ShadowDrop), image.copy());
}

// Taking the blank by value leaves the caller's image untouched, since the first stroke detaches
// the shared pixels. Emoji are not in the paths and so get no outline.
QImage Silhouette(const std::vector<Stroke>& strokes, const QTransform& toImage, QImage blank, const QColor& color) {
    QPainter painter(&blank);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Stroke& stroke : strokes) {
        painter.setTransform(stroke.place * toImage);
        painter.fillPath(stroke.letters, color);
    }
    // The painter has to let go of the image before it is moved out as the result.
    painter.end();
    return blank;
}

void PaintFace(QPainter& painter, const Stroke& stroke, const QColor& head, const QColor& foot) {
    // The gradient runs in shaping units, from about 46 above the baseline down to it; parts of
    // letters below the baseline keep the foot colour.
    QLinearGradient fill(0, stroke.baseline - 2 * LatinDrop * ShapingSize, 0, stroke.baseline);
    fill.setColorAt(0, head);
    fill.setColorAt(1, foot.alpha() > 0 ? foot : head);
    painter.fillPath(stroke.letters, fill);
    for (const QGlyphRun& run : stroke.emoji) painter.drawGlyphRun({}, run);
}

}  // namespace

/// The text broken into lines at one letter size.
struct Lettering::Block {
    std::vector<Line> lines;
    // From shaping units to item units. The block's width, leading and drop are already in item
    // units, while its lines are not.
    qreal scale = 1;
    qreal width = 0;
    qreal leading = 0;
    qreal drop = 0;

    qreal Height() const { return leading * static_cast<qreal>(lines.size()); }
};

Lettering::Lettering(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &Lettering::textChanged, this, &Lettering::Measure);
    connect(this, &Lettering::sizeChanged, this, &Lettering::Measure);
    connect(this, &Lettering::metricsChanged, this, &Lettering::Measure);
    connect(this, &Lettering::lookChanged, this, &QQuickItem::polish);
    // Nothing is painted while the item is hidden, so it has to be painted when it appears.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void Lettering::componentComplete() {
    QQuickItem::componentComplete();
    Measure();
}

void Lettering::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    // A mere move needs no repaint. MeasureHeight may change the height and so lead back here, but
    // the width is then unchanged and the recursion ends.
    if (!isComponentComplete() || now.size() == before.size()) return;
    if (wrap && now.width() != before.width()) MeasureHeight();
    polish();
}

void Lettering::Measure() {
    if (!isComponentComplete()) return;
    const Block natural = Set(size, Unbounded);
    // The spare unit keeps rounding from shrinking a text in its own implicit width: a natural
    // width of 50.3 with an outline of 3 gives 58, which leaves room for 52.
    setImplicitWidth(text.isEmpty() ? 0 : std::ceil(natural.width + 2 * outline) + 1);
    if (wrap)
        MeasureHeight();
    else
        setImplicitHeight(std::ceil(natural.Height()));
    polish();
}

void Lettering::MeasureHeight() {
    // Before the item has a width, the height is that of the unwrapped text.
    setImplicitHeight(std::ceil(Set(size, width() > 0 ? Room() : Unbounded).Height()));
}

qreal Lettering::Room() const {
    return std::max<qreal>(1, width() - 2 * outline);
}

Lettering::Block Lettering::Set(qreal letterSize, qreal room) const {
    // One character replaces one, so the ranges found in the original text still fit the layout's.
    QTextLayout layout(QString(text).replace('\n', QChar::LineSeparator), FontOf(latinFont));
    const auto arabic = ArabicRanges(text, arabicFont);
    // Lines are laid out from the left whatever their direction, because LineStart places them
    // later.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    // Figures such as "3/10" or "+50" read the same way in every language.
    option.setTextDirection(rightToLeft && !arabic.empty() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setFormats(arabic);

    Block block;
    block.scale = std::max<qreal>(letterSize, 1) / ShapingSize;
    block.leading = letterSize * (arabic.empty() ? LatinLeading : ArabicLeading);
    block.drop = letterSize * (arabic.empty() ? LatinDrop : ArabicDrop);
    layout.beginLayout();
    // The room is converted to shaping units: 100 units at size 20 have a scale of 0.3125 and
    // allow a line of 320.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(std::min(room / block.scale, Unbounded));
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF box = line.naturalTextRect();
        block.lines.push_back({line.glyphRuns(), {box.left(), line.y() + line.ascent()}, box.width()});
        block.width = std::max(block.width, box.width() * block.scale);
    }
    return block;
}

Lettering::Block Lettering::SetToFit() const {
    for (qreal letterSize = size;; letterSize *= ShrinkStep) {
        Block block = Set(letterSize, Room());
        // The air above and below the outer lines may lie outside.
        const qreal inkHeight = block.Height() - block.leading + letterSize;
        // Two Latin lines at size 20 have a height of 52 but need only 46 for their ink. The
        // smallest size is accepted even if the text still overflows, which ends the loop.
        if ((block.width <= Room() + 1 && inkHeight <= height()) || letterSize <= SmallestSize) return block;
    }
}

qreal Lettering::LineStart(qreal lineWidth) const {
    if (align & Qt::AlignHCenter) return (width() - lineWidth) / 2;
    // Left and right swap for right-to-left text: Qt.AlignLeft with rightToLeft set puts the line
    // at the right edge, inside the outline.
    const bool atRight = static_cast<bool>(align & Qt::AlignRight) != rightToLeft;
    return atRight ? width() - outline - lineWidth : outline;
}

void Lettering::updatePolish() {
    // Clearing first makes an item that is hidden, empty or without width drop its old picture, as
    // the update then finds a null image.
    image = {};
    letters = {};
    update();
    if (!isVisible() || text.isEmpty() || width() <= 0) return;

    const Block block = SetToFit();
    std::vector<Stroke> strokes;
    QRectF ink;
    // This is the middle of the first line. With a height of 60 and two lines of 26 it is 17, and
    // the second line's is 43, evenly about 30.
    qreal middle = (height() - block.Height() + block.leading) / 2;
    for (const Line& line : block.lines) {
        const qreal left = LineStart(line.width * block.scale);
        QTransform place = QTransform::fromTranslate(left, middle + block.drop);
        // Transforms apply in reverse order of these calls: the line's origin goes to zero, is
        // scaled, and then lands on the baseline at the left edge.
        place.scale(block.scale, block.scale).translate(-line.origin.x(), -line.origin.y());
        strokes.push_back(Trace(line, place));
        letters |= place.mapRect(strokes.back().letters.controlPointRect());
        ink |= letters;
        // The line's whole box is added because emoji have no outlines to measure.
        ink |= QRectF(left, middle - block.leading / 2, line.width * block.scale, block.leading);
        middle += block.leading;
    }
    // Room for the outline, its shadow and one unit for smoothed edges: an outline of 3 gives 6.1.
    const qreal margin = outline * (1 + ShadowDrop) + 1;
    // Whole units times the density give whole pixels, so the texture is not stretched.
    imageBox = ink.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    image = QImage((imageBox.size() * Density).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return;
    image.fill(Qt::transparent);

    const QTransform toImage = QTransform::fromScale(Density, Density).translate(-imageBox.x(), -imageBox.y());
    // The outline shrinks with a text that had to.
    const qreal radius = outline * Density * block.scale * ShapingSize / std::max<qreal>(size, 1);
    // An outline of 3 at size 20 is 6 pixels wide, and 3 pixels if the text had to shrink to size
    // 10. It goes in before the faces, which would otherwise be covered.
    if (outline > 0) PaintOutline(image, Silhouette(strokes, toImage, image, outlineColor), radius);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const Stroke& stroke : strokes) {
        painter.setTransform(stroke.place * toImage);
        PaintFace(painter, stroke, color, footColor);
    }
}

QSGNode* Lettering::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (image.isNull()) return nullptr;
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // The texture goes with its node, so deleting the old node on the next update frees both.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image.rect());
    node->setRect(imageBox);
    return node;
}

}  // namespace app
