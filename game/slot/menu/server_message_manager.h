#pragma once

#include "game/slot/manager.h"

namespace game {

/// One of the operator's messages, with a button if it has a link.
struct ServerMessageItem : ui::Group {
    using Group::Group;

    ui::Label messageText{*this, "messageText"};
    ui::Button button{*this, "button"};
};

/// Lists the operator's messages, and brings them up once whenever their number has changed.
class ServerMessageManager : public Manager {
public:
    explicit ServerMessageManager(slotManager& hub) : Manager(hub, "ServerMessageManager") {}

    void OnStart() override { GetServerMessage(); }

    ui::Dialog messagePanel{*this, "messagePanel", "slot/menu/ServerMessages"};

private:
    void GetServerMessage();
    /// A text is the message alone, or the message, a button's label and its link, joined by "***".
    void MessageProcess(std::string_view text);

    ui::List<ServerMessageItem> messageList{messagePanel, "messageList"};
};

}  // namespace game
