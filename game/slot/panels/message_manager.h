#pragma once

#include "game/slot/manager.h"

namespace game {

/// The global message box: one short notice above everything else, which goes away by itself.
class MessageManager : public Manager {
public:
    explicit MessageManager(slotManager& hub) : Manager(hub, "MessageManager") {}

    /// A notice that is still shown gives way to the new one.
    void ShowMessage(std::string text) {
        messageText.Set(std::move(text));
        messageBox.Flash(3.5s);
    }

private:
    ui::Screen messageBox{*this, "messageBox", "slot/MessageBox", ui::Layer::Toast};
    ui::Label messageText{messageBox, "messageText"};
};

}  // namespace game
