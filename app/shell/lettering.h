#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QString>

namespace app {

/// Plain text with a thick round outline, centred on its letters and shrunk until it fits.
/// Qt Quick's own outline is one pixel wide, and the software renderer has no effects to widen it.
class Lettering : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
    Q_PROPERTY(qreal size MEMBER size NOTIFY sizeChanged)
    Q_PROPERTY(qreal outline MEMBER outline NOTIFY metricsChanged)
    Q_PROPERTY(bool wrap MEMBER wrap NOTIFY metricsChanged)
    Q_PROPERTY(QString latinFont MEMBER latinFont NOTIFY metricsChanged)
    Q_PROPERTY(QString arabicFont MEMBER arabicFont NOTIFY metricsChanged)
    Q_PROPERTY(bool rightToLeft MEMBER rightToLeft NOTIFY metricsChanged)
    /// Qt.AlignLeft and Qt.AlignRight mean the start and the end of the line.
    Q_PROPERTY(int align MEMBER align NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    /// The colour at the foot of the letters; transparent for a flat fill.
    Q_PROPERTY(QColor footColor MEMBER footColor NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY lookChanged)

public:
    explicit Lettering(QQuickItem* parent = nullptr);

    const QString& Text() const { return text; }
    /// Where the letters of the last drawing lie, in the item's own units; empty when nothing is drawn.
    QRectF Letters() const { return letters; }

signals:
    void textChanged();
    void sizeChanged();
    void metricsChanged();
    void lookChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    struct Block;

    void Measure();
    void MeasureHeight();
    Block Set(qreal letterSize, qreal room) const;
    Block SetToFit() const;
    qreal Room() const;
    qreal LineStart(qreal lineWidth) const;

    QString text;
    qreal size = 20;
    qreal outline = 0;
    bool wrap = false;
    QString latinFont;
    QString arabicFont;
    bool rightToLeft = false;
    int align = Qt::AlignHCenter;
    QColor color = Qt::white;
    QColor footColor = Qt::transparent;
    QColor outlineColor = Qt::black;
    /// The painted letters, and where they lie; their ink may reach beyond the item.
    QImage image;
    QRectF imageBox;
    QRectF letters;
};

}  // namespace app
