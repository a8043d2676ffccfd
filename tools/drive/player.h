#pragma once

#include <map>
#include <memory>
#include <optional>

#include "app/desktop/desktop_device.h"
#include "engine/ports/audio.h"
#include "tools/drive/hands.h"
#include "tools/drive/storage.h"
#include "tools/driver/local_transport.h"

namespace app {
class Host;
}
namespace game {
struct MainSaveData;
}

namespace drive {

class Screens;

/// One player of a scenario: a device with a data folder and a network, on which the game may be running.
class Player : private app::System, private engine::Audio {
public:
    /// Without `screens`, the game is played without a window.
    Player(std::filesystem::path folder, driver::LocalBackend& backend, Screens* screens);
    ~Player() override;

    void Launch();
    /// Ends the game at once, with no chance to save.
    void Kill();
    bool Running() const { return host != nullptr; }
    /// One frame. Throws when an exception has left one of the game's tasks or handlers.
    void Advance(engine::Duration step);

    // These three throw unless the game is running.
    engine::Runtime& Runtime() const;
    game::MainSaveData& Save() const;
    Hands& Touch() const;

    /// Sets a save field now or, when the game is not running, as soon as the loader has picked the save.
    void SetSaveField(const std::string& field, const std::string& value);
    const std::filesystem::path& Folder() const { return folder; }

    driver::LocalTransport network;
    /// The data folder's files, as a scenario spoils them.
    Storage storage;
    uint64_t seed = 1;
    std::string language = "en";
    std::chrono::minutes zone{};
    /// All that the game has logged, played, and handed to the system, a line each.
    std::string log;
    std::string sounds;
    std::string links;

private:
    std::chrono::milliseconds UnixTime() const override;
    std::chrono::minutes UtcOffset() const override { return zone; }
    std::chrono::minutes StandardUtcOffset() const override { return zone; }
    bool OpenLink(std::string_view url) override;
    void CopyToClipboard(std::string_view text) override { OpenLink(text); }

    void Play(std::string_view sound) override { (sounds += sound) += '\n'; }
    void Loop(std::string_view sound, float) override;
    void Stop(std::string_view) override { lastLoop.clear(); }

    void ApplySaveEdits();

    std::filesystem::path folder;
    driver::LocalBackend& backend;
    Screens* screens;
    std::map<std::string, std::string> saveEdits;
    std::string lastLoop;
    std::optional<std::string> failure;
    std::unique_ptr<app::Host> host;
    std::unique_ptr<Hands> hands;
};

}  // namespace drive
