/*
 * Posts the player's text to support through the outbox, and lists recent messages with their
 * replies. Sending waits for the first answer to its own letter, while Delivered hears the answers
 * to letters of this kind whether or not a send is still waiting. Showing the panel, a successful
 * send and a delivery all lead to GetSupportMessage, which rebuilds the list.
 */
#include "game/social/messages/support_message_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/row_letters.h"
#include "game/core/game.h"
#include "game/core/rows/feature_rows.h"
#include "game/core/texts.h"
#include "game/slot/panels/active_panel_manager.h"

namespace game {
namespace {

// Counted in UTF-16 units after the end is trimmed, so "hello" followed by ten spaces counts as 5
// and is turned down.
constexpr int shortestMessage = 10;
constexpr int listedMessages = 20;
constexpr const char* SupportLetter = "support";

// Shows the time of day alone, padded to two digits: 9:05 becomes "09:05". The reply's box is
// hidden while the reply is empty.
void Fill(SupportMessageItem& item, const SupportMessage& row) {
    const DateTime sent = MireUtility::StrToDateTime(row.SendTime);
    item.messageText.Set(row.UserMessage);
    item.timeText.Set(fmt::format("{:02}:{:02}", sent.Hour(), sent.Minute()));
    item.messageTextAdmin.Set(row.AdminReply);
    item.adminMessageBox.SetShown(!row.AdminReply.empty());
}

}  // namespace

SupportMessageManager::SupportMessageManager(slotManager& hub)
    : Manager(hub, "SupportMessageManager"),
      answers(hub.game.Outbox().Read(SupportLetter, std::bind_front(&SupportMessageManager::Delivered, this))) {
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

    // Held by the coroutine itself, so the cover lasts through the waits below and ends on
    // whichever return is taken.
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    const std::string id = PostInsert(slManager.game.Outbox(), SupportLetter, SupportLetter, row);
    const std::optional<Outbox::Answer> answer = co_await slManager.game.Outbox().FirstAnswer(id);
    // After a refusal the typed text stays in the field, so the player can send it again.
    if (answer && !answer->Ok()) co_return MessageSet(Text("sendRequestDes4"));
    // A message without an answer yet is kept and sent again: typing it again would send it twice.
    inputMessageText.Set("");
    if (!answer) co_return MessageSet(Text("sentWhenConnected"));
    MessageSet(Text("supportMessageDes1"));
    co_await GetSupportMessage();
}

void SupportMessageManager::Delivered(const Outbox::Letter&, const Outbox::Answer& answer) {
    if (!answer.Ok()) return Log("Support Message Send Error : {}", answer.refusal->what());
    Log("Support message stored");
    // A hidden panel needs no refresh, as it loads the list when it is shown.
    if (panel.Shown()) Start(GetSupportMessage());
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
        // Cleared only after the rows have arrived, so a failed request leaves the old list on
        // screen.
        itemList.Clear();
        for (const SupportMessage& row : rows) Fill(itemList.Add(), row);
    } catch (const std::exception& error) {
        Log("Support Message Get Error : {}", error.what());
    }
}

}  // namespace game
