#pragma once

#include "game/slot/manager.h"
#include "game/village/targets/target.h"

namespace game {

/// Tells a real player what was done to their village: a row of "user_messages", then a push message. They lose
/// nothing. Each call returns at once, and does nothing for a generated village.
class AttackNotices : public Manager {
public:
    explicit AttackNotices(slotManager& hub) : Manager(hub, "AttackNotices") {}

    void AttackLogRealBuild(const Target& target, int buildIndex);
    void AttackLogRealShield(const Target& target);
    void AttackLogRealCow(const Target& target);
    void AttackLogRealRaid(const Target& target, int64_t coin);

private:
    struct Notice {
        std::string type;
        std::string message;
        /// What follows the player's name in the push message.
        std::string pushText;
        std::string logName;
    };

    engine::Task<> Send(Target target, Notice notice);
};

}  // namespace game
