#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>
#include <QThreadPool>
#include <filesystem>

#include "engine/bundle.h"

namespace app {

/// Draws the pictures that widgets and screens name: shipped art, downloaded files and bundle entries.
class Pictures : public QQuickImageProvider {
public:
    static constexpr const char* providerName = "picture";
    static QUrl Address(const QString& name, const QString& effect);

    /// Keeps what it has drawn in `drawn`, so that the next start need not draw it again; not when that is empty.
    Pictures(const std::filesystem::path& art, std::filesystem::path drawn);
    ~Pictures() override;
    /// From now on pictures are only checked, and come out blank. For a run that nobody looks at.
    void LeaveBlank() { blank = true; }
    QImage requestImage(const QString& id, QSize* size, const QSize& wanted) override;

private:
    QImage Draw(const QString& name, const QString& effect, QSize wanted);
    QByteArray Read(const QString& name);
    QByteArray ReadFromBundle(const QString& file, const QString& entry);
    /// Where a picture drawn from `name` at this size would be kept. Empty for one that is not kept.
    std::filesystem::path KeptFile(const QString& name, const QString& effect, QSize wanted) const;
    void Keep(const std::filesystem::path& file, const QImage& image);

    QString art;
    std::filesystem::path drawn;
    /// Writes what is kept, so that drawing does not wait for the disk.
    QThreadPool writer;
    bool blank = false;
    QMutex lock;
    /// QML forgets a picture soon after its last use, and reels and coins want theirs again at every spin.
    QCache<QString, QImage> recent{6 << 20};
    QCache<QString, engine::Bundle> bundles{4};
};

}  // namespace app
