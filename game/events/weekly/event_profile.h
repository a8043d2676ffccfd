#pragma once

#include <span>
#include <string_view>

#include "game/core/config/event_config.h"
#include "game/hooks/weekly_challenge.h"

namespace game {

/// A play that earns points, as the event's page explains it.
struct FeedingPlay {
    const char* textTag;
    /// Empty for the event's own symbol.
    std::string_view picture;
    int symbols;
};

/// All that differs between the four types of weekly event.
struct EventProfile {
    hooks::ChallengeState challengeState;
    /// The points of each play.
    std::string WeeklyEventConfig::*points;
    bool symbolOnReels;
    /// A tint of the kit.
    const char* tint;
    /// In the order of the points.
    std::span<const FeedingPlay> plays;
};

/// Throws for an unknown type.
const EventProfile& EventProfileOf(int eventType);

}  // namespace game
