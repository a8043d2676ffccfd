#pragma once

#include "game/hooks/slots.h"

namespace game::hooks {

/// What has a start operation. The first reading of the server clock starts those up to MainLeague, in this order.
enum class Feature {
    ElixirRefill,
    DailyTimer,
    ComebackGift,
    UserMessages,
    PurchaseWheel,
    Video,
    GoldenWay,
    Deal,
    Accelerator,
    Castle,
    Sky,
    Museum,
    Mansion,
    Legendary,
    Treasure,
    Jungle,
    Alchemy,
    Arcade,
    Medals,
    Cards,
    Marathon,
    Team,
    Calendar,
    Duel,
    AutomaticName,
    MiniLeague,
    DayCycle,
    Festival,
    MainLeague,

    // Started by the opening spins or by the unlock ladder, besides what these do by themselves.
    TaskLadder,
    WeeklyEvent,
};

/// The start operations. Each tests for itself whether its feature is open, and is harmless when it is run again.
struct FeatureStarts : Slots<Feature> {};

}  // namespace game::hooks
