#pragma once

#include "game/core/backend/outbox.h"
#include "game/core/backend/realtime.h"
#include "game/slot/manager.h"

namespace game {

struct UserMessageClass;

/// Writes direct messages, and can listen for those that come in. No screen shows them yet, so they are only logged.
/// A message goes through the outbox, and is stored once.
class PushEventManager : public Manager {
public:
    explicit PushEventManager(slotManager& hub);

    /// `uData` is the receiver's avatar and level, as "12-3". Ends once the message is in the outbox.
    engine::Task<> SendUserMessage(std::string uId, std::string uName, std::string uData);
    /// Listens until the scene ends.
    engine::Task<> InitializeAndSubscribeToMessages();

private:
    void HandleNewMessage(const UserMessageClass& message) const;

    Realtime::Subscription channel;
    Outbox::Subscription answers;
};

}  // namespace game
