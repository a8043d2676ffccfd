/*
 * Checks what the game keeps on the device and what it passes on: texts, log, identity and
 * analytics. The tests change the phone's files, preferences or clock offset, then call Restart or
 * Renew so that the game reads them afresh, and look at the result in the runtime, the log or the
 * database.
 */
#include "engine/files.h"
#include "game/core/analytics.h"
#include "game/core/device_info.h"
#include "game/core/localize_manager.h"
#include "game/core/save/main_save_data.h"
#include "game/core/scrambled_files.h"
#include "tests/core/player.h"

namespace game {
namespace {

using testing::HasSubstr;
using GameTest = CoreTest;

TEST_F(GameTest, TheLanguageIsPersianInIranAndOtherwiseTheBuilds) {
    const auto texts = sam.runtime.folders.package / "texts";
    engine::WriteFile(texts / "fa.txt", "hi-سلام\n");
    // The first hyphen ends the key and a second one ends the text, so a gives b c. A later line
    // replaces an earlier one with the same key, white space at the end is dropped, and a written
    // \n becomes a line break. The blank line ends the table, so lost is not found.
    engine::WriteFile(texts / "en.txt", "hi-Hey\r\nhi-Hello {0} \r\na-b c-d\nlines-Use\\n {0}\\n\\nnow\n\nlost-text\n");
    sam.Restart();
    EXPECT_EQ(sam.game->Localize().Format("hi", 7), "Hello 7");
    EXPECT_EQ(sam.runtime.textOf("a"), "b c");
    EXPECT_EQ(sam.game->Localize().Format("lines", 7), "Use\n 7\n\nnow");
    EXPECT_EQ(sam.runtime.textOf("lost"), "");

    // Iran's offset from UTC is what selects Persian here; the files stay as they were.
    sam.phone.standardOffset = 3h + 30min;
    sam.game->Renew();
    EXPECT_EQ(sam.runtime.textOf("hi"), "سلام");
    EXPECT_EQ(sam.runtime.language, "fa");
    EXPECT_EQ(sam.runtime.prefs.GetInt("pLanguage", -1), 0);

    // A chosen language is only noted: the texts stay, and the next start writes the device's language again.
    sam.game->Localize().SetupLanguageType(Language::English);
    EXPECT_EQ(sam.runtime.textOf("hi"), "سلام");
    EXPECT_EQ(sam.game->Localize().LanguageType(), Language::English);
    EXPECT_EQ(sam.runtime.prefs.GetInt("pLanguage", -1), 1);
    sam.game->Renew();
    EXPECT_EQ(sam.runtime.textOf("hi"), "سلام");
    EXPECT_EQ(sam.runtime.prefs.GetInt("pLanguage", -1), 0);
}

TEST_F(GameTest, TheLogGoesWhereItsLevelSays) {
    sam.log.clear();
    // Level 0 logs nothing, 1 reaches the console log, and 2 also goes to the file. That is why
    // the file holds the two entries of level 2, under a heading written once.
    for (const int level : {0, 1, 2, 2}) {
        sam.runtime.prefs.SetInt("pDebugger", level);
        sam.runtime.Log(std::to_string(level));
    }
    EXPECT_EQ(sam.log, "1\n2\n2\n");
    EXPECT_EQ(engine::ReadFile(sam.runtime.folders.data / "Kelv/KelvLog5.log"),
              "01/05/1970 01:00:00  ==>  ======================= First Kelv Debugger Logs ======================\r\n"
              "01/05/1970 01:00:00  ==> 2\r\n01/05/1970 01:00:00  ==> 2\r\n");
}

TEST_F(GameTest, TheDeviceSecretIsNeitherShownNorStored) {
    ASSERT_TRUE(sam.SignIn());
    const DeviceInfo& device = sam.game->Device();
    const Json facts = Json::Parse(device.GetDeviceData());
    EXPECT_EQ(facts["DeviceUniqueId"].As<std::string>(), device.GetDeviceId());
    // The quotes in the phone's name have to be escaped in the device data, or parsing it above
    // would fail.
    EXPECT_EQ(facts["DeviceName"].As<std::string>(), "Sam's \"phone\"");
    // Casting the whole row to text covers every column, so the secret cannot hide in one that the
    // test does not name.
    const std::string account = backend.Sql("select a::text from private.accounts a");
    EXPECT_THAT(account, HasSubstr(device.GetDeviceId()));
    EXPECT_THAT(sam.log + account + facts.Dump(), testing::Not(HasSubstr(sam.phone.secret)));
}

TEST_F(GameTest, AnAdoptedIdentityTakesOverTheOtherAccountInPlace) {
    Player kim(backend, "the-long-random-secret-of-kim-s-device");
    ASSERT_TRUE(kim.SignIn() && sam.SignIn());
    for (const char* useless : {"", "null", "undefined"}) {
        // These texts decode well but name no identity, so the phone's own secret stays in force.
        // The file written after the loop cannot even be decoded and has the same result.
        sam.game->Files().SaveEncryptedToFile(DeviceInfo::IdentityFile, useless);
        EXPECT_EQ(sam.game->Device().Secret(), sam.phone.secret);
    }
    engine::WriteFile(sam.runtime.folders.data / DeviceInfo::IdentityFile, "not Base64!");
    EXPECT_EQ(sam.game->Device().Secret(), sam.phone.secret);

    sam.game->Files().SaveEncryptedToFile(DeviceInfo::IdentityFile, kim.phone.secret);
    // The coin and the unsent event belong to Sam's old account. The save must equal a fresh one
    // at the end, so neither may pass to Kim's account.
    sam.game->Save().CurrentCoin = 1;
    sam.game->Analytics().Funnel("still on its way");
    sam.game->Renew();
    ASSERT_TRUE(sam.SignIn());
    EXPECT_EQ(sam.Client().UserId(), kim.Client().UserId());
    EXPECT_EQ(sam.game->Save(), MainSaveData());
}

TEST_F(GameTest, AFunnelStepReachesTheServicesAndTheBackend) {
    ASSERT_TRUE(sam.SignIn());
    sam.game->Analytics().Funnel("funnel_09_FirstAttack");
    sam.Wait(1s);
    EXPECT_EQ(std::ranges::count(sam.phone.events, "funnel_09_FirstAttack"), 3);
    // The table must hold exactly this one row, though the phone's services saw the step three
    // times. concat_ws leaves out nulls, so a missing column would shorten the text.
    EXPECT_EQ(backend.Sql("select concat_ws(' ', event_name, dice, coins, user_id) from game_events"),
              "funnel_09_FirstAttack 25 54000 " + sam.Client().UserId());
}

}  // namespace
}  // namespace game
