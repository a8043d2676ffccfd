#pragma once

#include "game/core/dates.h"

namespace game {

/// How long ago a player was seen: what stands before a text, and that text's tag.
struct LastSeen {
    std::string lead;
    std::string_view tag;
    bool operator==(const LastSeen&) const = default;
};

inline LastSeen LastSeenAfter(TimeSpan absence) {
    constexpr int mostDays = 10;
    constexpr int fewestMinutes = 4;
    if (absence.Days() > mostDays) return {"", "lastSeen4"};
    if (absence.Days() > 0) return {std::to_string(absence.Days()) + " ", "lastSeen3"};
    if (absence.Hours() > 0) return {std::to_string(absence.Hours()) + "  ", "lastSeen5"};
    if (absence.Minutes() >= fewestMinutes) return {std::to_string(absence.Minutes()) + " ", "lastSeen7"};
    return {"", "lastSeen6"};
}

}  // namespace game
