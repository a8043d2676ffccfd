/*
 * Runs one loading pass: the server's time, then the configuration, then the villages, with the
 * league read running beside the last two. The time comes first because the dated rows are judged
 * against it, and the villages come last because an app that no "ver" entry admits stops before
 * them. Results go into the record in `runtime.kept` and into the stored settings, both of which
 * outlast a pass, so Run begins by clearing what an earlier one left in the record. The outcome
 * tells the caller whether to go on.
 */
#include "game/startup/download_manager.h"

#include "engine/runtime.h"
#include "game/core/analytics.h"
#include "game/core/backend/backend_client.h"
#include "game/core/config/store_config.h"
#include "game/core/game.h"
#include "game/core/localize_manager.h"
#include "game/core/numbers.h"
#include "game/core/save/main_save_data.h"
#include "game/startup/config/config_catalogue.h"
#include "game/startup/numbered_bundles.h"

namespace game {
namespace {

constexpr LoaderStep ReadingConfigs{"downDes2", 0.45};
constexpr LoaderStep VersionPassed{"downDes1", 0.55};
constexpr LoaderStep ConfigsRead{"downDes3", 0.6};
// A failure carries the progress at which its stage began: 0.45 here, as for ReadingConfigs, and
// 0.65 for the villages, as for FindingVillages.
constexpr LoaderStep ConfigsFailed{"downDes4", 0.45};
constexpr LoaderStep FindingVillages{"downDes5", 0.65};
constexpr LoaderStep VillagesFound{"downDes6", 0.7};
constexpr LoaderStep VillagesFailed{"downDes7", 0.65};
constexpr LoaderStep VillagesReady{"downDes10", 0.85};

constexpr int LeagueRowLimit = 35;

/// The stored paths of the player's village and of the two after it.
constexpr const char* BundleSlots[] = {"pVillageBundleMain", "pVillageBundleHelp", "pVillageBundleAttack"};
constexpr int SlotCount = std::ssize(BundleSlots);

}  // namespace

DownloadManager::DownloadManager(engine::Scene& scene, Game& game, std::function<void(LoaderStep)> announce)
    : Component(scene, "DownloadManager"),
      game(game),
      config(runtime.kept.Get<ConfigDataManager>().configSaveData),
      announce(std::move(announce)) {}

engine::Task<DownloadManager::Outcome> DownloadManager::Run() {
    // Cancelled before the record is emptied, so that a read left over from an earlier run cannot
    // put its rows into the fresh one.
    leagueRead.Cancel();
    config = {};
    vChecker.reset();
    versionState = false;
    // Emptying the record does not reach the stored settings, so this one is set back separately.
    config::Store<&FestivalConfig::state>(runtime.prefs, 0);
    game.Analytics().DesignEvent("OpenDownloader");
    Log("   DownLoad Manager Start   , VillageNumber : {}", game.Save().VillageNumber);

    const DateTime serverDateTime = co_await GetTimer();
    co_await engine::RealTime(ConfigDelay);
    // Runs beside the steps below. It catches its own errors, so a failed league read leaves the
    // list empty and does not change the outcome.
    leagueRead = Start(GetLeagueData());
    const Outcome outcome = co_await ReadConfigs(serverDateTime);
    if (outcome != Outcome::Ready) co_return outcome;
    if (!co_await NextProcess(game.Save().VillageNumber)) co_return Outcome::Failed;
    // The leagues look for their rows once, as the main scene starts.
    co_await engine::Until([this] { return !leagueRead.Running(); });
    co_return Outcome::Ready;
}

engine::Task<DateTime> DownloadManager::GetTimer() {
    const DateTime first = co_await GetServerTimeAsync();
    Log("Server Time : {}", first.ToString());
    game.Analytics().DesignEvent("GetTimeSuccess");
    // The earliest date stands for a failed read, which gets one more try. The second result is
    // returned as it is, so the caller may still receive the earliest date.
    if (first != DateTime::Min()) co_return first;
    Log(" Error Get Time From GameService");
    co_return co_await GetServerTimeAsync();
}

engine::Task<DateTime> DownloadManager::GetServerTimeAsync() {
    try {
        const DateTime time = co_await game.Client().Rpc<DateTime>("get_server_time");
        if (time == DateTime::Min()) Log("Get Server Time Null Error");
        co_return time;
    } catch (const std::exception& error) {
        Log("Get Server Time Error {}", error.what());
        co_return DateTime::Min();
    }
}

engine::Task<> DownloadManager::GetLeagueData() {
    try {
        // Descending order makes the limit keep the newest rows, and the reversed copy puts them
        // oldest first. With ids 1 to 40, the query gives 40 down to 6 and the list holds 6 up to
        // 40.
        const std::vector<LeagueData> newestFirst = co_await game.Client()
                                                        .From<LeagueData>()
                                                        .Order(&LeagueData::Id, Ordering::Descending)
                                                        .Limit(LeagueRowLimit)
                                                        .Get();
        config.leagueDataList.assign(newestFirst.rbegin(), newestFirst.rend());
        Log("League Data Count : {}", newestFirst.size());
    } catch (const std::exception& error) {
        Log("League Data Error : {}", error.what());
    }
}

engine::Task<DownloadManager::Outcome> DownloadManager::ReadConfigs(DateTime serverDateTime) {
    announce(ReadingConfigs);
    try {
        const std::vector<ConfigModel> rows = co_await game.Client().From<ConfigModel>().Order(&ConfigModel::Id).Get();
        Log("Config Count : {}", rows.size());
        ConfigTarget target{.prefs = runtime.prefs,
                            .data = config,
                            .serverDateTime = serverDateTime,
                            .language = game.Localize().LanguageType(),
                            .chatModerator = game.Save().chMg == 1,
                            .log = [this](std::string_view line) { runtime.Log(line); },
                            .onVersion = [this](float lastVersion) { CheckVersion(lastVersion); }};
        // The "ver" entries reach CheckVersion through `onVersion` while the rows are applied, so
        // `vChecker` has its final value once this call is over.
        ApplyConfigs(rows, target);
    } catch (const std::exception& error) {
        Log("Config Bucket get Error : {}", error.what());
        announce(ConfigsFailed);
        game.Analytics().DesignEvent("ErrorDownloaderScene");
        // An old app may well fail on rows that were written for a newer one.
        co_return vChecker == false ? Outcome::Outdated : Outcome::Failed;
    }
    announce(ConfigsRead);
    Log("Download Config , vChecker : {:d}", vChecker == true);
    // An empty optional equals neither true nor false. With no "ver" entry read, a completed
    // configuration therefore ends as Outdated here, while an error in the catch above ends as
    // Failed.
    if (vChecker == true) co_return Outcome::Ready;
    game.Analytics().DesignEvent("OpenForceUpdate");
    co_return Outcome::Outdated;
}

void DownloadManager::CheckVersion(float lastVersion) {
    const float cv = runtime.prefs.GetFloat("pVer");
    Log("App.version: {} , last version: {}", cv, lastVersion);
    // `versionState` follows the latest entry, while `vChecker` stays true once one entry has
    // admitted the app. For version 2.5, the entries 2.0 and then 3.0 leave `versionState` false
    // and `vChecker` true, and the run goes on.
    versionState = cv >= lastVersion;
    vChecker = versionState || vChecker == true;
    if (versionState) announce(VersionPassed);
    game.Analytics().DesignEvent(versionState ? "VersionState1" : "VersionState0");
}

// Only the player's own village is worth stopping for: the others are fetched again when they are needed.
engine::Task<bool> DownloadManager::NextProcess(int villageNumber) {
    game.Analytics().DesignEvent("OpenNextProcess");
    Log(" Download Manager Call Next Process , villageNumber : {}", villageNumber);
    const NumberedBundles villages = NumberedBundles::Villages(game);
    try {
        co_await CountAvailableVillages(villages, villageNumber);
    } catch (const std::exception& error) {
        Log("bucketList get error : {}", error.what());
        announce(VillagesFailed);
        co_return false;
    }
    // A shipped village needs no download, and one that is not known cannot stop the run either:
    // FillSlots gives its slot a shipped path.
    const bool mustDownload = villages.Known(villageNumber) && !villages.IsShipped(villageNumber);
    if (mustDownload && !co_await villages.Open(villageNumber)) {
        Log("❌ Error downloading VillageBundle '{}'", villageNumber);
        announce(VillagesFailed);
        co_return false;
    }
    co_await FillSlots(villages, villageNumber);
    announce(VillagesReady);
    co_return true;
}

engine::Task<> DownloadManager::CountAvailableVillages(NumberedBundles villages, int villageNumber) {
    // The player's village counts as the first of the three, so village 7 gives 9 here. If that
    // one is shipped, the lookup is skipped.
    const int last = CheckedAdd(villageNumber, SlotCount - 1);
    if (!villages.IsShipped(last)) {
        announce(FindingVillages);
        co_await villages.LookUp(villageNumber, last);
        announce(VillagesFound);
    }
    int available = 0;
    for (int slot = 0; slot < SlotCount; ++slot) available += villages.Known(villageNumber + slot) ? 1 : 0;
    if (available == 0) Log(" last village complete ");
    runtime.prefs.SetInt("pAvailableVillage", available);
}

engine::Task<> DownloadManager::FillSlots(NumberedBundles villages, int villageNumber) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        std::optional<std::filesystem::path> file;
        if (villages.Known(villageNumber + slot)) file = co_await villages.Fetch(villageNumber + slot);
        // The fallback is chosen by slot, not by village: for village 12, slot 1 tries village 13
        // and otherwise takes ShippedPath(1). Every slot is written on each pass, so no path from
        // an earlier village stays behind.
        runtime.prefs.SetString(BundleSlots[slot], file.value_or(villages.ShippedPath(slot)).string());
    }
    Log("List Download Complete {}", SlotCount);
}

}  // namespace game
