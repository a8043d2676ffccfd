/*
 * Turns each score into a WAV file of the package by parsing, synthesising and encoding it, unless
 * the cache holds the result for the same recipe. The check runs the same parser without making
 * any sound.
 */
#include "tools/content/sound/sounds.h"

#include "tools/content/sound/synth.h"

namespace content {
namespace {

constexpr auto kSourcePrefix = "content/sounds/";

Files Scores(const Content& content) {
    return ReadFolder(content.SourceFolder() / "sounds");
}

/// A cache entry is its recipe followed by the sound, so the two cannot fall out of step.
std::string CachedWav(const std::string& file, const std::string& score, const fs::path& entry) {
    // The zero byte ends the recipe; without it, a score cut short at its end would match the
    // entry of the longer one.
    const std::string recipe = TOLLBRISK_SYNTH_DIGEST + score + '\0';
    if (fs::exists(entry)) {
        if (const auto cached = ReadFile(entry); cached.starts_with(recipe)) return cached.substr(recipe.size());
    }
    std::string wav = EncodeWav(Synthesise(ParseScore(kSourcePrefix + file, score)));
    WriteIfChanged(entry, recipe + wav);
    return wav;
}

}  // namespace

void CheckScores(const Content& content, Problems& problems) {
    for (const auto& [file, score] : Scores(content)) {
        problems.Require(IsPlainName(file) && file.ends_with(".score"), kSourcePrefix + file, "expected NAME.score");
        // Parsed only for its exception, which ends the check at the first faulty score.
        ParseScore(kSourcePrefix + file, score);
    }
}

void AddSounds(Content& content, const fs::path& cache) {
    for (const auto& [file, score] : Scores(content)) {
        const std::string name = fs::path(file).stem();
        content.AddPackageFile("sounds/" + name + ".wav", CachedWav(file, score, cache / name));
    }
}

}  // namespace content
