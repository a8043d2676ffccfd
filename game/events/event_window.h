#pragma once

#include "game/leagues/league_season.h"

namespace game {

/// The time in which an event runs: from its start, up to but not including its end.
struct EventWindow {
    /// None when either text is no date.
    static std::optional<EventWindow> Read(std::string_view start, std::string_view end) {
        const auto startTime = DateTime::TryParse(start);
        const auto endTime = DateTime::TryParse(end);
        if (!startTime || !endTime) return std::nullopt;
        return EventWindow{*startTime, *endTime};
    }

    LeagueState StateAt(DateTime now) const {
        if (now >= endTime) return LeagueState::Ended;
        return now < startTime ? LeagueState::NotStarted : LeagueState::Running;
    }

    DateTime startTime;
    DateTime endTime;
};

}  // namespace game
