/*
 * Holds the rules for team levels, text lengths and ranks as functions that change no state. The
 * cap and the next threshold both start from ProcessTeamLevel, so they agree with the level shown.
 */
#include "game/social/teams/team_rules.h"

#include <algorithm>

#include "game/core/texts.h"

namespace game {
namespace {

constexpr int unconfiguredCap = 10;
constexpr int shortestText = 5;
constexpr int longestName = 32;
constexpr int longestDescription = 200;

// Trailing blanks do not count, so "abcd" followed by two spaces has length 4 and fails.
bool Fits(std::string_view text, int longest) {
    const int length = Utf16Length(TrimEnd(text));
    return length >= shortestText && length <= longest;
}

}  // namespace

// The thresholds must ascend. With 100 and 500, exactly 100 rubies give level 1, as the first one
// not reached is 500.
int TeamLadder::ProcessTeamLevel(int64_t rubyCount) const {
    const auto next = std::ranges::find_if(teamRubyCountList, [&](int threshold) { return rubyCount < threshold; });
    return static_cast<int>(next - teamRubyCountList.begin());
}

// The level is clamped to the last entry: with caps 10 and 20, level 5 still gives 20.
int TeamLadder::MemberCap(int64_t rubyCount) const {
    if (teamMemberMaxList.empty()) return unconfiguredCap;
    return teamMemberMaxList[std::min(static_cast<size_t>(ProcessTeamLevel(rubyCount)), teamMemberMaxList.size() - 1)];
}

std::optional<int> TeamLadder::NextThreshold(int64_t rubyCount) const {
    const auto level = static_cast<size_t>(ProcessTeamLevel(rubyCount));
    return level < teamRubyCountList.size() ? std::optional(teamRubyCountList[level]) : std::nullopt;
}

std::string_view TeamTextFault(std::string_view name, std::string_view description) {
    if (!Fits(name, longestName)) return "teamDes4";
    return Fits(description, longestDescription) ? "" : "teamDes6";
}

bool IsOfficer(std::string_view role) {
    return role == roleCreator || role == roleAdmin;
}

// An admin cannot remove the creator or another admin.
bool MayKick(std::string_view role, std::string_view targetRole) {
    return role == roleCreator || (role == roleAdmin && targetRole == roleMember);
}

}  // namespace game
