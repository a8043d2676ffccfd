#pragma once

#include "game/slot/manager.h"

namespace game {

/// The global message box: one short notice above everything else, which goes away by itself.
class MessageManager : public Manager {
public:
    explicit MessageManager(slotManager& hub) : Manager(hub, "MessageManager") {}

    /// A notice that is still shown goes away, and the new one comes a quarter of a second later, so that the
    /// player sees that the text has changed.
    void ShowMessage(std::string text) {
        messageText.Set(std::move(text));
        reshow.Cancel();
        if (!messageBox.Shown()) return messageBox.Flash(shownFor);
        messageBox.Hide();
        reshow = After(gap, [this] { messageBox.Flash(shownFor); });
    }

private:
    static constexpr engine::Duration shownFor = 3.5s;
    static constexpr engine::Duration gap = 250ms;

    engine::TaskHandle reshow;
    ui::Screen messageBox{*this, "messageBox", "slot/MessageBox", ui::Layer::Toast};
    ui::Label messageText{messageBox, "messageText"};
};

}  // namespace game
