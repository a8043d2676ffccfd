/*
 * Turns a picture's name, effect and wanted size into pixels for QML, trying the cheapest way
 * first: a small cache in memory, then a folder of finished drawings, then decoding the source
 * itself. requestImage walks that path under one lock, which also guards the opened bundles, while
 * a single background thread writes new drawings to the folder. A drawing's file name is a hash
 * that takes in the source's stamp, so a changed source simply misses its old drawing. The folder
 * is trimmed only when the provider is made.
 */
#include "app/shell/pictures.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace app {
namespace {

// Four bytes a pixel with no padding between rows, on which Greyed, WriteKept and ReadKept rely.
// Kept files hold these bytes raw, so a change here needs a new keptMark.
constexpr auto format = QImage::Format_ARGB32_Premultiplied;

/// The size at which a picture just fits into what is wanted; a side that is not wanted follows the other.
QSize Fitted(QSize natural, QSize wanted) {
    constexpr int largest = 8192;
    // With neither side wanted the picture keeps its own size up to the limit: 20000 by 10000 gets
    // a box of 8192 by 8192 and comes out 8192 by 4096.
    if (wanted.width() <= 0 && wanted.height() <= 0) wanted = natural.boundedTo({largest, largest});
    const QSize box(wanted.width() > 0 ? wanted.width() : largest, wanted.height() > 0 ? wanted.height() : largest);
    // A picture of 100 by 50 wanted 200 wide becomes 200 by 100. A very flat one could round to a
    // height of zero, which would make a null image, hence the floor of one pixel.
    return natural.scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage Canvas(QSize size) {
    QImage image(size, format);
    // A new QImage holds whatever was in memory, and drawing blends onto it.
    image.fill(Qt::transparent);
    return image;
}

// Looks only at the first byte that is not white space. Empty bytes count as raster, and then
// decode to a null image.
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
    // Each copy adds a ninth of its colour and alpha, so a solid area under all nine sums to about
    // its old value. Ordinary painting over one another would leave it partly see-through.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setOpacity(1.0 / copies);
    // The shifts lie evenly about zero: at a height of 320 they run from -40 to 40 in steps of 10.
    // What leaves the canvas is cut off.
    for (int copy = 0; copy < copies; ++copy) painter.drawImage(0, (copy - copies / 2) * sharp.height() / 32, sharp);
    return image;
}

QImage Greyed(const QImage& coloured) {
    QImage image = coloured.convertToFormat(format);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
            // The channels are already multiplied by alpha. A weighted mean cannot exceed the
            // largest of them, so the pixel stays valid with its alpha unchanged.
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

// A kept picture is a mark, its size and its pixels as they lie in memory, so that reading it is one copy. The mark
// changes with the form.
constexpr quint32 keptMark = 0x54425032;
constexpr qint64 keptHeaderBytes = 3 * sizeof(quint32);
constexpr uintmax_t mostKeptBytes = 64 << 20;

bool WriteKept(QIODevice& file, const QImage& image) {
    QDataStream out(&file);
    out << keptMark << quint32(image.width()) << quint32(image.height());
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    return out.status() == QDataStream::Ok;
}

/// Null for anything but a whole picture in the form that WriteKept writes.
QImage ReadKept(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QDataStream in(&file);
    quint32 mark = 0, width = 0, height = 0;
    in >> mark >> width >> height;
    constexpr quint32 largest = 8192;
    // Checked before the image is made, so that a damaged header cannot ask for a huge allocation.
    // At 8192 a side the pixels take 256 MiB, which still fits the int cast below.
    if (in.status() != QDataStream::Ok || mark != keptMark || width == 0 || height == 0 || width > largest ||
        height > largest) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), format);
    // Refuses a file that was cut short or has extra bytes: 100 by 50 must be exactly 12 + 20000
    // bytes long.
    if (file.size() != keptHeaderBytes + image.sizeInBytes()) return {};
    if (in.readRawData(reinterpret_cast<char*>(image.bits()), static_cast<int>(image.sizeInBytes())) !=
        image.sizeInBytes()) {
        return {};
    }
    return image;
}

/// The source's length and time of writing, or empty when it cannot be told. A picture is drawn again once its source
/// changes.
QString Stamp(const std::filesystem::path& source) {
    std::error_code error;
    const uintmax_t length = file_size(source, error);
    if (error) return {};
    const auto written = last_write_time(source, error);
    if (error) return {};
    return QString("%1 %2").arg(length).arg(written.time_since_epoch().count());
}

/// Once all that is kept has grown too large, forgets the pictures that were shown least lately, down to three
/// quarters of the most. A picture's time of writing is when it was last shown.
void Bound(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
    uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        total += entry.file_size(error);
        files.emplace_back(entry.last_write_time(error), entry.path());
    }
    if (total <= mostKeptBytes) return;
    std::sort(files.begin(), files.end());
    for (const auto& [shown, file] : files) {
        // Trimming starts above 64 MiB but goes on down to 48, so a few new drawings do not set it
        // off again at the next start.
        if (total <= mostKeptBytes / 4 * 3) break;
        total -= std::filesystem::file_size(file, error);
        std::filesystem::remove(file, error);
    }
}

}  // namespace

// The name goes in as hex, so its colons, slashes, dots and "#" cannot upset the URL, and the
// first dot surely ends it. "a.b" with "grey" gives "612e62.grey".
QUrl Pictures::Address(const QString& name, const QString& effect) {
    return QString("image://%1/%2.%3").arg(providerName, QString(name.toUtf8().toHex()), effect);
}

Pictures::Pictures(const std::filesystem::path& art, std::filesystem::path drawn)
    : QQuickImageProvider(QQuickImageProvider::Image),
      art(QString::fromStdString(art.string())),
      drawn(std::move(drawn)) {
    writer.setMaxThreadCount(1);
    // The parameter hides the member and has been moved from, so only `this->drawn` holds the
    // path. Trimming here comes before the writer has any work.
    if (!this->drawn.empty()) Bound(this->drawn);
}

Pictures::~Pictures() {
    writer.waitForDone();
}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize& wanted) {
    constexpr qsizetype largestKept = 300 << 10;
    // Held while drawing too, because Draw reaches `bundles`, and neither QCache may be used from
    // two threads at once.
    const QMutexLocker locker(&lock);
    const QString key = QString("%1 %2 %3").arg(id).arg(wanted.width()).arg(wanted.height());
    const QImage* known = recent.object(key);
    QImage image = known ? *known : QImage();
    if (!known) {
        const QString name = QByteArray::fromHex(id.section('.', 0, 0).toLatin1());
        const QString effect = id.section('.', 1);
        const std::filesystem::path kept = KeptFile(name, effect, wanted);
        if (!kept.empty()) image = ReadKept(kept);
        if (!image.isNull()) {
            std::error_code ignored;
            // Marks the drawing as just shown, which is the order Bound goes by.
            last_write_time(kept, std::filesystem::file_time_type::clock::now(), ignored);
        } else {
            image = Draw(name, effect, wanted);
            if (!kept.empty() && !image.isNull()) Keep(kept, image);
        }
        if (image.isNull()) {
            qWarning("There is no picture %s", qPrintable(name));
            image = Canvas({1, 1});
        }
    }
    // The cost is in bytes against a budget of 6 MiB, so one large picture cannot push out many
    // small ones. 320 by 240 is 307200 bytes and just gets in. The cache owns the new QImage,
    // which shares its pixels with the one returned.
    if (!known && image.sizeInBytes() <= largestKept) recent.insert(key, new QImage(image), image.sizeInBytes());
    *size = image.size();
    return image;
}

QImage Pictures::Draw(const QString& name, const QString& effect, QSize wanted) {
    // A faulty SVG falls through to Decode and comes back null, so a blank run still warns of it.
    // Raster pictures are decoded as usual.
    if (blank && IsSoundSvg(Read(name))) return Canvas({1, 1});

    QImage image = Decode(Read(name), wanted);
    if (image.isNull()) return image;
    if (effect == "blur") image = Blurred(image);
    if (effect == "grey") image = Greyed(image);
    return image;
}

std::filesystem::path Pictures::KeptFile(const QString& name, const QString& effect, QSize wanted) const {
    // Blank pictures must not be kept, or a later run would show them as the real drawing.
    if (drawn.empty() || blank) return {};
    const QString rest = name.section(':', 1);
    // Has to find the same source file as Read does. For a bundle that is the whole zip, so a new
    // zip gives all its pictures new keys.
    const QString source = name.startsWith("file:")                                ? rest
                           : name.startsWith(engine::Bundle::pictureScheme.data()) ? rest.section('#', 0, -2)
                                                                                   : art + '/' + name + ".svg";
    const QString stamp = Stamp(source.toStdString());
    if (stamp.isEmpty()) return {};
    const QString key =
        QString("%1\n%2\n%3x%4\n%5").arg(name, effect).arg(wanted.width()).arg(wanted.height()).arg(stamp);
    return drawn / QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
}

// Only what is drawn in the form of the shipped pictures is kept: the others would not come back the same.
void Pictures::Keep(const std::filesystem::path& file, const QImage& image) {
    // ReadKept builds each image in this one format, whatever was written.
    if (image.format() != format) return;
    writer.start([file, image] {
        QSaveFile out(QString::fromStdString(file.string()));
        // QSaveFile puts the file in place only at commit, so ReadKept does not meet a
        // half-written one.
        if (out.open(QIODevice::WriteOnly) && WriteKept(out, image)) out.commit();
    });
}

QByteArray Pictures::Read(const QString& name) {
    const QString rest = name.section(':', 1);
    if (name.startsWith("file:")) return ReadFile(rest);
    if (name.startsWith(engine::Bundle::pictureScheme.data())) {
        // Split at the last "#", so the bundle's own path may contain one: "/x/a#1.zip#coin.png"
        // is the entry "coin.png" in "/x/a#1.zip".
        return ReadFromBundle(rest.section('#', 0, -2), rest.section('#', -1));
    }
    return ReadFile(art + '/' + name + ".svg");
}

QByteArray Pictures::ReadFromBundle(const QString& file, const QString& entry) {
    try {
        if (!bundles.contains(file)) bundles.insert(file, new engine::Bundle(file.toStdString()));
        return QByteArray::fromStdString(bundles[file]->Read(entry.toStdString()));
    } catch (const engine::BundleError&) {
        // Forgets the opened bundle, so that the next request reads the file afresh.
        bundles.remove(file);
        return {};
    }
}

}  // namespace app
