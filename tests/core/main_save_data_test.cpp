/*
 * Pins down how a save record becomes text and comes back: the exact stored format, reading of
 * shorter and longer texts, repair of list lengths, access to fields by name, and the statistics
 * row derived from a save. Each test builds its own record, so they share no state and run in any
 * order. Where a text holds lists of the wrong length, FixListSizes runs after FromJson and before
 * the lists are looked at.
 */
#include "game/core/save/main_save_data.h"

#include <gmock/gmock.h>

#include "game/core/json.h"
#include "game/core/save/save_summaries.h"
#include "game/core/save/save_text.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(MainSaveData, KeepsItsStoredFormat) {
    const std::string text = MainSaveData().ToJson();
    EXPECT_THAT(text, testing::StartsWith(R"({"saveTimeDate":"","uId":"","phone":"","mail":"","chMg":0,"puOp":0,)"));
    EXPECT_THAT(text, HasSubstr(R"("CurrentCoin":54000,"CurrentElixir":"25",)"));
    EXPECT_THAT(text, HasSubstr(R"("buildsLevelList":[0,0,0,0,0],)"));
    EXPECT_THAT(text, HasSubstr(R"("setComplete":[],)"));
    EXPECT_THAT(text, HasSubstr(R"("Outbox":"","OutboxTaken":"",)"));
    EXPECT_THAT(text,
                testing::EndsWith(
                    R"(,"FallbackName":"","EditsTaken":[],"LedgerCursor":0,"ClaimUnstored":"","DuelChestSeed":0})"));
    // One colon per key, plus any inside a default value, so a field added or dropped between the
    // spots checked above still shows up here.
    EXPECT_EQ(std::ranges::count(text, ':'), 388);
}

// The text is written field by field; it must be what the JSON of the whole record dumps, whatever the texts hold.
TEST(MainSaveData, WritesItsTextAsTheJsonOfItsFieldsDumps) {
    MainSaveData save;
    // A quote, a backslash, a line break, a control character, Persian letters and two bytes that
    // are not UTF-8: each needs its own care when the text is written by hand.
    save.VillageName = "\"quoted\"\\ line\nbreak \x01 شهر \xff\xfe";
    // JSON inside a JSON string, with a Body that is escaped JSON again, so its quotes are escaped
    // twice in the saved text.
    save.Outbox = RecordText(R"([{"Id":"a","Body":"{\"x\":1}"}])");
    save.CurrentCoin = -7;
    save.duelLat = 5'000'000'000;
    save.buildsLevelList = {-1, 0, 2'000'000'000};
    const std::string text = save.ToJson();
    EXPECT_EQ(Json::Parse(text).Dump(), text);
    EXPECT_EQ(MainSaveData::FromJson(text).Outbox, save.Outbox);

    // A writer keeps the texts' JSON between writes, and takes a changed text, an emptied one included.
    SaveText writer;
    EXPECT_EQ(writer.Of(save), text);
    for (const std::string outbox : {"[]", "", "\"x\""}) {
        save.Outbox = RecordText(outbox);
        EXPECT_EQ(writer.Of(save), save.ToJson()) << outbox;
    }
}

TEST(MainSaveData, ReadsOlderAndNewerTextsButNothingElse) {
    MainSaveData expected;
    expected.duelLat = 5'000'000'000;
    // A key that the record does not know is skipped, and fields missing from the text keep their
    // defaults.
    EXPECT_EQ(MainSaveData::FromJson(R"({"duelLat":5000000000,"fromTheFuture":[1]})"), expected);
    EXPECT_EQ(MainSaveData::FromJson(expected.ToJson()), expected);
    for (const char* text : {"", "null", "[]", R"({"uId":"a")", R"({"GameOpen":"often"})"}) {
        EXPECT_ANY_THROW(MainSaveData::FromJson(text)) << text;
    }
}

TEST(MainSaveData, RepairsListsAtTheFrontAndNeverPadsTheCollectedSets) {
    MainSaveData save = MainSaveData::FromJson(
        R"({"buildsLevelList":[1,2,3,4,5,6,7],"topListEvent":[7,8],"missionScoreList":[],"setComplete":[4]})");
    // The newest entries sit at the end, so seven levels lose 1 and 2 at the front, and two event
    // entries get eight zeros before them. The length of setComplete carries meaning, so its
    // single 4 stays alone.
    save.FixListSizes();
    EXPECT_THAT(save.buildsLevelList, ElementsAre(3, 4, 5, 6, 7));
    EXPECT_THAT(save.topListEvent, ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 7, 8));
    EXPECT_EQ(save.missionScoreList, std::vector<int64_t>(11));
    EXPECT_THAT(save.setComplete, ElementsAre(4));
}

// A record restored from the server reads as the game reads the same record from its file: a card's count stays the
// card's, and a building's repair the building's.
TEST(MainSaveData, KeepsEachCardAndEachBuildingAtItsIndex) {
    MainSaveData save = MainSaveData::FromJson(R"({"cardFound":[2,0,1],"buildsRepairList":[7,8]})");
    // These lists grow at the back instead: [7,8] becomes 7, 8, 0, 0, 0. Zeros in front would hand
    // the first card's count of 2 to another card.
    save.FixListSizes();
    ASSERT_EQ(save.cardFound.size(), MainSaveData().cardFound.size());
    EXPECT_THAT(std::span(save.cardFound).first(4), ElementsAre(2, 0, 1, 0));
    EXPECT_THAT(save.buildsRepairList, ElementsAre(7, 8, 0, 0, 0));
}

TEST(MainSaveData, GivesFieldsByName) {
    MainSaveData save;
    for (const auto& [name, value] :
         {std::pair{"CurrentCoin", "-7"}, {"CurrentElixir", "30"}, {"VillageName", "[a b"}, {"setComplete", "[1,2]"}}) {
        // The field's own type decides how the text is read: "[a b" is a plain name although it
        // opens like a list.
        save.SetField(name, value);
        EXPECT_EQ(save.GetField(name), value);
    }
    EXPECT_EQ(save.CurrentCoin, -7);
    EXPECT_ANY_THROW(save.SetField("CurrentCoin", "many"));
    // Names are matched by case.
    EXPECT_ANY_THROW(save.GetField("currentCoin"));
}

TEST(StatisticsRow, SumsUpTheSave) {
    const auto save = MainSaveData::FromJson(R"({"CurrentElixir":"1234","buildsLevelList":[4,4,3,0,0],"BuyCount":2,
        "topListLeague":[2,1,0,0,0,0,0,0,0,5],"CastleGameRote":3,"SkyRotCountTotal":5,"mail":"a@b.example"})");
    const UserSortableData row = StatisticsRow(save, DateTime());
    EXPECT_EQ(row.Elixir, 1234);
    EXPECT_EQ(row.BuildData, "4-4-3-0-0\n0-0-0-0-0");
    EXPECT_EQ(row.TopLeague, 8);
    EXPECT_EQ(row.GlobalData.medalVask, 3);
    EXPECT_EQ(row.GlobalData.medalSideLeague, 8);
    EXPECT_EQ(row.GlobalData.medalBuy, 29);
    // The mail has to be filled in above, for an empty text is found in every string and this
    // check would fail.
    EXPECT_THAT(ToJson(row), testing::Not(HasSubstr(save.mail)));
}

}  // namespace
}  // namespace game
