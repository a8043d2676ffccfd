#pragma once

#include "game/core/backend/outbox.h"
#include "game/slot/manager.h"

namespace game {

/// One message to support, with the reply to it if there is one.
struct SupportMessageItem : ui::Group {
    using Group::Group;

    ui::Label messageText{*this, "messageText"};
    ui::Label timeText{*this, "timeText"};
    ui::Panel adminMessageBox{*this, "adminMessageBox"};
    ui::Label messageTextAdmin{adminMessageBox, "messageTextAdmin"};
};

/// The screen on which the player writes to support and reads the replies. A message goes through the outbox: it is
/// stored once, also when its answer is lost, and one that could not leave yet goes once the game is connected.
class SupportMessageManager : public Manager {
public:
    explicit SupportMessageManager(slotManager& hub);

    ui::Dialog panel{*this, "panel", "social/Support"};

private:
    engine::Task<> SendSupportMessage();
    engine::Task<> GetSupportMessage();
    void Delivered(const Outbox::Letter& letter, const Outbox::Answer& answer);

    ui::List<SupportMessageItem> itemList{panel, "itemList"};
    ui::Input inputMessageText{panel, "inputMessageText"};
    ui::Button sendButton{panel, "sendButton", [this] { Start(SendSupportMessage()); }};
    Outbox::Subscription answers;
};

}  // namespace game
