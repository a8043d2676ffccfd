#pragma once

#include <functional>
#include <optional>

#include "engine/scene.h"
#include "game/core/backend/outbox.h"
#include "game/core/dates.h"
#include "game/core/rows/save_rows.h"
#include "game/core/save/main_save_data.h"

namespace game {

class Game;

/// Keeps the save record safe while the main scene runs: in the local file every second, and on the server in a
/// slower cycle of the save row, a pause, and the statistics row. A round of the cycle sends neither row when all that
/// has changed since the server stored the last is what the passing of time changes in an open game: a game left open
/// with nothing going on renews only, now and then, the statistics row's time online and the save's clocks.
class SaveDataManager : public engine::Component {
public:
    SaveDataManager(engine::Scene& scene, Game& game, std::function<DateTime()> serverTime);

    /// Writes the local file now, if the record has changed. False when the file does not hold the record as it is:
    /// the write failed, or saving has stopped.
    bool SaveDataNew();
    /// Restarts the server cycle with its shortest wait. Requests that follow each other closely send one row.
    void ForceSave();
    /// Ends all saving for the life of the scene, also what is already waiting: the account plays elsewhere now.
    void StopSaving();
    /// Uploads the save now, once the upload on its way has ended, and tells whether the server stored it: before the
    /// device leaves the account, whose save must then hold all that was granted here.
    engine::Task<bool> UploadNow();

    /// Called when the server refuses an upload because it keeps a newer save: another device has taken the account
    /// over. Saving has stopped by then.
    std::function<void()> onRefused;

    void OnAwake() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveDataNew(); }
    void OnDestroy() override;

private:
    engine::Task<> RepeatSaveEncrypt();
    /// A forced cycle sends its first save row whatever has changed.
    engine::Task<> SaveProcess(int firstWaitUnits, bool forced);
    engine::Task<> SetupUserSaveSupabase();
    /// Posts the statistics row, in place of one that has not left yet, unless it tells others nothing new.
    void SaveUserSortableData();
    /// Whether the server holds the record, as far as anything but the clocks of an open game goes, and holds clocks
    /// that are recent enough.
    bool StoredAsItIs() const;

    Game& game;
    std::function<DateTime()> serverTime;
    int saveTimeConfig = 0;
    bool saveEnableState = true;
    std::optional<MainSaveData> lastWritten;
    /// The record as the server stored it at this device's last upload in this scene, and when it was sent; none while
    /// an upload is on its way, or after one that was not answered.
    std::optional<MainSaveData> lastStored;
    engine::Duration lastStoredAt{};
    /// The statistics row last posted, and when, unless the server refused it.
    std::optional<UserSortableData> lastStatistics;
    engine::Duration lastStatisticsAt{};
    engine::TaskHandle cycle;
    engine::TaskHandle upload;
    Outbox::Subscription statistics;
};

}  // namespace game
