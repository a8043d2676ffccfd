/*
 * Maps an event type number to a fixed profile, which the event's manager and view read in place
 * of branching on the type.
 */
#include "game/events/weekly/event_profile.h"

#include <array>

namespace game {
namespace {

using enum hooks::ChallengeState;

// The order matters: the view pairs each play with the configured points at the same position.
constexpr FeedingPlay mixedPlays[] = {{"eventPartDes1", "icon/attack", 1},
                                      {"eventPartDes2", "icon/shield", 1},
                                      {"eventPartDes3", "icon/raid", 1},
                                      {"eventPartDes4", "icon/raid", 2},
                                      {"eventPartDes5", "", 3}};
constexpr FeedingPlay symbolPlays[] = {{"eventPartDes6", "", 1}, {"eventPartDes7", "", 2}, {"eventPartDes5", "", 3}};
constexpr FeedingPlay attackPlays[] = {
    {"eventPartDes6", "icon/attack", 1}, {"eventPartDes7", "icon/attack", 2}, {"eventPartDes8", "icon/attack", 3}};
constexpr FeedingPlay raidPlays[] = {
    {"eventPartDes6", "icon/raid", 1}, {"eventPartDes7", "icon/raid", 2}, {"eventPartDes9", "icon/raid", 3}};

// The position is the event type, so 0 is EventTriples and 3 is Raids; reordering would change
// running events.
constexpr std::array<EventProfile, 4> profiles{{
    {EventTriples, &WeeklyEventConfig::triplePoints, true, "pink", mixedPlays},
    {EventSymbols, &WeeklyEventConfig::symbolPoints, true, "teal", symbolPlays},
    {Attacks, &WeeklyEventConfig::attackPoints, false, "orange", attackPlays},
    {Raids, &WeeklyEventConfig::raidPoints, false, "blue", raidPlays},
}};

}  // namespace

const EventProfile& EventProfileOf(int eventType) {
    // A negative type becomes a huge index, so at() throws for -1 just as for 4.
    return profiles.at(static_cast<size_t>(eventType));
}

}  // namespace game
