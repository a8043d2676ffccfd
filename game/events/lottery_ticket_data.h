#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/language.h"

namespace game {

/// The terms of an event's money lottery. All are 0 while it is off.
struct LotteryTicketData {
    /// Reads "state-cap-reward-winners". The lottery is for Persian only, and a text with a part missing is off.
    static LotteryTicketData Read(std::string_view text, Language language);

    /// The prize as it is listed and claimed.
    int64_t Tomans() const { return ticketReward / 10; }
    bool Covers(int rank) const { return rank >= 1 && rank <= ticketCapCount; }
    bool operator==(const LotteryTicketData&) const = default;

    bool ticketState = false;
    /// The draw is among the ranks up to this one.
    int ticketCapCount = 0;
    /// For each winner, in rials.
    int64_t ticketReward = 0;
    int ticketWinnerCount = 0;
};

}  // namespace game
