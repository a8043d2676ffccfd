#include "game/startup/accounts/device_lock.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/outbox.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/texts.h"
#include "game/slot/machine/spin_turn.h"
#include "game/startup/game_open_record.h"
#include "game/startup/startup_scenes.h"

namespace game {
namespace {

constexpr auto CheckPause = 60s;

}  // namespace

DeviceLock::DeviceLock(slotManager& hub)
    : Manager(hub, "DeviceLock"),
      openings(hub.game.Outbox().Read(std::string(OpeningLetter),
                                      [this](const Outbox::Letter&, const Outbox::Answer& answer) {
                                          OpenGameDataRecorded(slManager.game, answer);
                                      })) {
    playHereButton.onClick = [this] { ReloadGameFromStart(slManager.game); };
}

void DeviceLock::OnAwake() {
    Get<SaveDataManager>().onRefused = [this] {
        Log("[OpenGameData] The server keeps a newer save of this account.");
        Lock();
    };
}

void DeviceLock::StopPlaying() {
    stopped = true;
    Get<SaveDataManager>().StopSaving();
    // What the account keeps still goes from here: records, and what pays or costs, which the device that plays the
    // account takes in from the ledger. What only this save reads waits with it.
    slManager.game.Outbox().GiveUp();
    Get<SpinTurn>().StopAutoSpin();
}

engine::Task<> DeviceLock::StartCheckNewOpenGameDataLoop() {
    while (!stopped) {
        co_await CheckNewOpenGameData();
        co_await engine::RealTime(CheckPause);
    }
}

engine::Task<> DeviceLock::CheckNewOpenGameData() {
    const auto lastId = TryParse<int64_t>(Prefs().GetString("pOpenRowId"));
    if (!lastId) {
        const std::optional<std::string> waiting = WaitingOpening();
        if (!waiting) {
            Log("[OpenGameData] This start has no id yet, so it is recorded again.");
            co_return OpenGameDataAdd(slManager.game);
        }
        // Its record is on the way: the check measures against it once it is answered.
        co_await slManager.game.Outbox().Settled(*waiting);
        co_return co_await CheckNewOpenGameData();
    }
    try {
        const std::string answer =
            co_await Client().Rpc("check_new_open_game_data", {{"p_userid", Save().uId}, {"p_last_id", *lastId}});
        Log("[OpenGameData] check_new_open_game_data response: {}", answer);
        if (FromJson<bool>(answer)) Lock();
    } catch (const std::exception& error) {
        Log("[OpenGameData] CheckNewOpenGameData exception: {}", error.what());
    }
}

std::optional<std::string> DeviceLock::WaitingOpening() const {
    std::optional<std::string> latest;
    for (const Outbox::Letter& letter : slManager.game.Outbox().Waiting()) {
        if (letter.Kind == OpeningLetter) latest = letter.Id;
    }
    return latest;
}

void DeviceLock::Lock() {
    StopPlaying();
    limitedPanel.Show();
    // What this save was granted, and the server's save lacks, the device that plays the account takes in from the
    // account's ledger. The next start then takes the server's save, which the other device is keeping up.
    slManager.game.SaveFile().DeleteSave();
}

}  // namespace game
