#pragma once

#include "game/core/backend/realtime.h"
#include "game/slot/manager.h"

namespace game {

struct UserMessageClass;

/// Writes direct messages, and can listen for those that come in. No screen shows them yet, so they are only logged.
class PushEventManager : public Manager {
public:
    explicit PushEventManager(slotManager& hub) : Manager(hub, "PushEventManager") {}

    /// `uData` is the receiver's avatar and level, as "12-3".
    engine::Task<> SendUserMessage(std::string uId, std::string uName, std::string uData);
    /// Listens until the scene ends.
    engine::Task<> InitializeAndSubscribeToMessages();

private:
    void HandleNewMessage(const UserMessageClass& message) const;

    Realtime::Subscription channel;
};

}  // namespace game
