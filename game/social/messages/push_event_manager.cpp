#include "game/social/messages/push_event_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/rows/feature_rows.h"

namespace game {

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
    try {
        const auto stored = co_await Client().From<UserMessageClass>().Insert(row);
        Log("User message sent : {}", stored.at(0).Message);
    } catch (const std::exception& error) {
        Log("User Message Send Error : {}", error.what());
    }
}

engine::Task<> PushEventManager::InitializeAndSubscribeToMessages() {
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
    if (message.ReceiverId == Client().UserId()) Log("New user message : {}", message.Message);
}

}  // namespace game
