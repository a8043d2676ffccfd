/*
 * Checks how PetTable reads its rows, answers for levels outside them and works out upgrades, and
 * which pet a scroll position selects. Most cases share one small table, so their numbers can be
 * traced to its rows.
 */
#include "game/village/pets/pet_table.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/village/pets/pet_gallery_scroll_manager.h"

namespace game {
namespace {

PetTable TableOf(std::string_view text) {
    PetTable table;
    table.Read(text);
    return table;
}

// A row holds the need, the effect and the stars of one level, and a star ends it. The last row
// has stray spaces and an effect that is no number, which reads as 0.
constexpr std::string_view threeLevels = "1000-10-1*\n1005-12-2*\n 3000 -x-4*\n";

TEST(PetTable, ReadsLooseTextAndBoundsALevelWithoutARow) {
    const PetTable table = TableOf(threeLevels);
    EXPECT_EQ(table.Need(2, 0), 3000);
    EXPECT_EQ(table.Effect(2), 0);
    EXPECT_EQ(table.Row(3), nullptr);
    EXPECT_EQ(table.Stars(0), 0);
    // Stars add up over the rows: 1 + 2 for level 1, and 7 with the last row's 4. Level 0 counts
    // none.
    EXPECT_EQ(table.Stars(1), 3);
    EXPECT_EQ(table.Stars(999), 7);
    EXPECT_EQ(table.Effect(-1), 10);
    EXPECT_EQ(TableOf("5-10-1*5-12-1").Effect(999), 12);
    EXPECT_EQ(PetTable().Effect(3), 0);
}

TEST(PetTable, KeepsTheRowsBeforeABrokenOne) {
    PetTable table = TableOf(threeLevels);
    EXPECT_THROW(table.Read("5-7-1*5-8*5-9-1"), std::invalid_argument);
    // The three old rows are gone and only the first new one is held, so level 2 falls back to its
    // effect, 7.
    EXPECT_EQ(table.Effect(2), 7);
}

TEST(PetTable, AnUpgradeMovesNoMoreThanTheLevelTakes) {
    struct Case {
        PetProgress from;
        int64_t pool;
        int discount;
        PetProgress to;
        int64_t cost;
        int64_t stars;
    };
    const Case cases[] = {
        {{0, 0}, 300, 0, {0, 300}, 300, 0}, {{0, 0}, 1000, 0, {1, 0}, 1000, 2}, {{0, 300}, 5000, 0, {1, 0}, 700, 2},
        {{1, 0}, 5000, 15, {2, 0}, 855, 4}, {{0, 900}, 1, 15, {1, 0}, -50, 2},
    };
    const PetTable table = TableOf(threeLevels);
    for (const Case& c : cases) {
        // With 15 percent off, 1005 becomes 854.25 and costs 855. Level 0 then needs 850, so
        // progress of 900 is already 50 too much: the level is gained and the cost is -50.
        const PetUpgrade upgrade = table.Upgrade(c.from, c.pool, c.discount).value();
        EXPECT_EQ(upgrade.to, c.to) << c.cost;
        EXPECT_EQ(upgrade.cost, c.cost);
        EXPECT_EQ(upgrade.stars, c.stars) << c.cost;
    }
    EXPECT_FALSE(table.Upgrade({2, 0}, 5000, 0));
}

TEST(PetTable, TenLevelsAreDiscountedOneByOneAndShowTheStarsGained) {
    std::string text;
    for (int level = 0; level <= 385; ++level) text += fmt::format("1005-1-{}*", level);
    const PetTable table = TableOf(text);

    const PetUpgrade upgrade = table.UpgradeTen({374, 77}, 15).value();
    EXPECT_EQ(upgrade.to, (PetProgress{384, 77}));
    // Ten times the rounded 855; a discount on the sum of 10'050 would give 8542.5 instead.
    EXPECT_EQ(upgrade.cost, 8550);
    EXPECT_EQ(upgrade.stars, table.Stars(384) - table.Stars(374));
    // From 375 the target would be 385, the table's last row, and that is refused, while 384 above
    // is reached.
    EXPECT_FALSE(table.UpgradeTen({375, 0}, 0));
    EXPECT_FALSE(TableOf(threeLevels).UpgradeTen({0, 0}, 0));
}

TEST(PetGallery, TheOuterPetsOwnTheBorders) {
    EXPECT_EQ(FocusAt(0.25F), PetKind::Otter);
    EXPECT_EQ(FocusAt(0.26F), PetKind::Lion);
    EXPECT_EQ(FocusAt(0.74F), PetKind::Lion);
    EXPECT_EQ(FocusAt(0.75F), PetKind::Cow);
}

}  // namespace
}  // namespace game
