/*
 * Checks how JSON payloads change a save, either by adding to its fields or by setting them. An
 * edit returns the changed save together with calls to be made, and throws on a payload it cannot
 * use.
 */
#include "game/startup/accounts/save_edit.h"

#include <gmock/gmock.h>

namespace game {
namespace {

MainSaveData Veteran() {
    MainSaveData save;
    // Nonzero starting values tell adding from setting: tl2 of 3 gives 5 in one and 3 in the
    // other.
    save.countWood = save.TaskLevel = save.TaskCancel = save.GuaranteeUse = save.chMg = save.topListLeague[1] = 2;
    save.GuaranteePack = "pack";
    return save;
}

TEST(SaveEdit, ChangesItsFieldAndNoOther) {
    const struct {
        decltype(&AddingEdit) edit;
        const char* payload;
        const char* field;
        // Sums stay between 0 and the int maximum: 2 + 2147483647 stops at 2147483647. For chmg
        // and tskcl, -1 clears the field, so 2 becomes 0 and not 1.
        const char* value;
    } cases[] = {
        {AddingEdit, R"({"wod": -1})", "countWood", "1"},
        {AddingEdit, R"({"wod": 2147483647})", "countWood", "2147483647"},
        {AddingEdit, R"({"tl2": 3, "tl1": -1})", "topListLeague", "[0,5,0,0,0,0,0,0,0,0]"},
        {AddingEdit, R"({"garu": -1, "gari": -2})", "GuaranteeUse", "0"},
        {AddingEdit, R"({"garp": ""})", "GuaranteePack", ""},
        {AddingEdit, R"({"chmg": -1})", "chMg", "0"},
        {AddingEdit, R"({"tskcl": -1})", "TaskCancel", "0"},
        {AddingEdit, R"({"ban": 2, "vip": 9})", "BanCount", "2"},
        {AddingEdit, R"({"vilC": 1, "vilB": "1-2-3-4-0", "vilR": "0-0-0-0-0"})", "buildsLevelList", "[1,2,3,4,0]"},
        {SettingEdit, R"({"tl2": 3})", "topListLeague", "[0,3,0,0,0,0,0,0,0,0]"},
        {SettingEdit, R"({"elx": "5000000000"})", "CurrentElixir", "5000000000"},
        {SettingEdit, R"({"junl": 7})", "JungleGameRaid", "7"},
    };
    for (const auto& [edit, payload, field, value] : cases) {
        MainSaveData wanted = Veteran();
        wanted.SetField(field, value);
        // Comparing whole saves catches a change to any other field.
        EXPECT_TRUE(edit(Veteran(), payload).save == wanted) << payload;
    }
}

TEST(SaveEdit, GivesCardsAndTiers) {
    const SaveEdit edit = AddingEdit({}, R"({"set": 2, "cardat": "12-3", "acel": 2})");
    const std::vector<int>& cards = edit.save.cardFound;
    // Set 2 covers indexes 9 to 17, with 8 and 18 just outside. Card 12 gets 2 from the set and 3
    // of its own, making 5.
    EXPECT_THAT((std::array{cards[8], cards[9], cards[12], cards[17], cards[18]}), testing::ElementsAre(0, 2, 5, 2, 0));
    EXPECT_EQ(edit.calls.back(), (SaveEdit::Call{EditCall::Accelerator, 2}));
    EXPECT_TRUE(AddingEdit({}, R"({"acel": 4})").calls.empty());
}

TEST(SaveEdit, RefusesAnUnfitPayload) {
    // Sums are capped, but a single number beyond int, such as 5000000000 for tok, is refused.
    for (const char* payload : {"", "null", "{", R"({"set": 10})", R"({"cardat": "12"})", R"({"cardat": "81-1"})",
                                R"({"coin": "many"})", R"({"tok": 5000000000})", R"({"vilC": 1, "vilB": "1-2"})"}) {
        EXPECT_ANY_THROW(AddingEdit({}, payload)) << payload;
    }
}

}  // namespace
}  // namespace game
