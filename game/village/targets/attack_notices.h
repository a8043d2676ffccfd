#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"
#include "game/village/targets/target.h"

namespace game {

/// Tells a real player what was done to their village: a row of "user_messages", then a push message. They lose
/// nothing. Each call returns at once, and does nothing for a generated village. The row goes through the outbox, so
/// that each attack leaves one notice, also when the answer is lost or the game is killed before it is sent.
class AttackNotices : public Manager {
public:
    explicit AttackNotices(slotManager& hub);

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

    void Send(const Target& target, const Notice& notice);
    void Delivered(const Outbox::Letter& letter, const Outbox::Answer& answer);

    Outbox::Subscription answers;
};

}  // namespace game
