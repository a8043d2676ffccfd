#include "game/social/messages/support_message_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/rows/feature_rows.h"
#include "game/core/texts.h"
#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

constexpr int shortestMessage = 10;
constexpr int listedMessages = 20;

void Fill(SupportMessageItem& item, const SupportMessage& row) {
    const DateTime sent = MireUtility::StrToDateTime(row.SendTime);
    item.messageText.Set(row.UserMessage);
    item.timeText.Set(fmt::format("{:02}:{:02}", sent.Hour(), sent.Minute()));
    item.messageTextAdmin.Set(row.AdminReply);
    item.adminMessageBox.SetShown(!row.AdminReply.empty());
}

}  // namespace

SupportMessageManager::SupportMessageManager(slotManager& hub) : Manager(hub, "SupportMessageManager") {
    panel.onShown = [this] { Start(GetSupportMessage()); };
}

engine::Task<> SupportMessageManager::SendSupportMessage() {
    const SupportMessage row{.UserId = Client().UserId(),
                             .Username = Save().VillageName,
                             .UserMessage = TrimEnd(inputMessageText.Text()),
                             .SendTime = Now().ToString(),
                             .Version = Save().Version,
                             .Store = slManager.game.StoreName()};
    if (Utf16Length(row.UserMessage) < shortestMessage) co_return MessageSet(Text("supportMessageDes6"));

    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        co_await Client().From<SupportMessage>().Insert(row);
    } catch (const std::exception& error) {
        Log("Support Message Send Error : {}", error.what());
        co_return MessageSet(Text("sendRequestDes4"));
    }
    MessageSet(Text("supportMessageDes1"));
    inputMessageText.Set("");
    co_await GetSupportMessage();
}

engine::Task<> SupportMessageManager::GetSupportMessage() {
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    try {
        const auto rows = co_await Client()
                              .From<SupportMessage>()
                              .Eq(&SupportMessage::UserId, Client().UserId())
                              .Order(&SupportMessage::Id, Ordering::Descending)
                              .Limit(listedMessages)
                              .Get();
        itemList.Clear();
        for (const SupportMessage& row : rows) Fill(itemList.Add(), row);
    } catch (const std::exception& error) {
        Log("Support Message Get Error : {}", error.what());
    }
}

}  // namespace game
