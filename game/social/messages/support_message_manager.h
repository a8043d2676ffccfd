#pragma once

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

/// The screen on which the player writes to support and reads the replies.
class SupportMessageManager : public Manager {
public:
    explicit SupportMessageManager(slotManager& hub);

    ui::Dialog panel{*this, "panel", "social/Support"};

private:
    engine::Task<> SendSupportMessage();
    engine::Task<> GetSupportMessage();

    ui::List<SupportMessageItem> itemList{panel, "itemList"};
    ui::Input inputMessageText{panel, "inputMessageText"};
    ui::Button sendButton{panel, "sendButton", [this] { Start(SendSupportMessage()); }};
};

}  // namespace game
