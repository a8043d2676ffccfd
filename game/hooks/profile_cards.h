#pragma once

#include <string>

namespace game::hooks {

/// Shows another player's profile, when a row of any list of players is tapped.
class ProfileCards {
public:
    virtual ~ProfileCards() = default;
    virtual void LoadUserData(std::string userId) = 0;
};

}  // namespace game::hooks
