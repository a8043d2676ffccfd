#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace game {

inline constexpr std::string_view roleCreator = "creator";
inline constexpr std::string_view roleAdmin = "admin";
inline constexpr std::string_view roleMember = "member";

/// The levels that a team's rubies open. The server reads the same two lists in the same way.
struct TeamLadder {
    /// By level; the last entry also serves every level above it.
    std::span<const int> teamMemberMaxList;
    std::span<const int> teamRubyCountList;

    /// How many of the thresholds the rubies reach.
    int ProcessTeamLevel(int64_t rubyCount) const;
    int MemberCap(int64_t rubyCount) const;
    /// None at the top level.
    std::optional<int> NextThreshold(int64_t rubyCount) const;
};

/// The tag of what is wrong with a team's name or description; empty when both will do.
std::string_view TeamTextFault(std::string_view name, std::string_view description);

/// Whether the role may answer applications and edit the team.
bool IsOfficer(std::string_view role);
bool MayKick(std::string_view role, std::string_view targetRole);

}  // namespace game
