#pragma once

#include <deque>

#include "engine/scene.h"

namespace app {

/// The desktop's notification shade: short notices at the top of the window, one after another.
class Toasts : public engine::Component {
public:
    explicit Toasts(engine::Scene& kept) : Component(kept, "Toasts") {}

    /// `onOpen` runs if the player taps the notice.
    void Post(std::string title, std::string text, std::function<void()> onOpen = {});
    void PostTagged(std::string_view titleTag, std::string text);
    void Clear();

private:
    struct Notice {
        std::string title;
        std::string text;
        std::function<void()> onOpen;
    };

    engine::Task<> ShowAll();
    void Open();

    std::deque<Notice> waiting;
    std::function<void()> onOpen;
    engine::TaskHandle showing;
    ui::Screen panel{*this, "panel", "desktop/Notice", ui::Layer::Toast};
    ui::Label titleText{panel, "titleText"};
    ui::Label bodyText{panel, "bodyText"};
    ui::Button openButton{panel, "openButton", [this] { Open(); }};
};

}  // namespace app
