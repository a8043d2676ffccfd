#pragma once

#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimeZone>
#include <QUrl>

#include "app/desktop/desktop_device.h"

namespace app {

/// This machine's clock, time zone, browser and clipboard.
class RealSystem : public System {
public:
    std::chrono::milliseconds UnixTime() const override {
        return std::chrono::milliseconds(QDateTime::currentMSecsSinceEpoch());
    }
    std::chrono::minutes UtcOffset() const override {
        return std::chrono::minutes(QDateTime::currentDateTime().offsetFromUtc() / 60);
    }
    std::chrono::minutes StandardUtcOffset() const override {
        return std::chrono::minutes(QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTime()) / 60);
    }
    /// Links come from the server too, so only web and mail addresses are handed to the desktop.
    bool OpenLink(std::string_view link) override {
        const QUrl url(QString::fromUtf8(link));
        return QStringList{"https", "http", "mailto"}.contains(url.scheme()) && QDesktopServices::openUrl(url);
    }
    void CopyToClipboard(std::string_view text) override {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    }
};

}  // namespace app
