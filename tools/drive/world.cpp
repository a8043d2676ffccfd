/*
 * Keeps the players and one in-process backend on a shared clock, so that a scenario's steps can
 * act on the current player, let time pass and look at its widgets. PassUntil goes through Pass,
 * which moves the backend first and then the players, ends the games whose transport asked for a
 * kill, calls the hook and now and then fills the gallery. Widget lookups, the gallery and Explain
 * read whichever player SwitchTo chose last, and need that player's game to be running to reach
 * its stage.
 */
#include "tools/drive/world.h"

#include "game/core/texts.h"

namespace drive {

World::World(Options chosen) : options(std::move(chosen)) {
    // A gallery brings in the real screens even when they were not asked for, and counts as
    // looking at them.
    if (options.screens || !options.gallery.empty())
        screens = std::make_unique<Screens>(options.lookedAt || !options.gallery.empty());
    SwitchTo("player");
}

void World::SwitchTo(const std::string& name) {
    auto& player = players[name];
    if (!player) {
        player = std::make_unique<Player>(folder.Path() / name, backend, screens.get());
        // The lookup above has already added the entry, so the size counts this player: the first
        // gets 1000, the second 2000.
        player->seed = 1000 * players.size();
    }
    current = player.get();
    currentName = name;
}

void World::Launch() {
    if (!options.language.empty()) current->language = options.language;
    current->Launch();
}

void World::Pass(engine::Duration length) {
    constexpr int framesBetweenPictures = 50;
    // Time moves in whole frames: a length of 50ms runs three of them, 60ms in all.
    for (engine::Duration passed; passed < length; passed += frame) {
        backend.Advance(frame);
        for (const auto& [name, player] : players) {
            player->Advance(frame);
            // Reading the flag clears it, so a wish to be killed is met once. The kill waits until
            // Advance has returned, and so never falls inside the game's own frame.
            if (std::exchange(player->network.killWanted, false)) player->Kill();
        }
        if (afterFrame) afterFrame();
        if (++frames % framesBetweenPictures == 0) FillGallery();
    }
}

bool World::PassUntil(const std::function<bool()>& condition, engine::Duration longest) {
    for (engine::Duration passed; !condition(); passed += frame) {
        // The condition is asked before any time passes and again after the last frame: one that
        // already holds costs no frame, and a wait of 30s gives up after 1500.
        if (passed >= longest) return false;
        Pass(frame);
    }
    return true;
}

std::vector<ui::Widget*> World::Matching(const std::string& ending) const {
    const ui::Stage& stage = current->Runtime().stage;
    if (ui::Widget* exact = stage.Find(ending)) return {exact};

    // With the dot in front, "ok" finds "shop.ok" but not "shop.book".
    const std::string suffix = '.' + ending;
    std::vector<ui::Widget*> found;
    for (const auto& [path, widget] : stage.All()) {
        if (path.ends_with(suffix)) found.push_back(widget);
    }
    return found;
}

ui::Widget& World::Widget(const std::string& ending) const {
    const std::vector<ui::Widget*> all = Matching(ending);
    if (all.size() == 1) return *all.front();
    // Each test starts again from all the matches, so when none can be reached, one that alone is
    // visible is still found.
    for (const auto test : {&ui::Widget::Reachable, &ui::Widget::Visible}) {
        std::vector<ui::Widget*> fitting = all;
        std::erase_if(fitting, [&](const ui::Widget* widget) { return !(widget->*test)(); });
        if (fitting.size() == 1) return *fitting.front();
    }
    Words paths;
    for (const ui::Widget* widget : all) paths.push_back(widget->Path());
    throw Failure(all.empty() ? "there is no widget " + ending : ending + " may be any of " + game::Join(paths, ", "));
}

std::vector<ui::Widget*> World::Controls() const {
    std::vector<ui::Widget*> found;
    for (const auto& [path, widget] : current->Runtime().stage.All()) {
        // Most widgets lie in panels that are hidden: those are passed over before asking what they are.
        if (!widget->Appearance().enabled || !widget->Visible()) continue;
        const bool control = dynamic_cast<ui::Button*>(widget) || dynamic_cast<ui::Input*>(widget);
        if (control && widget->Reachable()) found.push_back(widget);
    }
    return found;
}

void World::FillGallery() {
    if (options.gallery.empty() || !current->Running()) return;
    const ui::Stage& stage = current->Runtime().stage;
    const auto open = stage.ScreensIn(nullptr);
    const ui::Screen* top = stage.TopModal() ? stage.TopModal() : open.empty() ? nullptr : open.front();
    if (!top) return;
    // A panel that stays on top is pictured once more, so that one which loads shows what it has loaded.
    constexpr int64_t settlingFrames = 3s / frame;
    // The wait starts when a call first sees the path on top. At 20ms a frame it lasts 150 frames,
    // so a panel first seen at frame 100 has settled by frame 250.
    if (top->Path() != galleryTop) {
        galleryTop = top->Path();
        galleryTopSince = frames;
    }
    // The insert is reached only once the wait is over, and succeeds once for each path, so a
    // panel that stays or comes back is not pictured as settled again.
    const bool settled = frames - galleryTopSince >= settlingFrames && gallerySettled.insert(galleryTop).second;
    const auto file = options.gallery / (galleryTop + ".png");
    // A picture already in the folder, even from an earlier run, stops the first shot but not the
    // settled one.
    if (settled || !exists(file)) current->Touch().Shoot(file);
}

void World::CheckWarnings() {
    if (!screens) return;
    const Words warnings = screens->TakeWarnings();
    const std::set<std::string> distinct(warnings.begin(), warnings.end());
    if (!distinct.empty())
        throw Failure("the screens warn:\n  " + game::Join(Words(distinct.begin(), distinct.end()), "\n  "));
}

void Explain(World& world) {
    constexpr size_t logLines = 12;
    const auto lines = game::SplitLines(world.Current().log);
    // The minimum keeps the unsigned subtraction from wrapping: 5 lines start at 0, 40 lines at
    // 28.
    for (size_t i = lines.size() - std::min(lines.size(), logLines); i < lines.size(); ++i) {
        fmt::print("    log: {}\n", lines[i].substr(0, 200));
    }
    if (!world.Current().Running()) return;
    const ui::Screen* top = world.Current().Runtime().stage.TopModal();
    fmt::print("    on top: {}\n    controls:", top ? top->Path() : "nothing");
    for (const ui::Widget* control : world.Controls()) fmt::print(" {}", control->Path());
    fmt::print("\n");
}

}  // namespace drive
