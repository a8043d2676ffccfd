/*
 * Checks the rules that teams apply to their levels, texts, gifts and wanted materials. Each test
 * feeds a small table to one rule and needs nothing but values, apart from the scarcity test,
 * which fills a save first.
 */
#include "game/social/teams/team_rules.h"

#include <gtest/gtest.h>

#include "game/core/save/main_save_data.h"
#include "game/slot/materials.h"
#include "game/social/teams/gifts/gift_contents.h"

namespace game {
namespace {

TEST(TeamRules, TheLadderEndsInATopLevel) {
    const int seats[] = {10, 20};
    const int thresholds[] = {5, 50};
    // There are two seat counts for three levels, so level 2 keeps the last cap of 20. An empty
    // ladder still seats 10.
    const TeamLadder ladder{seats, thresholds};
    const struct {
        int rubies, level, cap;
        std::optional<int> next;
    } cases[] = {{4, 0, 10, 5}, {5, 1, 20, 50}, {50, 2, 20, {}}};
    for (const auto& [rubies, level, cap, next] : cases) {
        EXPECT_EQ(ladder.ProcessTeamLevel(rubies), level) << rubies;
        EXPECT_EQ(ladder.MemberCap(rubies), cap) << rubies;
        EXPECT_EQ(ladder.NextThreshold(rubies), next) << rubies;
    }
    EXPECT_EQ(TeamLadder().MemberCap(7), 10);
}

TEST(TeamRules, NamesAreMeasuredInCharactersWithoutTrailingBlanks) {
    // Length is counted in characters, not UTF-8 bytes: the first name has 5 characters in 10
    // bytes. Names of 32 characters pass and 33 fail; descriptions pass at 200 and fail at 201 or
    // when blank.
    const std::string cases[][3] = {
        {"شیرها", "12345", ""},
        {"شیر  ", "12345", "teamDes4"},
        {" abcd", std::string(200, 'x'), ""},
        {std::string(33, 'x'), "12345", "teamDes4"},
        {std::string(32, 'x'), "      ", "teamDes6"},
        {"Lions", std::string(201, 'x'), "teamDes6"},
    };
    for (const auto& [name, description, fault] : cases) EXPECT_EQ(TeamTextFault(name, description), fault) << name;
}

TEST(TeamRules, AnotherPlayersGiftIsChecked) {
    const struct {
        std::string type, amount, other;
        std::optional<Reward> contents;
    } cases[] = {
        {"coin", "500", "pack", Reward{RewardKind::Coin, 500}},
        {"Item", "99", "6", Reward{RewardKind::Tile, 1}},
        {"Card", "1", "80", Reward{RewardKind::Card, 1, 80}},
        {"Item", "1", "7", {}},
        {"Card", "1", "81", {}},
        {"Card", "1", "x", {}},
        {"Elixir", "-5", "", {}},
        {"Gem", "5", "", {}},
    };
    for (const auto& [type, amount, other, contents] : cases) {
        EXPECT_EQ(ContentsOf({.DonateType = type, .MainData = amount, .OtherData = other}), contents) << type << other;
    }
}

TEST(TeamRules, AmongEquallyScarceMaterialsTheHigherNumberComesFirst) {
    MainSaveData save;
    for (int number = 0; const int count : {0, 2, 1, 6, 0, 4, 3}) MaterialStock(save, number++) = count;
    // Materials 0 and 4 both have none, so 4 leads; the rest follow by rising count.
    EXPECT_EQ(MaterialsByScarcity(save), (std::array{4, 0, 2, 1, 6, 5, 3}));
}

}  // namespace
}  // namespace game
