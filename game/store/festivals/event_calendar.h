#pragma once

#include "game/slot/manager.h"

namespace game {

/// Lets an event begin while the game is running. The loader applies only the configuration rows whose window is open;
/// this applies each of the others when its time comes, and tells the feature.
class EventCalendar : public Manager {
public:
    explicit EventCalendar(slotManager& hub) : Manager(hub, "EventCalendar") {}

    /// `start` runs after a row of this name has been applied. Rows that nobody asks for wait for the next launch.
    void OnOpening(std::string configName, std::function<void()> start) {
        starts[std::move(configName)] = std::move(start);
    }

    void OnStart() override { Start(Watch()); }

private:
    engine::Task<> Watch();

    std::map<std::string, std::function<void()>> starts;
};

}  // namespace game
