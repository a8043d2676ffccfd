#pragma once

#include <QGuiApplication>
#include <memory>

namespace tests {

/// The application that a suite of screen tests runs in, drawing to no display. One at a time.
inline std::unique_ptr<QGuiApplication> OffscreenApplication() {
    static int count = 1;
    static char name[] = "kit_tests";
    static char* arguments[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(count, arguments);
}

}  // namespace tests
