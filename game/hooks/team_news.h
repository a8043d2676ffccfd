#pragma once

#include <string>

namespace game::hooks {

/// The chat of the player's team, for whoever has news about the player. Without a team the news goes nowhere.
class TeamNews {
public:
    virtual ~TeamNews() = default;
    virtual void MessageNewsSend(std::string messageCode) = 0;
};

}  // namespace game::hooks
