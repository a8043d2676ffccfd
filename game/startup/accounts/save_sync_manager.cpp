#include "game/startup/accounts/save_sync_manager.h"

#include "game/core/backend/backend_client.h"
#include "game/core/backend/outbox.h"
#include "game/core/device_info.h"
#include "game/core/save/save_data_manager.h"
#include "game/core/scrambled_files.h"
#include "game/slot/account/account_panel.h"
#include "game/slot/account/profile.h"
#include "game/slot/panels/active_panel_manager.h"
#include "game/slot/panels/main_pages.h"
#include "game/startup/accounts/device_lock.h"
#include "game/startup/accounts/user_login_manager.h"
#include "game/startup/startup_scenes.h"

namespace game {
namespace {

constexpr auto ReloadDelay = 3.5s;
constexpr int NoticeOrder = 1000;
/// The value of "pLoginGiftState" that puts the login gift among the next start's opening panels.
constexpr int LoginGiftAtStart = 2;
constexpr auto FirstAskPause = 2s;
constexpr auto LongestAskPause = 15s;

/// Whether the server may not have heard the question, or may have answered it unheard: only asking again tells.
bool NoAnswer(const BackendError& error) {
    return error.kind == BackendError::Kind::Network || error.TooSoon() || IsExpiredToken(error);
}

struct UserSaveData {
    RECORD(UserSaveData,
        Column(std::string, UserId, "user_id"),
        Column(std::string, UserName, "user_name"),
        Column(std::string, JsonData2, "json_data_2"))
};

}  // namespace

SaveSyncManager::SaveSyncManager(slotManager& hub)
    : Manager(hub, "SaveSyncManager"),
      notifyBox(*this, "notifyBox", "startup/accounts/LinkIcon", Get<MainPages>().eventIcons, NoticeOrder) {
    notifyButton.onClick = [this] { Get<MainPages>().OpenIcon(linkPanel); };
    signInButton.onClick = [this] { Get<UserLoginManager>().CallSignInGoogle(); };
}

void SaveSyncManager::OnStart() {
    const int setEmail = Prefs().GetInt("pSetEmail");
    Log("[SaveSync] Set Email : {}", setEmail);
    notifyBox.SetShown(setEmail == 0);
    if (setEmail != 0) return;
    // A link that the server answered before the game ended has its pick still to come.
    if (!Save().LinkedMail.empty()) return PickForLink();
    if (Get<UserLoginManager>().HasProven(Save().mail)) picking = Start(CallEmailSaves(Save().mail));
}

void SaveSyncManager::PickForLink() {
    if (!picking.Running()) picking = Start(CallEmailSaves(Save().LinkedMail));
}

engine::Task<> SaveSyncManager::CallEmailSaves(std::string email) {
    try {
        const std::optional<std::string> best = co_await BestAccount(email);
        if (!best) {
            Log("[SaveSync] No saves found for this email.");
            Register(email);
        } else if (*best == Client().UserId()) {
            Log(" [SaveSync] Select Own User Save ");
            KeepOwnSave(email);
        } else {
            co_await GetDeviceData(*best);
        }
    } catch (const std::exception& error) {
        Log("[SaveSync] The save pick failed: {}", error.what());
        MessageSet(Text("syncFailed"));
    }
}

engine::Task<std::string> SaveSyncManager::Ask(std::string function, Json parameters) {
    for (auto pause = engine::Duration(FirstAskPause);;
         pause = std::min<engine::Duration>(pause * 2, LongestAskPause)) {
        std::optional<std::string> answer;
        try {
            // Covered while it is asked, and free to play while it waits to ask again.
            const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
            answer = co_await Client().Rpc(function, parameters);
        } catch (const BackendError& error) {
            if (!NoAnswer(error)) throw;
            Log("[SaveSync] {} got no answer, asked again: {}", function, error.what());
        }
        if (answer) co_return *answer;
        co_await engine::RealTime(pause);
    }
}

engine::Task<std::optional<std::string>> SaveSyncManager::BestAccount(std::string email) {
    const auto rows =
        FromJson<std::vector<UserSaveData>>(co_await Ask("get_user_saves_by_gmail", {{"p_gmail", email}}));
    Log("[SaveSync] save count : {}", rows.size());
    std::optional<std::string> best;
    std::array<int, 3> bestMerit{};
    for (const UserSaveData& row : rows) {
        const MainSaveData save = MainSaveData::FromJson(row.JsonData2);
        Log("[SaveSync] save  : {} , vip : {} , days : {} , playtime : {}", save.VillageName, save.UserVipType,
            save.DaysCount, save.PlayTimeMin);
        const std::array merit{save.UserVipType, save.DaysCount, save.PlayTimeMin};
        if (best && merit <= bestMerit) continue;
        best = row.UserId;
        bestMerit = merit;
    }
    co_return best;
}

void SaveSyncManager::KeepOwnSave(const std::string& email) {
    Save().mail = email;
    slManager.FuncSaveForce();
    MarkLinked();
    Get<Profile>().PropertySet();
    Get<AccountPanel>().GetUserDetail();
}

void SaveSyncManager::Register(const std::string& email) {
    if (Save().mail.empty()) Prefs().SetInt("pLoginGiftState", LoginGiftAtStart);
    KeepOwnSave(email);
    emailText.Set(email);
    successBox.Show();
}

// The other account's record never enters this scene: the loader restores it, signed in as that account.
engine::Task<> SaveSyncManager::GetDeviceData(std::string uId) {
    // No answer is never "no other device": the pick would go on as if the address had no save.
    const auto secret = FromJson<std::string>(co_await Ask("get_last_deviceid_by_userid", {{"p_userid", uId}}));
    if (secret.empty()) throw std::runtime_error("No device ID found for user " + uId);
    co_await Leave();
    slManager.game.Files().Write(DeviceInfo::IdentityFile, secret);
    Log("[SaveSync] ✅ Last device ID for user {}", uId);

    Get<DeviceLock>().StopPlaying();
    MarkLinked();
    reloadBox.Show();
    After(ReloadDelay, [this] {
        Log("[SaveSync Scene Reloader] Full game reload initiated...");
        ReloadGameFromStart(slManager.game);
    });
}

engine::Task<> SaveSyncManager::Leave() {
    // The player waits: what is bought or won from here on would be granted into the save that is left.
    const auto cover = Get<ActivePanelManager>().loadingPanel.Hold();
    for (auto pause = engine::Duration(FirstAskPause);;
         pause = std::min<engine::Duration>(pause * 2, LongestAskPause)) {
        const auto& lock = Get<DeviceLock>();
        co_await engine::Until([this, &lock] { return !HasOwnLetters() || lock.Stopped(); });
        // A stored upload carries every payment granted here, so the save that the move replaces loses none.
        if (!lock.Stopped() && co_await Get<SaveDataManager>().UploadNow() && !HasOwnLetters()) co_return;
        // The lock gave the save up: what the account keeps goes from there, and the ledger brings it.
        if (lock.Stopped()) throw std::runtime_error("the account is played on another device");
        Log("[SaveSync] The save could not be stored before the move, tried again");
        co_await engine::RealTime(pause);
    }
}

bool SaveSyncManager::HasOwnLetters() const {
    const std::string user = Client().UserId();
    const Outbox& outbox = slManager.game.Outbox();
    // A letter of a feature that is off here never leaves from this scene, and must not keep the device waiting.
    return std::ranges::any_of(outbox.Waiting(), [&](const Outbox::Letter& letter) {
        return (letter.UserId.empty() || letter.UserId == user) && outbox.HasReader(letter.Kind);
    });
}

void SaveSyncManager::MarkLinked() {
    Save().LinkedMail.clear();
    Prefs().SetInt("pSetEmail", 1);
    notifyBox.Hide();
    linkPanel.Hide();
}

}  // namespace game
