#pragma once

#include "game/slot/manager.h"

namespace game {

/// A dialog that explains one thing with a picture and a few words. All helps and notices of that kind are one.
class HelpPanel : public ui::Dialog {
public:
    HelpPanel(Manager& owner, std::string_view name, std::string picture, std::string_view titleTag,
              std::string_view textTag)
        : Dialog(owner, name, "slot/Help") {
        scope = Path();
        image.Set(std::move(picture));
        title.Set(owner.Text(titleTag));
        text.Set(owner.Text(textTag));
    }

    /// Shows the help, and waits until the player has closed it.
    engine::Task<> Read() {
        Show();
        return Closed();
    }

    ui::Picture image{{*this, Path()}, "image"};
    ui::Label title{{*this, Path()}, "title"};
    ui::Label text{{*this, Path()}, "text"};
    ui::Button ok{{*this, Path()}, "ok", [this] { Hide(); }};
};

}  // namespace game
