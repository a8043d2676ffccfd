#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/core/language.h"

namespace game {

struct Settings;

/// The app's web page in the store of a stored channel ("pStore"); empty for a channel without one.
std::string StoreWebPage(const Settings& settings, int storeNumber);
/// Where a player of that channel rates the game: in the store's app on Android, and else on its web page.
std::string RatingPage(const Settings& settings, int storeNumber, bool android);

/// A number of uses of a player's code, and what its owner gets for reaching it.
struct ReferralStep {
    int count = 0;
    int64_t reward = 0;

    bool operator==(const ReferralStep&) const = default;
};

struct ReferralStanding {
    /// The highest step that the uses have reached.
    std::optional<ReferralStep> reached;
    /// None when the ladder is finished.
    std::optional<ReferralStep> next;
};

ReferralStanding StandingOn(std::span<const ReferralStep> ladder, int uses);

}  // namespace game
