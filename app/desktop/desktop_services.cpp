/*
 * Turns calls to a phone's services into log lines, toasts and a timed dialog. DesktopPush passes
 * its tags to the analytics it was given, under the Mobile service. ToastNotifications keeps a
 * list of what is scheduled and one task that watches it, while TestAdverts counts frames until
 * its dialog has been up for long enough.
 */
#include "app/desktop/desktop_services.h"

#include <array>

#include "app/desktop/toasts.h"
#include "engine/ports/device.h"
#include "engine/ports/transport.h"
#include "engine/runtime.h"

namespace app {

FileAnalytics::FileAnalytics(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "w"), std::fclose) {}

void FileAnalytics::Start(Service service, std::string_view, std::string_view) {
    Write(service, "started");
}

void FileAnalytics::Report(Service service, std::string_view event, const Details& details) {
    std::string line(event);
    for (const auto& [name, value] : details) line += fmt::format(" {}={}", name, value);
    Write(service, line);
}

void FileAnalytics::SetProperty(Service service, std::string_view name, std::string_view value) {
    Write(service, fmt::format("property {}={}", name, value));
}

void FileAnalytics::Write(Service service, std::string_view line) {
    // Indexed by the number of the Service, so the order must follow that enum. A number past the
    // last name makes at() throw.
    constexpr std::array names{"design", "events", "mobile", "attribution"};
    // The pointer is null when the file could not be opened; the game then runs on without a log.
    if (!file) return;
    std::fputs(fmt::format("{}: {}\n", names.at(static_cast<size_t>(service)), line).c_str(), file.get());
    // Flushed after each line, so that a crash does not take the last events with it.
    std::fflush(file.get());
}

ToastNotifications::ToastNotifications(engine::Scene& kept, Toasts& toasts)
    : Component(kept, "ToastNotifications"), toasts(toasts) {}

void ToastNotifications::DeleteChannel(std::string_view id) {
    channels.erase(std::string(id));
    std::erase_if(scheduled, [&](const Scheduled& entry) { return entry.notification.channel == id; });
}

void ToastNotifications::Schedule(const engine::Notification& notification) {
    // A notification for a channel that was not registered, or has been deleted, is dropped
    // silently.
    if (!channels.contains(notification.channel)) return;
    scheduled.push_back({runtime.ports.device->UnixTime() + notification.delay, notification});
    // One watch serves the whole list. It ends once the list is empty, and the next Schedule
    // starts another.
    if (!watching.Running()) watching = Component::Start(Watch());
}

void ToastNotifications::RemoveShown() {
    toasts.Clear();
}

engine::Task<> ToastNotifications::Watch() {
    while (!scheduled.empty()) {
        co_await engine::RealTime(1s);
        // One reading of the clock serves both the posting and the erasing, so an entry that falls
        // due in between is neither lost nor shown twice.
        const auto now = runtime.ports.device->UnixTime();
        for (const auto& [due, notification] : scheduled) {
            if (due <= now) toasts.Post(notification.title, notification.text);
        }
        std::erase_if(scheduled, [&](const Scheduled& entry) { return entry.due <= now; });
    }
}

void DesktopPush::SetTag(std::string_view name, std::string_view value) {
    record.SetProperty(engine::Analytics::Service::Mobile, fmt::format("push.{}", name), value);
}

void DesktopPush::Deliver(const Message& message) {
    if (onReceived) onReceived(message);
    // The message is captured by value, because the tap may come long after the caller's reference
    // has gone.
    toasts.Post(message.title, message.text, [this, message] {
        if (onOpened) onOpened(message);
    });
}

engine::Task<engine::Adverts::Outcome> TestAdverts::ShowRewarded(std::string) {
    constexpr engine::Duration length = 11s;  // The game counts no view under ten seconds.
    if (panel.Shown() || !runtime.ports.transport->Reachable()) co_return Outcome::Unavailable;

    const auto shown = panel.Hold();
    for (engine::Duration passed; passed < length; passed += co_await engine::NextFrame()) {
        if (!panel.Shown()) co_return Outcome::Skipped;
        progress.Set(passed.count(), length.count());
        // Rounded up: with 0.8 s passed, 10.2 s are left and the text says 11. It says 1 during
        // the last second, not 0.
        progress.SetText(std::to_string(std::chrono::ceil<std::chrono::seconds>(length - passed).count()));
    }
    co_return Outcome::Watched;
}

}  // namespace app
