#pragma once

#include "game/slot/manager.h"

namespace game {

/// The inbox of private messages. No service delivers any yet, so it only shows what sending one would take.
class PrivateChatManager : public Manager {
public:
    explicit PrivateChatManager(slotManager& hub) : Manager(hub, "PrivateChatManager") {}

    void GetMessages();

private:
    ui::Dialog panel{*this, "panel", "social/PrivateMessages"};
    ui::Label dayNeedText{panel, "dayNeedText"};
    ui::Label vipNeedText{panel, "vipNeedText"};
    ui::Label tokenNeedText{panel, "tokenNeedText"};
};

}  // namespace game
