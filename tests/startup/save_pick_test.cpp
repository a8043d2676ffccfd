/*
 * Checks which save a start goes on with, the device's file or the server's copy, and that neither
 * is lost when something fails midway. SavePick loads, chooses, uploads and writes; the fixture
 * runs it either to its end or up to a chosen moment. The simulated network then drops, kills or
 * overtakes the upload. GameOpen serves as a visible mark of each recorded start, so its count
 * shows which copy survived.
 */
#include "game/startup/save_pick.h"

#include "game/core/save/encrypted_save_load_manager.h"
#include "game/core/save/main_save_data.h"
#include "tests/core/player.h"

namespace game {
namespace {

struct SavePickTest : CoreTest {
    SavePickTest() { sam.SignIn(); }

    // Runs a new pick to its end without a recording callback, so it adds no mark to GameOpen.
    bool Pick() {
        SavePick pick(*sam.game);
        return sam.Await(pick.EncryptedLoad());
    }
    static MainSaveData Save(std::string owner, std::string name) {
        MainSaveData save;
        save.uId = std::move(owner);
        save.VillageName = std::move(name);
        return save;
    }
    void PutOnServer(const std::string& json) { sam.Await(sam.game->Supabase().SaveUserGameData({.JsonData2 = json})); }
    std::string ServerSave() { return backend.Sql("select json_data_2 from user_saves"); }

    /// Starts a pick whose start is recorded as a mark in the save, and lets it run until `until` holds.
    void StartPick(const std::function<bool()>& until) {
        // The pick is kept in a member because its coroutine goes on after this function returns.
        started.emplace(*sam.game);
        picking.Start(Player::Forward(started->EncryptedLoad([this] { ++sam.game->Save().GameOpen; }), picked));
        RunUntil(until);
    }
    void RunUntil(const std::function<bool()>& until) {
        for (int frames = 0; !until(); ++frames) {
            // Each step is 1 ms, so waiting gives up after ten simulated seconds. The assertion
            // returns from RunUntil only; the calling test carries on.
            ASSERT_LT(frames, 10'000) << "it never came";
            sam.runtime.Advance(1ms);
        }
    }

    std::optional<SavePick> started;
    engine::Completion<bool> picked;
    // Declared last and so destroyed first, which ends the running task before the pick and the
    // completion it uses go away.
    engine::TaskGroup picking{sam.runtime.clock};
};

TEST_F(SavePickTest, TheLocalFileWinsOnlyWhenItIsThePlayersOwn) {
    PutOnServer(Save("stale", "server").ToJson());
    const std::string me = sam.Client().UserId();
    // Only a file with the player's own id beats the server. One without an owner loses just like
    // a stranger's, and in each case the file ends up under the player's id.
    const std::pair<std::string, std::string> cases[] = {{me, "local"}, {"", "server"}, {"stranger", "server"}};
    for (const auto& [owner, winner] : cases) {
        sam.game->SaveFile().SaveData(Save(owner, "local"));
        ASSERT_TRUE(Pick());
        EXPECT_EQ(sam.game->Save().VillageName, winner);
        EXPECT_EQ(sam.game->SaveFile().LoadData().value().uId, me);
    }
}

TEST_F(SavePickTest, AServerSaveThatCannotBeReadIsNeverReplaced) {
    // The pick has to fail here and not begin a new save, which would overwrite progress that may
    // still be recoverable. The dropped request is treated the same way, and no local file appears
    // in either case.
    PutOnServer("{cut short");
    EXPECT_FALSE(Pick());
    sam.network.Spoil(Fault::Drop, "user_saves");
    EXPECT_FALSE(Pick());
    EXPECT_EQ(ServerSave(), "{cut short");
    EXPECT_FALSE(sam.game->SaveFile().LoadData());
}

TEST_F(SavePickTest, AFileThatCannotBeWrittenDoesNotStopTheStartAndLosesNothing) {
    // Made here, and restored from the server.
    for (const bool restored : {false, true}) {
        backend.Sql("delete from user_saves");
        if (restored) PutOnServer(Save("", "server").ToJson());
        const auto file = sam.runtime.folders.data / "nsd.json";
        // A directory with something in it takes the place of the save file, so it can be neither
        // written nor simply replaced.
        create_directories(file / "in the way");
        StartPick([this] { return picked.Done(); });
        EXPECT_TRUE(picked.await_resume()) << restored;
        // Without this reset, Done would still hold from the first pick and the next StartPick
        // would return at once.
        picked = {};
        EXPECT_FALSE(sam.game->SaveFile().LoadData()) << restored;
        // Killed before the disk frees, the next start takes the server's copy, with the start that was recorded.
        remove_all(file);
        StartPick([this] { return picked.Done(); });
        EXPECT_TRUE(picked.await_resume()) << restored;
        picked = {};
        EXPECT_EQ(sam.game->Save().uId, sam.Client().UserId()) << restored;
        EXPECT_EQ(sam.game->Save().VillageName, restored ? "server" : "") << restored;
        // One mark came back with the server's copy, which shows that the first start was uploaded
        // although its file failed; the second start added the other.
        EXPECT_EQ(sam.game->Save().GameOpen, 2) << restored;
        EXPECT_EQ(sam.game->SaveFile().LoadData().value().GameOpen, 2) << restored;
        // The next round must begin without a local file, or that file would win over the server.
        sam.game->SaveFile().DeleteSave();
    }
}

TEST_F(SavePickTest, AStartKilledWhileItUploadsASaveNewToTheDeviceLeavesTheSaveAndTheStartInTheFile) {
    // A save made here, and one restored from the server with the revision that the upload replaces, each killed
    // before the upload arrives and after.
    const std::tuple<bool, Fault, int> cases[] = {{false, Fault::KillSent, 0},
                                                  {false, Fault::KillLost, 1},
                                                  {true, Fault::KillSent, 1},
                                                  {true, Fault::KillLost, 2}};
    for (const auto& [restored, fault, serverRevision] : cases) {
        // Labels failures with the fault's number times ten, plus 1 for a restored save.
        const int trace = static_cast<int>(fault) * 10 + static_cast<int>(restored);
        backend.Sql("delete from user_saves");
        if (restored) PutOnServer(Save("", "server").ToJson());
        sam.network.Spoil(fault, "user_saves/upsert");
        // The pick runs until the network reports the moment of the kill; cancelling it there
        // stands for the process dying, and only the file and the server remain.
        StartPick([this] { return sam.network.killWanted; });
        picking.CancelAll();
        sam.network.killWanted = false;
        const std::optional<MainSaveData> kept = sam.game->SaveFile().LoadData();
        ASSERT_TRUE(kept) << trace;
        EXPECT_EQ(kept->uId, sam.Client().UserId()) << trace;
        EXPECT_EQ(kept->GameOpen, 1) << trace << ": the start is recorded in the file";
        // The file already counts the upload as made, 1, but not as stored, 0, since no answer
        // came. SaveRevision is the server revision it started from: 1 when restored, 0 when made
        // here.
        EXPECT_EQ(std::tuple(kept->SaveRevision, kept->SaveUploads, kept->SaveUploadsStored),
                  std::tuple(restored ? 1 : 0, 1, 0))
            << trace;
        // What the server holds is the row that the upload replaces, or the upload.
        EXPECT_EQ(backend.Sql("select coalesce(max(revision), 0) from user_saves"), std::to_string(serverRevision))
            << trace;
        // The next start goes on from the file, and records itself.
        EXPECT_TRUE(Pick());
        // Pick records nothing, so the 1 is the mark that the killed start left in the file.
        EXPECT_EQ(sam.game->Save().GameOpen, 1) << trace;
        sam.game->SaveFile().DeleteSave();
    }
}

TEST_F(SavePickTest, AnUploadRefusedForAnotherDevicesNewerSaveLeavesTheFileAsItWas) {
    // A stranger's file does not count and the server has nothing, so the pick makes a save and
    // uploads it.
    sam.game->SaveFile().SaveData(Save("stranger", "local"));
    // Stops once the upload is on its way and before it arrives, which leaves room for the
    // tablet's row.
    StartPick([this] {
        return std::ranges::any_of(sam.network.sent, [](const auto& sent) { return sent.path.ends_with("upsert"); });
    });
    // Another device of the account makes its save before the upload arrives.
    backend.Sql(
        fmt::format("insert into user_saves (user_id, json_data_2, upload_device, upload_number) "
                    "values ('{}', '{}', 'tablet', 1)",
                    sam.Client().UserId(), Save("", "tablet").ToJson()));
    RunUntil([this] { return picked.Done(); });
    EXPECT_FALSE(picked.await_resume());
    // The refused save must not reach the file, which still names the stranger; the next pick then
    // finds the tablet's save on the server.
    EXPECT_EQ(sam.game->SaveFile().LoadData().value().uId, "stranger");
    EXPECT_EQ(sam.game->Save().GameOpen, 0) << "the start is recorded by the pick that goes on";
    EXPECT_TRUE(Pick());
    EXPECT_EQ(sam.game->Save().VillageName, "tablet");
}

TEST(CheckBuildData, OnlyAPlayerWhoHasNotBegunGetsTheOpeningBalances) {
    // A village, a spin or a building level counts as having begun and keeps the 7 coins. Mere
    // openings do not, so three of them still get 54,000, which replaces the 7.
    const std::pair<const char*, const char*> beginnings[] = {
        {"VillageNumber", "1"}, {"CurrentSpineCount", "1"}, {"buildsLevelList", "[0,0,0,0,1]"}, {"GameOpen", "3"}};
    for (const auto& [field, value] : beginnings) {
        MainSaveData save;
        save.CurrentCoin = 7;
        save.SetField(field, value);
        CheckBuildData(save);
        EXPECT_EQ(save.CurrentCoin, field == std::string("GameOpen") ? 54'000 : 7) << field;
    }
}

TEST(CheckBuildData, MendsShortListsAndDamageToNothing) {
    MainSaveData save;
    save.buildsLevelList = {2, 0};
    save.buildsRepairList = {1, 1, 1};
    save.RevengeData = "1234x5";
    CheckBuildData(save);
    EXPECT_THAT(save.buildsLevelList, testing::ElementsAre(2, 0, 0, 0, 0));
    // Lists are filled with zeros up to five, and damage stays only where a building has a level:
    // the first has level 2, the others 0.
    EXPECT_THAT(save.buildsRepairList, testing::ElementsAre(1, 0, 0, 0, 0));
    EXPECT_EQ(save.RevengeData, "12-34-5");
}

}  // namespace
}  // namespace game
