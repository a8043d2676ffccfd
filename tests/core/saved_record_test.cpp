#include "game/core/save/saved_record.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include "game/core/backend/outbox.h"
#include "game/core/save/save_text.h"
#include "game/core/texts.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The records kept as text in a stored save, as each field holds it.
struct KeptTexts {
    std::string outbox, ledger, chests;
};

/// A stored save with those texts in its record fields.
std::string StoredSave(const KeptTexts& texts) {
    std::string text = MainSaveData().ToJson();
    for (const auto& [key, value] :
         {std::pair{"Outbox", texts.outbox}, {"PendingPurchases", texts.ledger}, {"ChestsUndealt", texts.chests}}) {
        text = Replace(text, fmt::format(R"("{}":"")", key), fmt::format(R"("{}":{})", key, Json(value).Dump()));
    }
    return text;
}

/// A letter as no version of this game writes one: spaces, another order of its keys, an escape where a letter would
/// do, and a key that the record does not know.
constexpr std::string_view OddLetters =
    R"([ {"kind":"score:top", "id":"a\u0031", "lane":"board:top", "body":"{\"p_score\":3}", "note":{"board":"top"},)"
    R"( "fromANewerGame":[1, 2.50]} ])";

/// Each is kept as it stands, whether the record reads it or not.
const KeptTexts Stored[] = {
    {},
    {std::string(OddLetters), R"({"showing":[], "lastId":7, "paid":[{"productId":"pack\u0031"}], "newer":{}})",
     R"([{"type":2,"festival":true,"drawn":[5,6]}])"},
    {"[", "{\"lastId\":", "not JSON"},
    {R"("a text")", "[]", R"({"type":2})"},
};

TEST(SavedRecord, ASaveReadAndWrittenAgainHoldsItsRecordsByteForByte) {
    for (const KeptTexts& texts : Stored) {
        const std::string text = StoredSave(texts);
        const MainSaveData save = MainSaveData::FromJson(text);
        // Reading the record changes nothing that is stored.
        try {
            (void)SavedLetters.Of(save);
        } catch (const JsonError&) {
        }
        EXPECT_EQ(save.ToJson(), text) << texts.outbox;
        EXPECT_EQ(SaveText().Of(save), text) << texts.outbox;
        EXPECT_EQ(save.GetField("PendingPurchases"), texts.ledger);
    }
}

TEST(SavedRecord, GivesTheRecordThatTheTextSpellsAndWritesItAsTheGameAlwaysHas) {
    MainSaveData save = MainSaveData::FromJson(StoredSave({.outbox = std::string(OddLetters)}));
    const std::vector<Outbox::Letter> letters = SavedLetters.Of(save);
    ASSERT_EQ(letters.size(), 1U);
    EXPECT_EQ(letters[0].Id, "a1");
    EXPECT_EQ(letters[0].Kind, "score:top");
    EXPECT_EQ(letters[0].Body, R"({"p_score":3})");
    EXPECT_EQ(letters[0].Note["board"].As<std::string>(), "top");
    EXPECT_FALSE(letters[0].Handed);

    // Put, the record is written in the game's own spelling: what the record does not know is gone, as it always was.
    SavedLetters.Put(save, letters);
    EXPECT_THAT(save.Outbox.Text(), testing::StartsWith(R"([{"id":"a1","kind":"score:top","lane":"board:top",)"));
    EXPECT_THAT(save.Outbox.Text(), Not(HasSubstr("fromANewerGame")));
    EXPECT_EQ(SavedLetters.Of(MainSaveData::FromJson(save.ToJson())), letters);

    // No letters leave the field empty, as a save that never had any holds it; a field that is missing reads as none.
    SavedLetters.Put(save, {});
    EXPECT_THAT(save.ToJson(), HasSubstr(R"("Outbox":"",)"));
    EXPECT_THAT(SavedLetters.Of(MainSaveData::FromJson(R"({"uId":"u"})")), IsEmpty());
}

TEST(SavedRecord, RefusesATextThatIsNoSuchRecord) {
    for (const char* text : {"[", "not JSON", R"("a text")", "[1]", R"({"id":"a"})"}) {
        MainSaveData save;
        save.SetField("Outbox", text);
        EXPECT_THROW((void)SavedLetters.Of(save), JsonError) << text;
        // The text stays for the next write.
        EXPECT_EQ(save.Outbox.Text(), text);
    }
}

/// A second view of the same field, of another type.
struct Ids {
    RECORD(Ids,
        Field(std::string, id))
};
constexpr SavedRecord<std::vector<Ids>> SavedIds{&MainSaveData::Outbox};

TEST(SavedRecord, FollowsItsTextWhereverTheTextChanges) {
    const std::vector<Outbox::Letter> before{{.Id = "before"}}, after{{.Id = "after"}};
    MainSaveData other;
    SavedLetters.Put(other, after);
    const std::string otherText = other.ToJson();
    const std::pair<const char*, std::function<void(MainSaveData&)>> changes[] = {
        {"put", [&](MainSaveData& save) { SavedLetters.Put(save, after); }},
        {"set by name", [&](MainSaveData& save) { save.SetField("Outbox", other.Outbox.Text()); }},
        {"replaced", [&](MainSaveData& save) { save = other; }},
        {"read again", [&](MainSaveData& save) { save = MainSaveData::FromJson(otherText); }},
    };
    for (const auto& [name, change] : changes) {
        MainSaveData save;
        SavedLetters.Put(save, before);
        ASSERT_EQ(SavedLetters.Of(save).at(0).Id, "before") << name;
        const MainSaveData copy = save;
        change(save);
        EXPECT_EQ(SavedLetters.Of(save).at(0).Id, "after") << name;
        // A copy taken before keeps what it held.
        EXPECT_EQ(SavedLetters.Of(copy).at(0).Id, "before") << name;
        // Another type reads the same text afresh, and the first reads it again after.
        EXPECT_EQ(SavedIds.Of(save).at(0).id, "after") << name;
        EXPECT_EQ(SavedLetters.Of(save).at(0).Id, "after") << name;
    }
}

}  // namespace
}  // namespace game
