#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Runtime;
}

namespace game {

class Analytics;
class BackendClient;
class DeviceInfo;
class EncryptedSaveLoadManager;
class LocalizeManager;
class Outbox;
struct MainSaveData;
class ScrambledFiles;
struct Settings;
class StorageDownloader;
class SupabaseManager;

/// One player's running game: the owner of all that outlives a scene. References to what it holds are good for the
/// life of a scene.
class Game {
public:
    /// The runtime's ports are set. `console` shows log lines; without one they only go to the log file.
    Game(engine::Runtime& runtime, const game::Settings& settings, std::function<void(std::string_view)> console = {});
    Game(const Game&) = delete;
    /// Ends the runtime's scene first, since its objects use the game's.
    ~Game();

    /// Destroys the kept objects and makes them anew, as a restart of the app would. Only between two scenes:
    /// `runtime.LoadScene(name, [&game] { game.Renew(); })`.
    void Renew();

    const game::Settings& Settings() const;
    const ScrambledFiles& Files() const;
    const DeviceInfo& Device() const;

    // The kept objects.
    MainSaveData& Save() const;
    EncryptedSaveLoadManager& SaveFile() const;
    LocalizeManager& Localize() const;
    SupabaseManager& Supabase() const;
    BackendClient& Client() const;
    game::Outbox& Outbox() const;
    StorageDownloader& Storage() const;
    game::Analytics& Analytics() const;

    /// The stored app version ("pVer") as text, and the name of the stored store channel ("pStore").
    std::string VersionText() const;
    std::string StoreName() const;

    engine::Runtime& runtime;

private:
    struct Fixed;
    struct Kept;

    void StartServices();

    std::unique_ptr<Fixed> fixed;
    std::unique_ptr<Kept> kept;
};

}  // namespace game
