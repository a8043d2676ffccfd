#include "game/startup/save_pick.h"

#include "game/core/save/encrypted_save_load_manager.h"
#include "tests/core/player.h"

namespace game {
namespace {

struct SavePickTest : CoreTest {
    SavePickTest() { sam.SignIn(); }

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
};

TEST_F(SavePickTest, TheLocalFileWinsOnlyWhenItIsThePlayersOwn) {
    PutOnServer(Save("stale", "server").ToJson());
    const std::string me = sam.Client().UserId();
    const std::pair<std::string, std::string> cases[] = {{me, "local"}, {"", "server"}, {"stranger", "server"}};
    for (const auto& [owner, winner] : cases) {
        sam.game->SaveFile().SaveData(Save(owner, "local"));
        ASSERT_TRUE(Pick());
        EXPECT_EQ(sam.game->Save().VillageName, winner);
        EXPECT_EQ(sam.game->SaveFile().LoadData().value().uId, me);
    }
}

TEST_F(SavePickTest, AServerSaveThatCannotBeReadIsNeverReplaced) {
    PutOnServer("{cut short");
    EXPECT_FALSE(Pick());
    sam.network.Spoil(Fault::Drop, "user_saves");
    EXPECT_FALSE(Pick());
    EXPECT_EQ(ServerSave(), "{cut short");
    EXPECT_FALSE(sam.game->SaveFile().LoadData());
}

TEST_F(SavePickTest, AFileThatCannotBeWrittenStopsTheStartUntilItCan) {
    const auto file = sam.runtime.folders.data / "nsd.json";
    create_directories(file / "in the way");
    EXPECT_FALSE(Pick());
    remove_all(file);
    EXPECT_TRUE(Pick());
    EXPECT_EQ(MainSaveData::FromJson(ServerSave()).uId, sam.Client().UserId());
}

TEST(CheckBuildData, OnlyAPlayerWhoHasNotBegunGetsTheOpeningBalances) {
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
    EXPECT_THAT(save.buildsRepairList, testing::ElementsAre(1, 0, 0, 0, 0));
    EXPECT_EQ(save.RevengeData, "12-34-5");
}

}  // namespace
}  // namespace game
