/*
 * Keeps the index from path to widget and the list of screens, and works out from depth what is
 * drawn and which modal screen covers the rest. Widgets enter through Add and leave through
 * Remove, and both raise a generation number that makes the cached top modal stale.
 */
#include "engine/ui/stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/clock.h"

namespace engine::ui {

Widget* Stage::Find(std::string_view path) const {
    const auto found = widgets.find(path);
    return found == widgets.end() ? nullptr : found->second;
}

std::vector<Screen*> Stage::ScreensIn(const Dock* dock) const {
    std::vector<Screen*> found;
    for (const auto& [widget, screen] : screens) {
        // A docked screen stays loaded while its page is out of view, so that it can slide in with the page.
        if (screen->DockedIn() == dock && (dock ? screen->Shown() : screen->Visible())) found.push_back(screen);
    }
    std::stable_sort(found.begin(), found.end(), [](Screen* a, Screen* b) { return a->Depth() < b->Depth(); });
    return found;
}

Screen* Stage::TopModal() const {
    // The exchange marks the cache as current and compares its old mark: with 4 stored and 5 now,
    // the screens are searched once, and the answer then holds until the next change.
    if (std::exchange(topGeneration, generation) == generation) return top;
    top = nullptr;
    for (const auto& [widget, screen] : screens) {
        if (screen->Shown() && screen->Modal() && screen->Visible() && (!top || top->Depth() < screen->Depth())) {
            top = screen;
        }
    }
    return top;
}

bool Stage::Covers(const Screen* surface) const {
    const Screen* top = TopModal();
    // The top screen is not less deep than itself, so it does not count as covered.
    return top && (!surface || surface->Depth() < top->Depth());
}

void Stage::Add(Widget& widget) {
    if (!widgets.emplace(widget.path, &widget).second) throw std::logic_error("two widgets are named " + widget.path);
    Restaged();
    Announce(widget.path);
}

void Stage::Add(Screen& screen) {
    Restaged();
    if (!screen.retired) screens.emplace_back(&screen, &screen);
}

void Stage::Remove(Widget& widget) {
    Restaged();
    if (widgets.erase(widget.path) == 0) return;
    std::erase_if(screens, [&](const auto& entry) { return entry.first == &widget; });
    Announce(widget.path);
}

void Stage::Discard(std::unique_ptr<Group> row) {
    // Frees the row's paths at once, so a new row with the same index can be added before the old
    // one is swept.
    row->Retire();
    row->CancelTasks();
    discarded.push_back(std::move(row));
}

void Stage::Announce(const std::string& path) const {
    if (onChange) onChange(path);
}

// Takes its own copy, so a handler may replace or destroy the function it was called from.
void Stage::Call(std::function<void()> handler) const {
    try {
        if (handler) handler();
    } catch (const std::exception&) {
        clock.Report(std::current_exception());
    }
}

}  // namespace engine::ui
