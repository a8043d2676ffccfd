/*
 * Shows queued notices one at a time. Post adds to the queue and starts ShowAll unless it is
 * running; ShowAll waits for the panel to close before it takes the next.
 */
#include "app/desktop/toasts.h"

#include "engine/runtime.h"

namespace app {

void Toasts::Post(std::string title, std::string text, std::function<void()> whenOpened) {
    waiting.push_back({std::move(title), std::move(text), std::move(whenOpened)});
    if (!showing.Running()) showing = Start(ShowAll());
}

void Toasts::PostTagged(std::string_view titleTag, std::string text) {
    Post(runtime.textOf(titleTag), std::move(text));
}

void Toasts::Clear() {
    // Emptied before hiding, so that ShowAll finds nothing more to show when it wakes.
    waiting.clear();
    panel.Hide();
}

engine::Task<> Toasts::ShowAll() {
    while (!waiting.empty()) {
        titleText.Set(waiting.front().title);
        bodyText.Set(waiting.front().text);
        onOpen = waiting.front().onOpen;
        waiting.pop_front();
        panel.Flash(4s);
        co_await panel.Closed();
    }
}

void Toasts::Open() {
    panel.Hide();
    // Emptied before it runs, so a second tap cannot run it again.
    if (onOpen) std::exchange(onOpen, {})();
}

}  // namespace app
