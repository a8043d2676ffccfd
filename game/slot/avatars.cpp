#include "game/slot/avatars.h"

#include <array>

namespace game::AvatarListManager {
namespace {

/// Boys at the even indexes and girls at the odd ones. Indexes are stored, so new faces go at the end.
constexpr std::array avatars{
    "avatar/farmer",   "avatar/farmer_girl", "avatar/prince",       "avatar/princess",       "avatar/wizard",
    "avatar/witch",    "avatar/chef",        "avatar/chef_girl",    "avatar/sheikh",         "avatar/lady",
    "avatar/hero",     "avatar/heroine",     "avatar/astronaut",    "avatar/astronaut_girl", "avatar/elf",
    "avatar/elf_girl", "avatar/painter",     "avatar/painter_girl", "avatar/scientist",      "avatar/scientist_girl",
    "avatar/bearded",  "avatar/redhead",     "avatar/curly",        "avatar/curly_girl",     "avatar/cowboy",
    "avatar/fairy",    "avatar/grandpa",     "avatar/grandma",      "avatar/genie",          "avatar/mermaid"};

size_t Checked(int index) {
    return index >= 0 && index < Count() ? static_cast<size_t>(index) : 0;
}

}  // namespace

int Count() {
    return static_cast<int>(avatars.size());
}

std::string Picture(int index) {
    return avatars[Checked(index)];
}

AvatarType TypeOf(int index) {
    return Checked(index) % 2 == 0 ? AvatarType::Boy : AvatarType::Girl;
}

}  // namespace game::AvatarListManager
