#pragma once

#include <functional>
#include <set>

#include "tests/support/temporary_folder.h"
#include "tools/drive/player.h"
#include "tools/drive/screens.h"
#include "tools/drive/script.h"
#include "tools/driver/local_backend.h"

namespace drive {

struct Options {
    bool screens = false;
    /// Whether screenshots will be taken or frames drawn.
    bool lookedAt = false;
    /// Overrides the scenario's own language, when set.
    std::string language;
    /// When set, each screen that is opened is pictured here.
    std::filesystem::path gallery;
};

/// What a scenario plays in: one backend, its players, and the clock that they share.
class World {
public:
    static constexpr engine::Duration frame = 20ms;
    /// How long a step waits for what it needs, unless it says otherwise.
    static constexpr engine::Duration patience = 30s;

    explicit World(Options options);

    void SwitchTo(const std::string& name);
    Player& Current() const { return *current; }
    const std::string& CurrentName() const { return currentName; }
    const std::map<std::string, std::unique_ptr<Player>>& Players() const { return players; }
    void Launch();

    /// Lets time pass for the backend and for every running game.
    void Pass(engine::Duration length);
    /// Lets time pass until the condition holds; false when it never did.
    bool PassUntil(const std::function<bool()>& condition, engine::Duration longest = patience);

    /// The widgets of the current player whose path is `ending`, or ends in "." and `ending`.
    std::vector<ui::Widget*> Matching(const std::string& ending) const;
    /// The one widget that is meant: of several, the one that can be reached, or else the one that is visible.
    ui::Widget& Widget(const std::string& ending) const;
    /// The buttons and inputs that the current player can use now.
    std::vector<ui::Widget*> Controls() const;

    /// Pictures the panel on top when it is not yet in the gallery, and again once it has stayed on top a while.
    void FillGallery();
    /// Fails when a screen has warned of anything.
    void CheckWarnings();

    driver::LocalBackend backend;
    /// Runs after each frame of every running game, for what must follow a game from the moment that a scene begins.
    std::function<void()> afterFrame;
    /// What `keep` has noted, by "$" and its name.
    std::map<std::string, std::string> kept;

private:
    Options options;
    tests::TemporaryFolder folder;
    std::unique_ptr<Screens> screens;
    std::map<std::string, std::unique_ptr<Player>> players;
    Player* current = nullptr;
    std::string currentName;
    int64_t frames = 0;
    std::string galleryTop;
    int64_t galleryTopSince = 0;
    /// The panels pictured after they had settled.
    std::set<std::string> gallerySettled;
};

/// Prints what helps to see why a step failed: the end of the game's log, and where the player stands.
void Explain(World& world);

}  // namespace drive
