/*
 * Turns short text scores into samples and checks them for pitch, level, looping and error
 * messages. Play joins parser and synthesiser, so a mistake in a score surfaces as an exception
 * from either. The last test goes through a whole project instead and looks at the packed file to
 * tell a cached sound from a new one.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/content/project.h"
#include "tools/content/sound/sounds.h"
#include "tools/content/sound/synth.h"

namespace content {
namespace {

std::vector<float> Play(const std::string& score) {
    return Synthesise(ParseScore("test.score", score));
}

TEST(Sound, ANoteHasItsPitchAndLevelAndEndsInSilence) {
    const auto samples = Play("tempo 60\nlevel 0.5\ntrack bass steps=1\nC#4 -");
    int cycles = 0;
    // A wave crosses zero upwards once a cycle, so the crossings in the first second give the
    // frequency; C#4 is about 277.2 Hz.
    for (int i = 1; i < kSampleRate; ++i) cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    EXPECT_NEAR(cycles, 277, 1);
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_FLOAT_EQ(std::max(-*lowest, *highest), 0.5f);
    EXPECT_EQ(samples.back(), 0);
}

TEST(Sound, ALoopPlayedTwiceSoundsLikeTheTuneWrittenTwice) {
    const std::string tune = "track bell echo=0.5\nC5 . E5 G5";
    const auto once = Play("loop 2\n" + tune);
    const auto twice = Play("loop 4\n" + tune);
    ASSERT_EQ(once.size(), kSampleRate);
    ASSERT_EQ(twice.size(), 2 * once.size());
    // The echo of the last notes must wrap round to the start of the single loop, or the second
    // pass would open with a tail that the first lacks.
    for (size_t i = 0; i < twice.size(); ++i) ASSERT_NEAR(twice[i], once[i % once.size()], 1e-3) << i;
}

TEST(Sound, MistakesInAScoreAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"track harp\nC4", "test.score:1: a track starts with a known instrument"},
        {"track bell\nC4 H4", "test.score:2: \"H4\" is no note"},
        {"track bell\nC4 D4 |\nE4 |", "test.score:3: a bar has 1 steps"},
        {"loop 4\ntrack bell\nC4 D4 E4", "does not fit the loop"},
        {"level 1.5\ntrack bell\nC4", "\"1.5\" is no number"},
    };
    for (const auto& [score, message] : cases) {
        const auto play = [text = score] { Play(text); };
        EXPECT_THAT(play, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    }
}

TEST(Sound, TheCacheServesASoundUntilItsScoreChanges) {
    Project project({{"content/sounds/ding.score", "track bell\nC5 E5"}});
    const auto packed = [&] {
        Content content = project.Load();
        AddSounds(content, project.root / "cache");
        return content.Render().at("package/sounds/ding.wav");
    };
    const std::string first = packed();
    // The mark can reach the package only by way of the cache file, so finding it there proves
    // that the sound was not synthesised again.
    WriteIfChanged(project.root / "cache/ding", ReadFile(project.root / "cache/ding") + "mark");
    EXPECT_TRUE(packed() == first + "mark");

    WriteIfChanged(project.root / "content/sounds/ding.score", "track bell\nC5");
    EXPECT_TRUE(packed() == EncodeWav(Play("track bell\nC5")));
}

}  // namespace
}  // namespace content
