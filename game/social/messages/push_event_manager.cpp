/*
 * Writes a direct message as a row into the outbox and logs the answer to it, and separately
 * listens on a realtime channel and logs the messages meant for this player. The two paths meet
 * nowhere but in the row type. Sending ends when the row is posted, so its outcome reaches only
 * the reader set up in the constructor.
 */
#include "game/social/messages/push_event_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/row_letters.h"
#include "game/core/game.h"
#include "game/core/rows/feature_rows.h"

namespace game {
namespace {

constexpr const char* MessageLetter = "userMessage";

}  // namespace

PushEventManager::PushEventManager(slotManager& hub)
    : Manager(hub, "PushEventManager"),
      answers(hub.game.Outbox().Read(MessageLetter, [this](const Outbox::Letter&, const Outbox::Answer& answer) {
          if (!answer.Ok()) return Log("User Message Send Error : {}", answer.refusal->what());
          Log("User message sent : {}", FromJson<std::vector<UserMessageClass>>(answer.body).at(0).Message);
      })) {}

engine::Task<> PushEventManager::SendUserMessage(std::string uId, std::string uName, std::string uData) {
    const UserMessageClass row{.SenderId = Client().UserId(),
                               .SenderUsername = Save().VillageName,
                               .SenderUserData = fmt::format("{}-{}", Save().AvatarIndex, Save().UserVipType),
                               .ReceiverId = uId,
                               .ReceiverUsername = uName,
                               .ReceiverUserData = uData,
                               .Message = "test message",
                               .MessageType = "PvMessage",
                               .CreatedAt = Now()};
    PostInsert(slManager.game.Outbox(), MessageLetter, MessageLetter, row);
    co_return;
}

engine::Task<> PushEventManager::InitializeAndSubscribeToMessages() {
    // The channel is set only once the subscription has succeeded, so a call after a failed one
    // tries again, while a call on a live channel does nothing.
    if (channel) co_return;
    try {
        Realtime& realtime = Client().Realtime();
        co_await realtime.Connect();
        channel = co_await realtime.Subscribe<UserMessageClass>(
            "public:user_messages", std::bind_front(&PushEventManager::HandleNewMessage, this));
        Log("Listening for user messages");
    } catch (const std::exception& error) {
        Log("User Message Subscribe Error : {}", error.what());
    }
}

void PushEventManager::HandleNewMessage(const UserMessageClass& message) const {
    // The subscription names no receiver, so rows for other players are dropped here.
    if (message.ReceiverId == Client().UserId()) Log("New user message : {}", message.Message);
}

}  // namespace game
