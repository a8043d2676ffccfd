#include "game/slot/avatars.h"

#include <array>

namespace game::AvatarListManager {
namespace {

/// Boys at the even indexes and girls at the odd ones. Indexes are stored, so new faces go at the end.
constexpr std::array avatars{"🧑‍🌾",
                             "👩‍🌾",
                             "🤴",
                             "👸",
                             "🧙‍♂️",
                             "🧙‍♀️",
                             "👨‍🍳",
                             "👩‍🍳",
                             "👳‍♂️",
                             "🧕",
                             "🦸‍♂️",
                             "🦸‍♀️",
                             "👨‍🚀",
                             "👩‍🚀",
                             "🧝‍♂️",
                             "🧝‍♀️",
                             "👨‍🎨",
                             "👩‍🎨",
                             "👨‍🔬",
                             "👩‍🔬",
                             "🧔",
                             "👩‍🦰",
                             "👨🏽‍🦱",
                             "👩🏽‍🦱",
                             "🤠",
                             "🧚‍♀️",
                             "👴",
                             "👵",
                             "🧞‍♂️",
                             "🧜‍♀️"};

size_t Checked(int index) {
    return index >= 0 && index < Count() ? static_cast<size_t>(index) : 0;
}

}  // namespace

int Count() {
    return static_cast<int>(avatars.size());
}

std::string Picture(int index) {
    return std::string("emoji:") + avatars[Checked(index)];
}

AvatarType TypeOf(int index) {
    return Checked(index) % 2 == 0 ? AvatarType::Boy : AvatarType::Girl;
}

}  // namespace game::AvatarListManager
