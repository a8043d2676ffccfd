#include "game/core/texts.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

TEST(Texts, ParsingTakesTheWholeText) {
    EXPECT_EQ(TryParse<int>(" +42\r\n"), 42);
    EXPECT_EQ(TryParse<int64_t>("-9000000000"), -9'000'000'000);
    EXPECT_EQ(TryParse<float>("1.4"), 1.4F);
    for (const char* text : {"", " ", "1.99", "12a", "+-1", "1 2", "0x10", "2147483648"}) {
        EXPECT_FALSE(TryParse<int>(text)) << text;
    }
    for (const char* text : {"1,4", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParse<float>(text)) << text;
}

TEST(Texts, SplitsAndTrims) {
    EXPECT_THAT(Split("a***b***", "***"), ElementsAre("a", "b", ""));
    EXPECT_THAT(Split("", "-"), ElementsAre(""));
    EXPECT_THAT(Split("-a--b", "-", EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_THAT(SplitLines("a \r\n\r\n b\r\n\n"), ElementsAre("a", "", " b"));
    // The last byte of "م" is also the code of a line break, and that of "à" the code of a no-break space.
    EXPECT_EQ(Trim("\u00A0 سلام\u3000"), "سلام");
    EXPECT_EQ(Trim("voilà"), "voilà");
}

TEST(Texts, LengthsCountUtf16Units) {
    const std::string name = "aگ€🦦";
    EXPECT_EQ(Utf16Length(name), 5);
    EXPECT_EQ(ToUtf8(ToCodePoints(name)), name);
    EXPECT_TRUE(ToCodePoints("\xE2\x82!\x80") == U"\uFFFD!\uFFFD");
}

}  // namespace
}  // namespace game
