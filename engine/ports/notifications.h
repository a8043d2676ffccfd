#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct NotificationChannel {
    enum class Importance { Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    /// How long from now; one that is overdue shows at once.
    std::chrono::seconds delay{};
};

/// Reminders that the device shows by itself.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Also cancels what is scheduled on the channel.
    virtual void DeleteChannel(std::string_view id) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelScheduled() = 0;
    virtual void RemoveShown() = 0;
};

/// The service that brings messages from the backend to this device.
class Push {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    virtual ~Push() = default;
    virtual void Start(std::string_view appId) = 0;
    /// The address by which others reach this device; empty before Start.
    virtual std::string PlayerId() const = 0;
    virtual void SetExternalId(std::string_view userId) = 0;
    virtual void SetTag(std::string_view name, std::string_view value) = 0;
    /// Shows a message that the backend has brought for this device.
    virtual void Deliver(const Message& message) = 0;

    /// A message arrived while the game is in front; the player opened one. Whoever sets these clears them again.
    std::function<void(const Message&)> onReceived;
    std::function<void(const Message&)> onOpened;
};

}  // namespace engine
