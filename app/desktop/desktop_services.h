#pragma once

#include <filesystem>
#include <set>

#include "engine/ports/adverts.h"
#include "engine/ports/analytics.h"
#include "engine/ports/notifications.h"
#include "engine/scene.h"

// The desktop's stand-ins for the services of a phone. None of them talks to anything outside this machine.
namespace app {

class Toasts;

/// Writes what the analytics services would be told to a file, a line for each event. The file holds the last run.
class FileAnalytics : public engine::Analytics {
public:
    explicit FileAnalytics(const std::filesystem::path& path);

    void Start(Service service, std::string_view key, std::string_view secret) override;
    void Report(Service service, std::string_view event, const Details& details) override;
    void SetProperty(Service service, std::string_view name, std::string_view value) override;

private:
    void Write(Service service, std::string_view line);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

/// Shows local notifications as toasts, if the game still runs when they are due.
class ToastNotifications : public engine::Component, public engine::Notifications {
public:
    ToastNotifications(engine::Scene& kept, Toasts& toasts);

    void RegisterChannel(const engine::NotificationChannel& channel) override { channels.insert(channel.id); }
    void DeleteChannel(std::string_view id) override;
    void Schedule(const engine::Notification& notification) override;
    void CancelScheduled() override { scheduled.clear(); }
    void RemoveShown() override;

private:
    struct Scheduled {
        std::chrono::milliseconds due;
        engine::Notification notification;
    };

    engine::Task<> Watch();

    Toasts& toasts;
    std::set<std::string, std::less<>> channels;
    std::vector<Scheduled> scheduled;
    engine::TaskHandle watching;
};

/// A push registration whose address is the player's user id. Messages show as toasts.
class DesktopPush : public engine::Push {
public:
    DesktopPush(engine::Analytics& record, Toasts& toasts) : record(record), toasts(toasts) {}

    void Start(std::string_view) override { started = true; }
    std::string PlayerId() const override { return started ? userId : ""; }
    void SetExternalId(std::string_view id) override { userId = id; }
    void SetTag(std::string_view name, std::string_view value) override;
    void Deliver(const Message& message) override;

private:
    engine::Analytics& record;
    Toasts& toasts;
    bool started = false;
    std::string userId;
};

/// An advert that advertises nothing: it runs its seconds, and can be left early.
class TestAdverts : public engine::Component, public engine::Adverts {
public:
    explicit TestAdverts(engine::Scene& kept) : Component(kept, "TestAdverts") {}

    engine::Task<Outcome> ShowRewarded(std::string placement) override;

private:
    ui::Dialog panel{*this, "panel", "desktop/Advert", {}, ui::Layer::Alert};
    ui::Bar progress{panel, "progress"};
};

}  // namespace app
