#include "game/startup/save_pick.h"

#include <algorithm>
#include <limits>

#include "engine/runtime.h"
#include "game/core/backend/supabase_manager.h"
#include "game/core/device_info.h"
#include "game/core/game.h"
#include "game/core/mire_utility.h"
#include "game/core/numbers.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/slot/account/profile.h"

namespace game {
namespace {

using Outcome = SaveLookup::Outcome;

constexpr size_t BuildingCount = 5;
constexpr int64_t OpeningCoins = 54'000;
constexpr const char* OpeningElixir = "25";

engine::Task<SaveLookup> ReadServerSave(SupabaseManager& supabase) {
    SaveLookup lookup = co_await supabase.LoadUserGameData();
    if (lookup.outcome == Outcome::Failed) throw std::runtime_error("the server save could not be read");
    co_return lookup;
}

}  // namespace

void CheckBuildData(MainSaveData& save) {
    std::vector<int>& levels = save.buildsLevelList;
    if (levels.empty()) save.buildsRepairList.clear();
    levels.resize(std::max(levels.size(), BuildingCount));
    save.buildsRepairList.resize(std::max(save.buildsRepairList.size(), BuildingCount));
    for (size_t building = 0; building < BuildingCount; ++building) {
        if (levels[building] == 0) save.buildsRepairList[building] = 0;
    }
    const bool hasBuilt = std::ranges::any_of(levels, [](int level) { return level > 0; });
    if (save.VillageNumber == 0 && save.CurrentSpineCount == 0 && !hasBuilt) {
        save.CurrentCoin = OpeningCoins;
        save.CurrentElixir = OpeningElixir;
    }
    save.RevengeData = MireUtility::FixRevengeStringFormat(save.RevengeData);
}

SavePick::SavePick(Game& game) : game(game), log(game.runtime) {}

engine::Task<bool> SavePick::EncryptedLoad(std::function<void()> onTaken) {
    taken = std::move(onTaken);
    try {
        if (game.Client().UserId().empty()) throw std::runtime_error("nobody is signed in");
        if (TakeLocalSave()) {
            Taken();
            co_return true;
        }
        if (!co_await ReplaceLocalSave()) co_return false;
        // Going on from the file proves that the player's progress can be kept.
        if (TakeLocalSave()) co_return true;
        // A file that cannot be written, as on a full disk, leaves the save that the pick took in memory only: the game
        // plays on from there, and writes the file as soon as there is room.
        if (game.Save().uId == game.Client().UserId()) {
            log("⚠ The save's file cannot be written; the game plays on from the save in memory.");
            CheckBuildData(game.Save());
            co_return true;
        }
        log("Save reload already attempted. Aborting.");
    } catch (const std::exception& error) {
        log("❌ encryptedSaveLoadManager Load error : {}", error.what());
    }
    co_return false;
}

void SavePick::Taken() {
    if (taken) std::exchange(taken, {})();
}

bool SavePick::TakeLocalSave() {
    const std::optional<MainSaveData> local = game.SaveFile().LoadData();
    if (!local) {
        log("No local save found. Checking server...");
        return false;
    }
    if (local->uId != game.Client().UserId()) {
        log("The local save has no valid user id. Checking server...");
        return false;
    }
    MainSaveData& save = game.Save() = *local;
    CheckBuildData(save);
    log("revengeString (fixed): {}", save.RevengeData);
    log("New Save File Load , {}", save.VillageName);
    return true;
}

engine::Task<bool> SavePick::ReplaceLocalSave() {
    const SaveLookup lookup = co_await ReadServerSave(game.Supabase());
    if (lookup.outcome == Outcome::NoRow) {
        log("⚠️ No server save exists. Creating new save...");
        co_return co_await CreateNewDefaultUserSave();
    }
    log("✅ Server save found. Restoring...");
    co_return co_await Restore(lookup.row);
}

engine::Task<bool> SavePick::Restore(UserSave row) {
    MainSaveData save = MainSaveData::FromJson(row.JsonData2);
    save.uId = game.Client().UserId();
    save.FixListSizes();
    // All that the record holds is on the server.
    save.SaveRevision = row.Revision;
    save.SaveUploadsStored = save.SaveUploads;
    // Taking the row at once refuses the uploads of the device that played here before, even if its lock never hears.
    row.JsonData1 = game.Device().DeviceName();
    co_return co_await Claim(std::move(save), std::move(row));
}

engine::Task<bool> SavePick::Claim(MainSaveData save, UserSave row) {
    const MainSaveData before = game.Save();
    const std::optional<MainSaveData> fileBefore = game.SaveFile().LoadData();
    const auto giveBack = [&] {
        game.Save() = before;
        if (!fileBefore) return game.SaveFile().DeleteSave();
        game.SaveFile().SaveData(*fileBefore);
    };
    // Numbered and written before it is sent, with the record of the start. A kill on the way leaves a file that the
    // next start goes on from: its next upload names the revision that this one replaces, and passes for a later one
    // of this device's should this one have been stored.
    Increase(save.SaveUploads);
    game.Save() = std::move(save);
    Taken();
    // A file that cannot be written, as on a full disk, does not stop the start: the save plays on in memory and
    // reaches the file at its next write once there is room. A kill before then starts again from the server's copy,
    // which this upload carries with the record of the start, or from the one that it would have replaced.
    if (!game.SaveFile().SaveData(game.Save())) log("⚠ The save's file cannot be written; the start goes on.");
    row.JsonData2 = game.Save().ToJson();
    row.Revision = game.Save().SaveRevision;
    row.UploadDevice = game.Device().GetDeviceId();
    row.UploadNumber = game.Save().SaveUploads;
    row.LedgerCursor = game.Save().LedgerCursor;
    const SaveUpload upload = co_await game.Supabase().SaveUserGameData(row);
    if (upload.outcome == SaveUpload::Outcome::Refused) {
        // The start is recorded by the pick that takes the newer save.
        log("⚠ The server save changed while it was read.");
        giveBack();
        co_return false;
    }
    if (upload.Stored()) {
        game.Save().SaveRevision = upload.revision;
        game.Save().SaveUploadsStored = game.Save().SaveUploads;
    }
    // Unwritten, the file holds the record as it was sent, which goes on as well.
    game.SaveFile().SaveData(game.Save());
    co_return true;
}

engine::Task<bool> SavePick::CreateNewDefaultUserSave() {
    const SaveLookup lookup = co_await ReadServerSave(game.Supabase());
    if (lookup.outcome == Outcome::Found) {
        log("⚠ User already has a server save. Aborting new save creation.");
        co_return false;
    }
    log("Creating and saving new default user save...");
    MainSaveData save;
    save.uId = game.Client().UserId();
    CheckBuildData(save);
    // Drawn here, where every play of the first start stands at the same draw, and from a copy of the game's draws,
    // so that the reels and all that is drawn later come out as they would without it.
    engine::Random names = game.runtime.random;
    save.FallbackName = FallbackName(names);
    save.DuelChestSeed = names.Range64(1, std::numeric_limits<int64_t>::max());

    // An upload that fails is made up for by the first periodic save.
    const UserSave row{.UserId = save.uId,
                       .Version = game.runtime.prefs.GetFloat("pVer"),
                       .Store = game.StoreName(),
                       .UpdatedAt = game.Device().LocalTime()};
    if (!co_await Claim(std::move(save), row)) co_return false;
    log("✅ Encrypted Data saved successfully!");
    co_return true;
}

}  // namespace game
