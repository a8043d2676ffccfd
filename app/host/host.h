#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime.h"

namespace game {
class Game;
struct MainSaveData;
struct Settings;
}  // namespace game

namespace app {

class System;

/// The whole game on one device, without a window: its runtime, the desktop's stand-ins and the scenes.
/// The app gives it the real network, speakers and system; a scenario gives it its own.
class Host {
public:
    struct Options {
        engine::Folders folders;
        uint64_t seed = 0;
        /// These two replace the package's settings, when they are not empty. The language is "fa", "en" or "ar".
        std::string language;
        std::string serverUrl;
        /// Hears the lines of the debug log.
        std::function<void(std::string_view)> console;
    };

    /// The boot scene loads with the first frame.
    Host(const Options& options, engine::Transport& transport, engine::Audio& audio, System& system);
    ~Host();

    engine::Runtime& Runtime() { return runtime; }
    game::MainSaveData& Save() const;

private:
    void AddStandIns(System& system, const game::Settings& settings);

    engine::Runtime runtime;
    std::unique_ptr<game::Game> game;
};

}  // namespace app
