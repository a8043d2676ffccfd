/*
 * Runs the content pipeline and compares the problems it reports and the files it renders or
 * packs. Apart from the first test, which takes the repository's own content, a test writes a few
 * literal sources into a temporary Project, and Load assembles them into a Content, with extra
 * generators and checks where the test hands them in. Pack then writes the result under the
 * project's share folder. Problems do not stop a load: they gather in one list, which is compared
 * in order and as a whole, so one too many fails a test as well.
 */
#include <gmock/gmock.h>

#include "engine/bundle.h"
#include "tests/content/project.h"
#include "tools/content/pipeline/references.h"

namespace content {

// These stand outside the unnamed namespace below, since a declaration inside it would name
// another function, local to this file, that has no definition. The tests pass them to Load as the
// check of a feature, with a null generator beside it.
void CheckConfigCatalogue(const Content&, Problems&);
void CheckCards(const Content&, Problems&);

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The columns are the tag, then Persian, English and Arabic, so a row's third field is what lands
// in en.txt. It is a std::string so that rows can be appended to it with +.
const std::string kHeader = "tag\tfa\ten\tar\n";

TEST(Content, OfTheGameIsSoundAndHoldsAllThatTheCodeNames) {
    Problems problems;
    // Assemble runs as an argument, so its problems are already in the list when CheckReferences
    // adds its own, and the one comparison below covers both.
    CheckReferences(TOLLBRISK_ROOT, Assemble(TOLLBRISK_ROOT "/content", Features(), problems), problems);
    EXPECT_THAT(problems.Lines(), IsEmpty());
}

TEST(Content, TextsOfAllFeaturesMakeOneFileForEachLanguage) {
    // The first table carries a note, an empty line and a carriage return at the end of its row,
    // and none of them may reach the rendered files.
    Project project({{"content/texts/a.tsv", kHeader + "# Greetings\n\nhi\tسلام {0}\tHi, \"{0}\"\tمرحبا {0}\r\n"},
                     {"content/texts/b.tsv", kHeader + "yes\tبله\tYes\tنعم"}});
    const Content content = project.Load();
    EXPECT_THAT(project.problems.Lines(), IsEmpty());
    // A line is the tag, a "-" and the text, and the quotes stay bare. The CSV below puts the same
    // text in quotes and doubles those inside, because it holds a comma and quotes.
    EXPECT_EQ(content.Render().at("package/texts/en.txt"), "hi-Hi, \"{0}\"\nyes-Yes\n");
    EXPECT_EQ(content.Render().at("package/texts/ar.txt"), "hi-مرحبا {0}\nyes-نعم\n");
    EXPECT_EQ(content.texts.Csv(),
              "Key,Persian,English,Arabic\nhi,سلام {0},\"Hi, \"\"{0}\"\"\",مرحبا {0}\nyes,بله,Yes,نعم\n");
}

TEST(Content, EachMistakeIsReportedWithItsPlace) {
    // The start of a row, left open: a case adds its own fields and the closing "}]".
    const std::string deal = R"([{"config_name": "dealConfigNew", )";
    // A case holds just one mistake, since a second problem would fail the match. Some turn on
    // numbers: 3000000000 is past 2147483647, the largest signed 32-bit number, and 25h outlasts a
    // period of 24h. Fields count from 1 and include an entry's name, so in "daily-5-x" the "x" is
    // field 3, while in "1-x-1.5-2", which has no name, it is field 2.
    const struct {
        std::string file, source, problem;
    } cases[] = {
        {"texts/b.tsv", "a\tb\tc\td\n", "b.tsv:1: a table starts with the header"},
        {"texts/b.tsv", kHeader + "# note\na\tb\tc\n", "b.tsv:3: expected a tag and three texts"},
        {"texts/b.tsv", kHeader + "a\tb\t \td\n", "b.tsv:2: the en text is empty"},
        {"texts/b.tsv", kHeader + "a\tb\tc\td-e\n", "the ar text holds a \"-\""},
        {"texts/b.tsv", kHeader + "a-1\tb\tc\td\n", "a tag is not empty"},
        {"texts/b.tsv", kHeader + "a\t{0}\t{1:00}\t{0}\n", "en and fa texts have different placeholders"},
        {"texts/b.tsv", kHeader + "a\tبازی Tollbrisk\\n\tc\tمليئة بcompetitions\n",
         "ar text holds the Latin word \"competitions\""},
        {"texts/b.tsv", kHeader + "ok\tb\tc\td\n", "already defined at content/texts/a.tsv:2"},
        {"config/b.json", deal + R"("15": "x"}])", "b.json, row 1: unknown key \"15\""},
        {"config/b.json", deal + R"("1": "x", "1": "y"}])", "repeated key \"1\""},
        {"config/b.json", deal + R"("config_amount": 3000000000}])", "no 32-bit whole number"},
        {"config/b.json", deal + R"("1": "{start}"}])", "need a \"window\""},
        {"config/b.json", deal + R"("window": "weekly"}])", "a window reads like"},
        {"config/b.json", deal + R"("window": "every 1d for 25h"}])", "longer than its period"},
        {"config/b.json", R"([{"config_name": "castleconfig"}])", "no row named castleconfig"},
        {"config/b.json", R"([{"config_name": "SkyData"}, {"config_name": "SkyData"}])", "row 2: SkyData is already"},
        {"config/b.json", R"([{"config_name": "Configs", "1": "Ver-1"}])", "no entry named Ver"},
        {"config/b.json", R"([{"config_name": "factorConfig", "1": "daily-5"}])", "daily takes 2 fields"},
        {"config/b.json", R"([{"config_name": "factorConfig", "1": "daily-5-x"}])",
         "field 3 of daily is \"x\" for pDailyFactorValue, which must be a number"},
        {"config/b.json", R"([{"config_name": "Configs", "1": "smChance-1.5"}])",
         "field 2 of smChance is \"1.5\" for pSmChance, which must be an integer"},
        {"config/b.json", R"([{"config_name": "ChargeConfig", "4": "1-x-1.5-2"}])",
         "field 2 of config_values4 of ChargeConfig is \"x\" for pChargeCap2, which must be an integer"},
        {"config/b.json", R"([{"config_name": "ChargeConfig", "7": "10-20-x"}])",
         "config_values7 of ChargeConfig is \"10-20-x\" for pChargeGiftDataNormal, which must be whole numbers joined "
         "by \"-\""},
        {"bundles/Bundle/b/manifest.json", R"({"frames": ["lost.svg"]})", "names \"lost.svg\""},
        {"bundles/Bundle/b/deep/x.svg", "", "expected content/bundles/FOLDER/TAG/FILE"},
        {"seed/content/late.sql", "", "a seed is named like"},
    };
    for (const auto& [file, source, problem] : cases) {
        Project project({{"content/texts/a.tsv", kHeader + "ok\tb\tc\td\n"}, {"content/" + file, source}});
        project.Load({{"configuration", nullptr, CheckConfigCatalogue}});
        EXPECT_THAT(project.problems.Lines(), ElementsAre(HasSubstr(problem))) << source;
    }
}

TEST(Content, EachCardIsDrawnInAPictureOfItsBundle) {
    const std::string folder = "content/bundles/cardLeague/b/";
    // The picture is pasted in as raw JSON, so a case brings its own quotes. The first card is
    // always drawn by hen.svg; the varied one is the second, which the problems call card 1
    // because they count from 0.
    const auto album = [](const std::string& picture) {
        return R"({"sets": [{"cards": [{"picture": "hen.svg"}, {"picture": )" + picture + "}]}]}";
    };
    const struct {
        std::string picture;
        std::vector<std::string> problems;
    } cases[] = {
        {R"("hen.svg")", {}},
        {R"("emoji:🐓")", {"storage/cardLeague/b: card 1 is drawn in no picture of its bundle"}},
        {R"("hen")", {"storage/cardLeague/b: card 1 is drawn in no picture of its bundle"}},
    };
    // "hen" without its ending fails like the emoji does: a card has to name the bundle's file in
    // full.
    for (const auto& [picture, problems] : cases) {
        Project project({{folder + "manifest.json", album(picture)}, {folder + "hen.svg", "<svg/>"}});
        project.Load({{"cards", nullptr, CheckCards}});
        EXPECT_EQ(project.problems.Lines(), problems) << picture;
    }
}

TEST(Content, FilesAndGeneratorsFillOneBundleThatTheGameCanOpen) {
    Project project({{"content/bundles/Bundle/textassets_1/chat.manifest.json", R"({"badWordAsset": "words.txt"})"},
                     {"content/bundles/Bundle/textassets_1/words.txt", "drat"},
                     {"content/bundles/Bundle/textassets_1/shipped", ""}});
    // AddTable gives both a file, petAsset1.txt, and the manifest slot that names it.
    const auto pets = [](Content& content) { content.TextAssets().AddTable("petAsset1", "1-2"); };
    // The slot is already filled by chat.manifest.json. The clash is reported under the feature's
    // name, and the first value, words.txt, stays in the manifest below.
    const auto rival = [](Content& content) { content.TextAssets().SetSlot("badWordAsset", "other"); };
    project.Pack(project.Load({{"pets", pets}, {"rival", rival}}));
    EXPECT_THAT(project.problems.Lines(), ElementsAre("rival: textassets_1 already has the slot badWordAsset"));

    // The bundle is packed to two places, and both copies must open with the engine's own reader
    // and hold the same.
    for (const char* path : {"share/storage/Bundle/textassets_1", "share/package/bundles/textassets_1"}) {
        const engine::Bundle bundle(project.root / path);
        EXPECT_EQ(bundle.Manifest(), R"({"name":"textassets_1",
"badWordAsset":"words.txt",
"petAsset1":"petAsset1.txt"}
)");
        EXPECT_EQ(bundle.Read("words.txt"), "drat");
        EXPECT_EQ(bundle.Read("petAsset1.txt"), "1-2");
    }
}

TEST(Content, PackingAgainTouchesOnlyWhatChanged) {
    Project project({{"content/art/icon/coin.svg", "<svg/>"},
                     {"content/files/tips.txt", "old"},
                     {"content/seed/rivals/10_gone.sql", "SELECT 1;"}});
    project.Pack(project.Load());
    const auto bundle = project.root / "share/storage/Bundle/textassets_1";
    // Moved an hour back, so that a rewrite during the second packing would show even where file
    // times are coarse.
    fs::last_write_time(bundle, fs::last_write_time(bundle) - 1h);
    // Read back instead of computed, as the file system may round the time it was given.
    const auto written = fs::last_write_time(bundle);

    WriteIfChanged(project.root / "content/files/tips.txt", "new");
    fs::remove(project.root / "content/seed/rivals/10_gone.sql");
    project.Pack(project.Load());

    EXPECT_TRUE(fs::last_write_time(bundle) == written);
    EXPECT_EQ(ReadFile(project.root / "share/package/files/tips.txt"), "new");
    EXPECT_EQ(ReadFile(project.root / "share/package/art/icon/coin.svg"), "<svg/>");
    // The seed whose source was removed is gone from the output too, while its folder stays:
    // is_empty would throw if that were missing.
    EXPECT_TRUE(fs::is_empty(project.root / "share/seed/rivals"));
}

TEST(Content, NamesInCodeAndScreensMustExist) {
    // Mixed in with the lost names are strings that must raise nothing: an include path, a name
    // completed at run time as in "step" + number, a call in a comment, an empty tag, a plain
    // button text and a MIME type.
    Project project(
        {{"content/texts/a.tsv", kHeader + "ok\tb\tc\td\n"},
         {"content/art/icon/coin.svg", ""},
         {"content/sounds/click.score", ""},
         {"game/gift.cpp", R"(#include "icon/header.h"
                        hub.LocalizeSetup("ok"); hub.LocalizeSetup("step" + number); button.SetText("free");
                        // hub.LocalizeSetup("retired");
                        hub.LocalizeSetup(
                            "lostText"); audio->Play("click"); audio->Play("lostSound");)"},
         {"screens/Gift.qml", R"(Dialog { tag: "ok"; titleTag: "lostTitle"; closeTag: ""; icon: "coin"; prizeIcon: "gem"
                        picture: on ? "icon/coin" : "icon/lost"; other: "icon/" + kind; type: "text/plain"; badge: "emoji:🦁" })"}});
    CheckReferences(project.root, project.Load(), project.problems);
    EXPECT_THAT(project.problems.Lines(), ElementsAre("game/gift.cpp:5: there is no text \"lostText\"",
                                                      "game/gift.cpp:5: there is no sound \"lostSound\"",
                                                      "screens/Gift.qml:1: there is no text \"lostTitle\"",
                                                      "screens/Gift.qml:1: there is no picture \"gem\"",
                                                      "screens/Gift.qml:2: there is no picture \"icon/lost\"",
                                                      "screens/Gift.qml:2: there is no picture drawn for the emoji "
                                                      "\"emoji:🦁\""));
}

}  // namespace
}  // namespace content
