#include "game/core/save/save_data_manager.h"

#include "engine/runtime.h"
#include "game/core/backend/outbox.h"
#include "game/core/backend/row_letters.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/game.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/save_summaries.h"

namespace game {
namespace {

constexpr auto LocalWritePeriod = 1s;
/// The configured wait before a server save (`GameConfig::saveTime`) counts in these.
constexpr auto WaitUnit = 5s;
constexpr auto StatisticsPause = 5s;
constexpr int KeptRevengeIds = 10;
constexpr int KeptGiftCodes = 5;
constexpr std::string_view StatisticsLetter = "statistics";
/// Others see a player as online for four minutes after the statistics row's time: an open game renews that time
/// well within them.
constexpr auto PresenceRenewal = 2min;
/// The longest that the server's save goes without the clocks of a game that is open, should nothing else change: a
/// save that another device takes, or a new install, then misses no more than this of the time played.
constexpr auto ClockRenewal = 10min;

/// The record less what it says of its own uploads and what time alone changes while the game is open: the elixir
/// refill's clock, the seconds played of the leagues' days, the minutes played and the time that the game was last
/// seen open. They reach the server with the next change of anything else, and the local file holds them meanwhile.
MainSaveData WithoutClocks(MainSaveData save) {
    save.saveTimeDate.clear();
    save.SaveRevision = save.SaveUploads = save.SaveUploadsStored = 0;
    save.ElixirClockSeen.clear();
    save.LeagueDaySeconds = save.MiniLeagueDaySeconds = 0;
    save.PlayTimeMin = 0;
    save.TimeOpenGame.clear();
    // Moved over the records that the game sends by itself, which take nothing into the save. A row whose cursor lags
    // behind holds what its own cursor says, so that a start from it passes over those records again.
    save.LedgerCursor = 0;
    return save;
}

/// The statistics row less its time online and the minutes played, which move while nothing else does.
UserSortableData WithoutClocks(UserSortableData row) {
    row.OnlineTime.clear();
    row.PlayTime = 0;
    return row;
}

}  // namespace

SaveDataManager::SaveDataManager(engine::Scene& scene, Game& game, std::function<DateTime()> serverTime)
    : Component(scene, "SaveDataManager"),
      game(game),
      serverTime(std::move(serverTime)),
      statistics(game.Outbox().Read(
          std::string(StatisticsLetter), [this](const Outbox::Letter&, const Outbox::Answer& answer) {
              if (!answer.Ok()) {
                  // The next round sends it again, changed or not.
                  lastStatistics.reset();
                  return Log("Failed to save Supabase sortable data: {}", answer.refusal->what());
              }
              const auto stored = FromJson<std::vector<UserSortableData>>(answer.body);
              if (!stored.empty()) {
                  Log("✅ Supabase sortable data upserted , {}", stored.front().CardTotal);
              }
          })) {}

void SaveDataManager::OnAwake() {
    Log("Save Data , userName : {}", game.Save().VillageName);
    saveTimeConfig = GameConfig::Read(runtime.prefs).saveTime;
    // The account is signed in and its save is picked: what waits to be sent may go.
    if (saveEnableState) game.Outbox().Open();
    // A component that woke earlier may already have forced a save, or stopped all saving.
    if (saveEnableState && !cycle.Running()) cycle = Start(SaveProcess(saveTimeConfig, false));
}

void SaveDataManager::OnStart() {
    Start(RepeatSaveEncrypt());
}

void SaveDataManager::OnPause(bool paused) {
    // The system may end a paused app without another word.
    if (paused) SaveDataNew();
}

void SaveDataManager::OnDestroy() {
    Log("main save encrypted  Save Disable saveBool ");
    StopSaving();
}

bool SaveDataManager::SaveDataNew() {
    if (!saveEnableState) return false;
    MainSaveData& save = game.Save();
    if (save == lastWritten) return true;
    save.RevengeData = MireUtility::TrimIdList(save.RevengeData, KeptRevengeIds);
    save.GiftCodeData = MireUtility::TrimIdList(save.GiftCodeData, KeptGiftCodes);
    if (!game.SaveFile().SaveData(save)) return false;
    lastWritten = save;
    return true;
}

void SaveDataManager::ForceSave() {
    Log("🔥 Force Save Requested");
    if (!saveEnableState) return Log("⏸ Save Enable State, False ...");
    if (cycle.Running()) {
        Log("⚠ Previous save cancelled!");
        cycle.Cancel();
        Log("⚠ Save process cancelled!");
    }
    cycle = Start(SaveProcess(1, true));
}

void SaveDataManager::StopSaving() {
    saveEnableState = false;
    game.Outbox().Close();
    CancelTasks();
}

engine::Task<bool> SaveDataManager::UploadNow() {
    const auto uploadEnded = [this] { return !upload.Running(); };
    co_await engine::Until(uploadEnded);
    if (!saveEnableState) co_return false;
    const int64_t stored = game.Save().SaveUploadsStored;
    upload = Start(SetupUserSaveSupabase());
    co_await engine::Until(uploadEnded);
    co_return game.Save().SaveUploadsStored > stored;
}

engine::Task<> SaveDataManager::RepeatSaveEncrypt() {
    while (saveEnableState) {
        co_await engine::RealTime(LocalWritePeriod);
        SaveDataNew();
    }
}

engine::Task<> SaveDataManager::SaveProcess(int firstWaitUnits, bool forced) {
    const auto uploadEnded = [this] { return !upload.Running(); };
    for (int units = firstWaitUnits;; units = saveTimeConfig, forced = false) {
        Log("⌛ Waiting {} seconds before save...", (units * WaitUnit).count());
        co_await engine::RealTime(units * WaitUnit);
        Log("💾 Call Save DataProcess");
        // An upload outlasts a cancelled cycle. Waiting for it keeps an older save from arriving after a newer one.
        co_await engine::Until(uploadEnded);
        if (forced || !StoredAsItIs()) {
            upload = Start(SetupUserSaveSupabase());
            co_await engine::Until(uploadEnded);
        } else {
            Log("💤 The server holds the save as it is");
        }
        co_await engine::RealTime(StatisticsPause);
        SaveUserSortableData();
    }
}

bool SaveDataManager::StoredAsItIs() const {
    return lastStored && runtime.clock.Now() - lastStoredAt < ClockRenewal &&
           WithoutClocks(*lastStored) == WithoutClocks(game.Save());
}

engine::Task<> SaveDataManager::SetupUserSaveSupabase() {
    MainSaveData& save = game.Save();
    Log("🚀 Setup User Save Supabase : {}", save.VillageName);
    const DateTime now = serverTime();
    save.Store = runtime.prefs.GetInt("pStore");
    save.Version = game.VersionText();
    save.saveTimeDate = now.ToString();
    // Numbered on the disk before it is sent, so that after a crash the next upload passes for a later one of this
    // device's, should this one have been stored.
    Increase(save.SaveUploads);
    const int64_t number = save.SaveUploads;
    SaveDataNew();
    MainSaveData sent = save;
    const engine::Duration sentAt = runtime.clock.Now();
    // An upload whose answer is lost may have been stored: until one is answered, what the server holds is unknown.
    lastStored.reset();
    const SaveUpload upload = co_await game.Supabase().SaveUserGameData(SaveRow(game, save, now));
    if (upload.Stored()) {
        lastStored = std::move(sent);
        lastStoredAt = sentAt;
        save.SaveRevision = upload.revision;
        save.SaveUploadsStored = std::max(save.SaveUploadsStored, number);
        Log("✅ Save Supabase Successful");
        co_return;
    }
    Log("❌ Save Supabase Error");
    if (upload.outcome != SaveUpload::Outcome::Refused || !saveEnableState) co_return;
    StopSaving();
    if (onRefused) onRefused();
}

void SaveDataManager::SaveUserSortableData() {
    UserSortableData row = StatisticsRow(game.Save(), serverTime());
    row.UserId = game.Client().UserId();
    const engine::Duration now = runtime.clock.Now();
    if (lastStatistics && WithoutClocks(*lastStatistics) == WithoutClocks(row) &&
        now - lastStatisticsAt < PresenceRenewal)
        return;
    PostUpsert(game.Outbox(), std::string(StatisticsLetter), std::string(StatisticsLetter), row);
    lastStatistics = std::move(row);
    lastStatisticsAt = now;
}

}  // namespace game
