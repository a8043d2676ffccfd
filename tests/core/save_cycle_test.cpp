#include "engine/files.h"
#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/save_data_manager.h"
#include "tests/core/player.h"

namespace game {
namespace {

struct SaveCycleTest : CoreTest {
    void SetUp() override {
        ASSERT_TRUE(sam.SignIn());
        sam.runtime.DefineScene("main", [this](engine::Scene& scene) {
            saver = &scene.Add<SaveDataManager>(scene, *sam.game, [] { return DateTime(2030, 1, 7, 9); });
        });
        sam.runtime.LoadScene("main");
        sam.runtime.Advance(0s);
    }

    MainSaveData& Save() { return sam.game->Save(); }
    std::optional<MainSaveData> Local() { return sam.game->SaveFile().LoadData(); }
    /// The record as the server keeps it, when it keeps one.
    std::optional<MainSaveData> Uploaded() {
        const std::string json = backend.Sql("select json_data_2 from user_saves");
        return json.empty() ? std::nullopt : std::optional(MainSaveData::FromJson(json));
    }
    std::optional<int64_t> UploadedCoins() {
        const std::optional<MainSaveData> uploaded = Uploaded();
        return uploaded ? std::optional(uploaded->CurrentCoin) : std::nullopt;
    }

    SaveDataManager* saver = nullptr;
    const std::filesystem::path file = sam.runtime.folders.data / "nsd.json";
};

TEST_F(SaveCycleTest, AKilledGameGetsItsRecordBackFromTheFileOrTheServer) {
    Save().VillageName = "دهکده";
    Save().GiftCodeData = "11-22-33-44-55-66-";
    sam.Wait(29s);
    EXPECT_EQ(Uploaded(), std::nullopt);
    sam.Wait(3s);
    const MainSaveData played = Save();
    EXPECT_EQ(played.GiftCodeData, "22-33-44-55-66");
    EXPECT_EQ(played.saveTimeDate, "01/07/2030 09:00:00");
    // The answer tells the revision, and that the upload was stored.
    EXPECT_EQ(std::tuple(played.SaveRevision, played.SaveUploads, played.SaveUploadsStored), std::tuple(1, 1, 1));
    MainSaveData uploaded = played;
    uploaded.SaveRevision = uploaded.SaveUploadsStored = 0;
    EXPECT_EQ(Uploaded(), uploaded);

    sam.Restart();
    EXPECT_EQ(Local(), played);
    engine::WriteFile(file, engine::ReadFile(file)->substr(0, 400));
    EXPECT_EQ(Local(), std::nullopt);
    ASSERT_TRUE(sam.SignIn());
    EXPECT_EQ(MainSaveData::FromJson(sam.Await(sam.game->Supabase().LoadUserGameData()).row.JsonData2), uploaded);
}

TEST_F(SaveCycleTest, TheStatisticsFollowEachSaveAndAFailureOnlySkipsOneRound) {
    sam.network.Spoil(Fault::Drop, "user_saves");
    sam.Wait(34s);
    EXPECT_EQ(backend.Sql("select coin from user_sortable_data"), "");
    sam.Wait(2s);
    EXPECT_EQ(backend.Sql("select coin from user_sortable_data"), "54000");
    EXPECT_EQ(Uploaded(), std::nullopt);
    Save().CurrentCoin = 9;
    sam.Wait(30s);
    EXPECT_EQ(UploadedCoins(), 9);
    EXPECT_EQ(backend.Sql("select coin from user_sortable_data"), "54000");
    sam.Wait(6s);
    EXPECT_EQ(backend.Sql("select coin from user_sortable_data"), "9");
}

TEST_F(SaveCycleTest, ForcedSavesSendOneRowFiveSecondsAfterTheLast) {
    Save().CurrentCoin = 1;
    saver->ForceSave();
    sam.Wait(1s);
    Save().CurrentCoin = 2;
    saver->ForceSave();
    // The first would have gone at 5 s.
    sam.Wait(4.9s);
    EXPECT_EQ(Uploaded(), std::nullopt);
    sam.Wait(0.5s);
    EXPECT_EQ(UploadedCoins(), 2);

    Save().CurrentCoin = 3;
    sam.Wait(34s);
    EXPECT_EQ(UploadedCoins(), 2);
    sam.Wait(2s);
    EXPECT_EQ(UploadedCoins(), 3);
}

TEST_F(SaveCycleTest, TheFileIsWrittenOnlyForAChangeAndUntilThatWorks) {
    sam.Wait(1s);
    ASSERT_TRUE(remove(file));
    sam.Wait(2s);
    EXPECT_FALSE(exists(file));

    create_directory(file);
    Save().CurrentCoin = 7;
    sam.Wait(2s);
    remove(file);
    sam.Wait(1s);
    EXPECT_EQ(Local().value().CurrentCoin, 7);

    Save().CurrentCoin = 8;
    sam.runtime.Quit();
    EXPECT_EQ(Local().value().CurrentCoin, 8);
}

TEST_F(SaveCycleTest, NothingIsSavedAfterTheDeviceLock) {
    sam.Wait(29.5s);
    Save().CurrentCoin = 7;
    sam.game->SaveFile().DeleteSave();
    saver->StopSaving();
    saver->ForceSave();
    sam.Wait(60s);
    sam.runtime.Quit();
    EXPECT_FALSE(exists(file));
    EXPECT_EQ(backend.Sql("select count(*) from user_saves"), "0");
}

}  // namespace
}  // namespace game
