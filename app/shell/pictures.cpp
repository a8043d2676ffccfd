#include "app/shell/pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace app {
namespace {

constexpr auto format = QImage::Format_ARGB32_Premultiplied;

/// The size at which a picture just fits into what is wanted; a side that is not wanted follows the other.
QSize Fitted(QSize natural, QSize wanted) {
    constexpr int largest = 8192;
    if (wanted.width() <= 0 && wanted.height() <= 0) wanted = natural.boundedTo({largest, largest});
    const QSize box(wanted.width() > 0 ? wanted.width() : largest, wanted.height() > 0 ? wanted.height() : largest);
    return natural.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage Canvas(QSize size) {
    QImage image(size, format);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawEmoji(const QString& emoji, QSize wanted) {
    // The font has one size, so it is drawn at that size and then scaled smoothly.
    constexpr int glyphPixels = 109;
    constexpr QSize cell(136, 136);
    QImage image = Canvas(cell);
    QFont font("Noto Color Emoji");
    font.setPixelSize(glyphPixels);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    painter.end();
    return image.scaled(Fitted(cell, wanted), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool IsSvg(const QByteArray& bytes) {
    return bytes.trimmed().startsWith('<');
}

bool IsSoundSvg(const QByteArray& bytes) {
    return IsSvg(bytes) && QSvgRenderer(bytes).isValid();
}

QImage Decode(const QByteArray& bytes, QSize wanted) {
    if (!IsSvg(bytes)) {
        const QImage image = QImage::fromData(bytes);
        if (image.isNull()) return {};
        return image.scaled(Fitted(image.size(), wanted), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSvgRenderer svg(bytes);
    if (!svg.isValid()) return {};
    QImage image = Canvas(Fitted(svg.defaultSize(), wanted));
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

/// Smears the picture up and down, as on a reel at speed.
QImage Blurred(const QImage& sharp) {
    constexpr int copies = 9;
    QImage image = Canvas(sharp.size());
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(1.0 / copies);
    for (int copy = 0; copy < copies; ++copy) painter.drawImage(0, (copy - copies / 2) * sharp.height() / 32, sharp);
    return image;
}

QImage Greyed(const QImage& coloured) {
    QImage image = coloured.convertToFormat(format);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
            const int grey = qGray(*pixel);
            *pixel = qRgba(grey, grey, grey, qAlpha(*pixel));
        }
    }
    return image;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QUrl Pictures::Address(const QString& name, const QString& effect) {
    return QString("image://%1/%2.%3").arg(providerName, QString(name.toUtf8().toHex()), effect);
}

Pictures::Pictures(const std::filesystem::path& art)
    : QQuickImageProvider(QQuickImageProvider::Image), art(QString::fromStdString(art.string())) {}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize& wanted) {
    constexpr qsizetype largestKept = 300 << 10;
    const QMutexLocker locker(&lock);
    const QString key = QString("%1 %2 %3").arg(id).arg(wanted.width()).arg(wanted.height());
    const QImage* known = recent.object(key);
    const QImage image =
        known ? *known : Draw(QByteArray::fromHex(id.section('.', 0, 0).toLatin1()), id.section('.', 1), wanted);
    if (!known && image.sizeInBytes() <= largestKept) recent.insert(key, new QImage(image), image.sizeInBytes());
    *size = image.size();
    return image;
}

QImage Pictures::Draw(const QString& name, const QString& effect, QSize wanted) {
    if (blank && (name.startsWith("emoji:") || IsSoundSvg(Read(name)))) return Canvas({1, 1});

    QImage image = name.startsWith("emoji:") ? DrawEmoji(name.section(':', 1), wanted) : Decode(Read(name), wanted);
    if (image.isNull()) {
        qWarning("There is no picture %s", qPrintable(name));
        image = Canvas({1, 1});
    }
    if (effect == "blur") image = Blurred(image);
    if (effect == "grey") image = Greyed(image);
    return image;
}

QByteArray Pictures::Read(const QString& name) {
    const QString rest = name.section(':', 1);
    if (name.startsWith("file:")) return ReadFile(rest);
    if (name.startsWith(engine::Bundle::pictureScheme.data())) {
        return ReadFromBundle(rest.section('#', 0, -2), rest.section('#', -1));
    }
    return ReadFile(art + '/' + name + ".svg");
}

QByteArray Pictures::ReadFromBundle(const QString& file, const QString& entry) {
    try {
        if (!bundles.contains(file)) bundles.insert(file, new engine::Bundle(file.toStdString()));
        return QByteArray::fromStdString(bundles[file]->Read(entry.toStdString()));
    } catch (const engine::BundleError&) {
        bundles.remove(file);
        return {};
    }
}

}  // namespace app
