#pragma once

#include <functional>
#include <map>

namespace game::hooks {

/// What an operator's edit asks of the timed events, and the number that comes with it.
enum class EventEdit {
    MarathonPack,  ///< The pack that was paid for, from 0.
    WayScore,      ///< None: the saved score has changed.
    TaskSlider,    ///< The steps to add, or -1 to start again.
    TaskCancel,    ///< None: the level's skip can be bought again.
};

/// Each event's room fills in its own. An edit that needs an empty slot is not applied.
struct EventEdits : std::map<EventEdit, std::function<void(int)>> {};

}  // namespace game::hooks
