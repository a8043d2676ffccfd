/*
 * Exercises the pure rules behind chat filtering, medals and last-seen wording, mostly through
 * tables of input and expected result. The medal tests follow one path in parts: thresholds to a
 * level, texts to medal data, and a save to its medal values.
 */
#include <gmock/gmock.h>

#include "game/core/save/main_save_data.h"
#include "game/core/save/save_summaries.h"
#include "game/social/profile/last_seen.h"
#include "game/social/profile/medals.h"
#include "game/social/words/chat_manager.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TEST(BadWords, OnlyWholeListedWordsAreStarredOut) {
    const BadWords words("xy\nq\n\nzz\r\nبد\nو");
    // The filter puts a space after each word, so empty text gives one space. Case counts, "xy!"
    // is another word than "xy", and the listed one-letter words stay.
    const std::pair<const char*, const char*> cases[] = {
        {"", " "},           {"a  b", "a  b "}, {"xy", " ******  "},           {"a xy b", "a  ******  b "},
        {"بد", " ******  "}, {"q و", "q و "},   {"XY xy! axy", "XY xy! axy "}, {"zz", "zz "}};
    for (const auto& [text, filtered] : cases) EXPECT_EQ(words.Filter(text), filtered);
}

TEST(Medals, TheFirstHigherThresholdDecidesAndTheLastFinishes) {
    const int thresholds[] = {10, 50, 100};
    // Reaching a threshold passes it: 10 gives level 1 with 50 next, while 100 leaves no next one.
    const std::pair<int64_t, MedalLevel> cases[] = {{-1, {0, 10}},  {0, {0, 10}},   {10, {1, 50}},
                                                    {99, {2, 100}}, {100, {3, {}}}, {5'000'000'000, {3, {}}}};
    for (const auto& [value, level] : cases) EXPECT_EQ(LevelOfMedal(thresholds, value), level) << value;
}

TEST(Medals, TheListEndsWithTheLastCompleteMedal) {
    const std::vector<MedalData> medals = ParseMedals(" 1-2 \n\n3\n4", "Top - One-on-one wins\r\nBare\n");
    ASSERT_EQ(medals.size(), 2u);
    EXPECT_THAT(medals[0].checkPointList, testing::ElementsAre(1, 2));
    EXPECT_EQ(medals[0].medalTitle, "Top");
    EXPECT_EQ(medals[0].medalDescription, "One-on-one wins");
    EXPECT_EQ(medals[1].medalDescription, "No Description");
}

TEST(Medals, TheOwnTeamMedalCountsRubiesAlone) {
    MainSaveData save;
    save.RubyCount = 2;
    save.GemCount = 5;
    EXPECT_EQ(MedalValuesOf(save)[8], 2);
    // The same slot adds gems in a public profile: 2 + 5 = 7.
    EXPECT_EQ(MedalValuesOf(PublicProfile(save))[8], 7);
}

TEST(LastSeen, IsWordedByTheLargestUnit) {
    // Units round down: 263 hours are 10 days, and 264 make the eleventh, which is worded without
    // a number. Negative absences read as the shortest.
    const std::pair<TimeSpan, LastSeen> cases[] = {
        {-2h, {"", "lastSeen6"}},      {3min, {"", "lastSeen6"}},    {4min, {"4 ", "lastSeen7"}},
        {59min, {"59 ", "lastSeen7"}}, {1h, {"1  ", "lastSeen5"}},   {24h - 1min, {"23  ", "lastSeen5"}},
        {24h, {"1 ", "lastSeen3"}},    {263h, {"10 ", "lastSeen3"}}, {264h, {"", "lastSeen4"}}};
    for (const auto& [absence, seen] : cases) EXPECT_EQ(LastSeenAfter(absence), seen) << absence.WholeSeconds();
}

}  // namespace
}  // namespace game
