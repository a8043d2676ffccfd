#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock.h"
#include "engine/ports/ports.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/ui/stage.h"

namespace engine {

struct Folders {
    /// What this device has stored. The game may write here.
    std::filesystem::path data;
    /// What is shipped with the game.
    std::filesystem::path package;
};

/// One running app: its clock, chance, settings, stage, ports and scenes. The host feeds it time and input.
/// Nothing is shared between two runtimes, so a test can hold several players at once.
class Runtime {
public:
    Runtime(Folders folders, uint64_t seed);
    ~Runtime();

    // For the game.

    /// `assemble` adds the scene's objects, each time that it is loaded.
    void DefineScene(std::string name, std::function<void(Scene&)> assemble);
    /// Replaces the scene when the frame ends. `between` runs while there is none, to renew what outlives scenes.
    void LoadScene(std::string name, std::function<void()> between = {});
    /// Empty before the first scene.
    const std::string& SceneName() const { return sceneName; }
    Scene* CurrentScene() const { return scene.get(); }
    /// Tells every component that the app closes, and lets the host end it. No task runs afterwards.
    void Quit();
    void Log(std::string_view line) const;

    // For the host.

    /// One frame.
    void Advance(Duration step);
    bool HasQuit() const { return quit; }
    /// Ends the scene. The host does so before it destroys what the scene's objects use.
    void UnloadScene();
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    void ReportLowMemory();
    /// Closes the top dialog as its close button would; with none open, tells the components.
    void PressBack();
    void ReportPointer(Pointer pointer);

    /// Where log lines go. The game sets it.
    std::function<void(std::string_view)> logSink;
    /// Also hears each exception that nobody caught, so that a test can fail on it.
    std::function<void(std::string_view)> onFailure;
    /// The text of a tag in the display language, and that language as "fa", "en" or "ar". The game sets both.
    std::function<std::string(std::string_view)> textOf;
    std::string language = "en";

    const Folders folders;
    Clock clock;
    Random random;
    Prefs prefs;
    Ports ports;
    ui::Stage stage{clock};
    /// Holds the components that are kept across scene loads.
    Scene kept{*this};

private:
    struct SceneChange {
        std::string name;
        std::function<void()> between;
    };

    void ChangeScene(const SceneChange& change);
    void Broadcast(const std::function<void(Component&)>& action);
    void SavePrefs();

    std::map<std::string, std::function<void(Scene&)>> assemblers;
    std::optional<SceneChange> pendingChange;
    std::string sceneName;
    std::unique_ptr<Scene> scene;
    bool quit = false;
};

}  // namespace engine
