/*
 * Starts the game as a desktop program: main reads the command line, and Run builds the game,
 * shows its window and drives it from a timer. Each tick advances the runtime by the time that has
 * passed and then flushes the changes to the screen.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

#include "app/host/host.h"
#include "app/shell/http_transport.h"
#include "app/shell/real_system.h"
#include "app/shell/speakers.h"
#include "app/shell/view.h"
#include "game/core/settings.h"

namespace app {
namespace {

constexpr auto tick = 8ms;
/// After a stall the game goes on where it was, instead of racing through the time that it missed.
constexpr auto longestFrame = 250ms;

// The connections hold the runtime by reference, so it has to outlive the window. Run sees to that
// by making the host first, as locals are destroyed in reverse order.
void FollowWindow(QQuickWindow& window, engine::Runtime& runtime) {
    QObject::connect(&window, &QWindow::activeChanged, [&] { runtime.SetFocused(window.isActive()); });
    QObject::connect(&window, &QWindow::windowStateChanged, [&, paused = false](Qt::WindowState state) mutable {
        if (std::exchange(paused, state == Qt::WindowMinimized) != paused) runtime.SetPaused(paused);
    });
}

int Run(Host::Options options) {
    // The share folder lies beside the program's own: for /opt/game/bin it is /opt/game/share.
    const auto share =
        std::filesystem::path(QGuiApplication::applicationDirPath().toStdString()).parent_path() / "share";
    // This comes before the settings are loaded, since they are read from the package folder.
    options.folders = {absolute(options.folders.data), share / "package"};
    options.seed = QRandomGenerator::system()->generate64();
    // An address from the command line or the environment wins; the packaged one fills in when
    // neither is given.
    if (options.serverUrl.empty()) options.serverUrl = game::Settings::Load(options.folders.package).supabaseUrl;

    // The folder has to exist before the lock file can be created in it.
    create_directories(options.folders.data);
    QLockFile lock((options.folders.data / "running.lock").c_str());
    // Qt treats a lock as stale after 30 seconds by default, and a game lasts longer. Zero turns
    // that age limit off.
    lock.setStaleLockTime(0);
    if (!lock.tryLock())
        throw std::runtime_error("this profile is being played already; choose another with --profile");

    HttpTransport transport(options.serverUrl);
    Speakers speakers(options.folders.package / "sounds");
    RealSystem system;
    Host host(options, transport, speakers, system);
    engine::Runtime& runtime = host.Runtime();

    QQuickWindow window;
    View view(runtime, window, share / "screens");
    window.setTitle("Tollbrisk");
    window.setIcon(QIcon((options.folders.package / "art/slot/logo.svg").c_str()));
    // The window takes the page's size, or less on a small screen, and keeps its shape. A page of
    // 1000 by 2000 with 1000 by 1000 available is bounded to 940 by 940 and becomes 470 by 940.
    window.resize(
        View::pageSize.scaled(View::pageSize.boundedTo(window.screen()->availableSize() * 0.94), Qt::KeepAspectRatio));
    FollowWindow(window, runtime);
    window.show();

    QElapsedTimer stopwatch;
    QTimer frames;
    // After a gap of 2 s the game advances 250 ms. Because last is set to now even then, the
    // remaining 1.75 s are dropped and not made up in later ticks.
    QObject::connect(&frames, &QTimer::timeout, [&, last = 0ns]() mutable {
        const std::chrono::nanoseconds now(stopwatch.nsecsElapsed());
        runtime.Advance(std::min<engine::Duration>(now - std::exchange(last, now), longestFrame));
        view.Widgets().Flush();
        if (runtime.HasQuit()) QGuiApplication::quit();
    });
    stopwatch.start();
    frames.setTimerType(Qt::PreciseTimer);
    frames.start(tick);

    const int status = QGuiApplication::exec();
    // Closing the window ends the event loop without the runtime having quit, so it is told here,
    // while the host and the view still exist.
    runtime.Quit();
    return status;
}

}  // namespace
}  // namespace app

// The arguments are parsed before the application object exists, so help and usage errors need no
// display. What Run throws is printed and becomes exit status 1.
int main(int argc, char** argv) {
    app::Host::Options options;
    bool verbose = false;
    CLI::App command("Tollbrisk");
    command.add_option("--profile", options.folders.data, "The folder that this player's device keeps its data in")
        ->required();
    command.add_option("--language", options.language)->check(CLI::IsMember({"fa", "en", "ar"}));
    command.add_option("--server", options.serverUrl, "The backend's address")->envname("TOLLBRISK_SERVER");
    command.add_flag("--verbose", verbose, "Print the debug log");
    CLI11_PARSE(command, argc, argv);
    if (verbose) options.console = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };

    const QGuiApplication application(argc, argv);
    try {
        return app::Run(std::move(options));
    } catch (const std::exception& error) {
        fmt::print(stderr, "tollbrisk: {}\n", error.what());
        return 1;
    }
}
