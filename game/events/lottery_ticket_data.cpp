/*
 * Splits a lottery's text at its dashes, and answers all zeros unless the first part is 1.
 */
#include "game/events/lottery_ticket_data.h"

#include "game/core/mire_utility.h"
#include "game/core/texts.h"

namespace game {

LotteryTicketData LotteryTicketData::Read(std::string_view text, Language language) {
    using MireUtility::StrToInt;
    const std::vector<std::string> parts = Split(TrimEnd(text), "-");
    if (language != Language::Persian || parts.size() < 4 || StrToInt(parts[0]) != 1) return {};
    // For Persian, "1-100-5000000-3" gives a cap of 100, 5,000,000 rials each and 3 winners.
    return {true, StrToInt(parts[1]), MireUtility::StrToLong(parts[2]), StrToInt(parts[3])};
}

}  // namespace game
