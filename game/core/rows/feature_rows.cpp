/*
 * Formats prize claims and account deletion requests as labelled text, each from part of its
 * columns.
 */
#include "game/core/rows/feature_rows.h"

#include <fmt/core.h>

namespace game {

std::string WinnerData::ToString() const {
    // Values fill the placeholders by position, so both lists must change together.
    return fmt::format(
        "WinnerData => UserId: {}, UserName: {}, RequestCharge: {}, Rank: {}, RewardAmount: {}, "
        "LeagueType: {}, LeagueNumber: {}, DeviceData: {}, TimeData: {}, RewardAdd: {}, Version: {}",
        UserId, UserName, RequestCharge, Rank, RewardAmount, LeagueType, LeagueNumber, DeviceData, TimeData, RewardAdd,
        Version);
}

std::string DeleteAccountRequests::ToString() const {
    // A missing reason prints like an empty one.
    return fmt::format("DeleteAccountRequest => UserId: {}, Email: {}, Mobile: {}, Reason: {}, Time: {}", UserId, Email,
                       MobileNumber, DeleteReason.value_or(""), TimeData);
}

}  // namespace game
