#pragma once

#include <algorithm>
#include <string_view>

#include "game/core/backend/letter_kinds.h"

namespace soak {

/// How the book follows each kind that pays or costs. The game declares its kinds before anything is posted; the book
/// names each that pays or costs, so that a new one cannot slip past it.
struct KindBooking {
    std::string_view kind;
    /// Whether the book sets what the reading of each of its answers moved against what the entry says it moves.
    bool asRead;
    /// Where the book follows it otherwise, or "" for a kind that the soak's players never send: reading one fails.
    std::string_view elsewhere = "";
};

inline constexpr KindBooking bookings[] = {
    {"payment", false, "each grant as it is made, and the save's totals against the grants that the server holds"},
    {"claim", true},
    {"giftCode", true},
    // Its minutes go into the missions, which no holding keeps: its reading moves none.
    {"marathonPack", true},
    {"referralUse", false},
    {"duelJudgement", false, "the save's wins against the duels that the server settled"},
    {"team_gift_take", true},
    {"save_edit", true},
    {"party_create_new", true},
    {"party_update_info", true},
    {"team_request", false, "the save's counts of requests against the team's chat"},
    {"team_gift", true},
    {"mine_rubies", true},
};

inline const KindBooking* BookingOf(std::string_view kind) {
    const game::LetterKind* declared = game::FindLetterKind(kind);
    if (declared == nullptr) return nullptr;
    const auto* found = std::ranges::find(bookings, declared->name, &KindBooking::kind);
    return found == std::end(bookings) ? nullptr : found;
}

inline bool PaysOrCosts(const game::LetterKind& kind) {
    return kind.reading == game::LetterReading::Pays || kind.reading == game::LetterReading::Costs;
}

}  // namespace soak
