#pragma once

#include <functional>

#include "engine/scene.h"
#include "game/core/dates.h"

namespace game {

class Game;
struct ConfigSaveData;
class NumberedBundles;

/// What the loader says and shows while it works: the tag of its status line, and how far it has come, from 0 to 1.
struct LoaderStep {
    const char* tag;
    double progress;
};

/// Fetches what the main scene needs from the backend: the configuration, the league rows and the village bundles.
/// Each run begins afresh, so a retry is just another run.
class DownloadManager : public engine::Component {
public:
    enum class Outcome { Ready, Outdated, Failed };

    DownloadManager(engine::Scene& scene, Game& game, std::function<void(LoaderStep)> announce);

    engine::Task<Outcome> Run();

    /// The pause between reading the server's time and reading the configuration.
    static constexpr engine::Duration ConfigDelay = 200ms;

    /// The last "ver" entry admits this app.
    bool versionState = false;

private:
    engine::Task<DateTime> GetTimer();
    engine::Task<DateTime> GetServerTimeAsync();
    engine::Task<> GetLeagueData();
    engine::Task<Outcome> ReadConfigs(DateTime serverDateTime);
    void CheckVersion(float lastVersion);
    engine::Task<bool> NextProcess(int villageNumber);
    engine::Task<> CountAvailableVillages(NumberedBundles villages, int villageNumber);
    engine::Task<> FillSlots(NumberedBundles villages, int villageNumber);

    Game& game;
    ConfigSaveData& config;
    std::function<void(LoaderStep)> announce;
    engine::TaskHandle leagueRead;
    /// Whether any "ver" entry has admitted this app; none before the first.
    std::optional<bool> vChecker;
};

}  // namespace game
