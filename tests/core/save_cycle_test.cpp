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

    /// The requests that have left with this path, those that never arrived included.
    size_t SentTo(std::string_view path) const {
        return std::ranges::count_if(sam.network.sent, [&](const auto& sent) { return sent.path == path; });
    }
    /// What time alone changes in a game that is left open.
    void TickClocks() {
        Save().ElixirClockSeen = Save().TimeOpenGame = fmt::format("01/07/2030 09:{:02}:00", Save().PlayTimeMin % 60);
        Save().LeagueDaySeconds += 35;
        Save().MiniLeagueDaySeconds += 35;
        ++Save().PlayTimeMin;
    }

    static constexpr std::string_view saves = "/table/user_saves/upsert";
    static constexpr std::string_view statistics = "/table/user_sortable_data/upsert";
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

TEST_F(SaveCycleTest, AGameLeftOpenSendsItsSaveOnlyOnceSomethingButTheClocksHasChanged) {
    sam.Wait(36s);
    ASSERT_EQ(std::pair(SentTo(saves), SentTo(statistics)), std::pair(size_t{1}, size_t{1}));

    // Nine minutes in which nothing goes on: the statistics row comes again only to keep the player shown online.
    std::vector<engine::Duration> presence;
    for (int round = 0; round < 16; ++round) {
        TickClocks();
        const size_t before = SentTo(statistics);
        sam.Wait(35s);
        if (SentTo(statistics) > before) presence.push_back(sam.network.sent.back().at);
    }
    EXPECT_EQ(SentTo(saves), 1u);
    ASSERT_GE(presence.size(), 3u);
    for (size_t i = 1; i < presence.size(); ++i) EXPECT_LT(presence[i] - presence[i - 1], 3min);

    // Anything else goes in the next round, with the clocks as they are by then.
    Save().CurrentCoin = 5;
    sam.Wait(35s);
    EXPECT_EQ(SentTo(saves), 2u);
    EXPECT_EQ(std::pair(UploadedCoins(), Uploaded()->PlayTimeMin), std::pair(std::optional<int64_t>(5), 16));
    EXPECT_EQ(backend.Sql("select coin from user_sortable_data"), "5");

    // An upload that did not arrive is sent again, though nothing has changed since.
    Save().CurrentCoin = 6;
    sam.network.Spoil(Fault::Drop, std::string(saves));
    sam.Wait(35s);
    EXPECT_EQ(UploadedCoins(), 5);
    sam.Wait(35s);
    EXPECT_EQ(std::pair(SentTo(saves), UploadedCoins()), std::pair(size_t{4}, std::optional<int64_t>(6)));

    // One whose answer was lost may have been stored: the next round sends what it finds, also the save that the
    // server held before.
    Save().CurrentCoin = 7;
    sam.network.Spoil(Fault::Lose, std::string(saves));
    sam.Wait(35s);
    EXPECT_EQ(UploadedCoins(), 7);
    Save().CurrentCoin = 6;
    sam.Wait(35s);
    EXPECT_EQ(std::pair(SentTo(saves), UploadedCoins()), std::pair(size_t{6}, std::optional<int64_t>(6)));

    // A forced save is sent whatever has changed.
    saver->ForceSave();
    sam.Wait(5.5s);
    EXPECT_EQ(SentTo(saves), 7u);

    // The server's clocks are renewed within ten minutes and a round, should nothing else change.
    for (int round = 0; round < 19; ++round) {
        TickClocks();
        sam.Wait(35s);
    }
    std::vector<engine::Duration> uploads;
    for (const auto& sent : sam.network.sent) {
        if (sent.path == saves) uploads.push_back(sent.at);
    }
    ASSERT_EQ(uploads.size(), 8u);
    EXPECT_GE(uploads[7] - uploads[6], 10min);
    EXPECT_LT(uploads[7] - uploads[6], 10min + 40s);
    EXPECT_GE(Uploaded()->PlayTimeMin, Save().PlayTimeMin - 1);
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
