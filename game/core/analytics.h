#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ports/analytics.h"
#include "engine/task.h"
#include "game/core/logger.h"

namespace game {

class Game;

/// Whether the player gained or spent.
enum class ResourceFlow { Source, Sink };

/// Tells the analytics services and the backend what the player does. Every call returns at once, and a service's
/// failure is only logged.
class Analytics {
public:
    using Service = engine::Analytics::Service;
    using Details = engine::Analytics::Details;

    explicit Analytics(Game& game);

    void DesignEvent(std::string_view name) const { Report(Service::Design, name); }
    void DesignEvent(std::string_view name, double value) const;
    /// An event of the event service.
    void Event(std::string_view name, const Details& details = {}) const { Report(Service::Events, name, details); }
    void ResourceEvent(ResourceFlow flow, std::string_view currency, int64_t amount, std::string_view itemType,
                       std::string_view itemId) const;
    /// A row of "game_events" with the player's present state, and then an event of the mobile service.
    void SupabaseEvent(std::string_view eventName, double eventValue = 0);
    /// A funnel step: a design event, an event and a backend row of the same name.
    void Funnel(std::string_view step);

    void Start(Service service, std::string_view key = {}, std::string_view secret = {}) const;
    void Report(Service service, std::string_view name, const Details& details = {}) const;
    /// A user property or custom dimension.
    void SetProperty(Service service, std::string_view name, std::string_view value) const;

private:
    engine::Task<> InsertEvent(std::string eventName, double eventValue);
    void Tell(const std::function<void(engine::Analytics&)>& message) const;

    Game& game;
    Logger log;
    engine::TaskGroup tasks;
};

}  // namespace game
