/*
 * Loads the tagged texts of one language and serves them to the game's code and, through
 * runtime.textOf, to the screens. The constructor does all the loading, and the destructor takes
 * the hook back because it captures this object.
 */
#include "game/core/localize_manager.h"

#include "engine/files.h"
#include "engine/runtime.h"
#include "game/core/texts.h"

namespace game {
namespace {

// In the order of the enumeration's numbers: language 1 is "en" and reads texts/en.txt.
constexpr auto LanguageCodes = NamesOf<Language>("fa", "en", "ar");

/// A file holds each text on one line, with a backslash and an "n" where the text breaks its line.
std::string WithLineBreaks(std::string text) {
    // Each pair of characters shrinks to one, so the search goes on right behind the new line
    // break.
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

LocalizeManager::LocalizeManager(engine::Runtime& runtime, Language language)
    : runtime(runtime), log(runtime), languageType(language) {
    runtime.prefs.SetInt("pLanguage", static_cast<int>(language));
    log("Localize Manager Start , languageType : {}", static_cast<int>(language));
    ReadTexts();
    runtime.language = LanguageCodes.Name(language);
    runtime.textOf = [this](std::string_view tag) { return SetupText(tag); };
}

LocalizeManager::~LocalizeManager() {
    runtime.textOf = nullptr;
}

std::string LocalizeManager::SetupText(std::string_view itemTag) const {
    const auto found = localizeTagDictionary.find(itemTag);
    return found == localizeTagDictionary.end() ? std::string() : found->second;
}

void LocalizeManager::SetupLanguageType(Language type) {
    languageType = type;
    // The number formats and IsPersian() follow at once, while runtime.language keeps the code set
    // at the start.
    runtime.prefs.SetInt("pLanguage", static_cast<int>(type));
    log(" Localize Setup languageType : {}", static_cast<int>(type));
}

void LocalizeManager::ReadTexts() {
    const auto file = runtime.folders.package / "texts" / (LanguageCodes.Name(languageType) + ".txt");
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) return log(" Localize Asset parse Error: cannot read {}", file.string());
    for (const std::string& line : SplitLines(*text)) {
        std::vector<std::string> pieces = Split(line, "-");
        // A line without a text ends the reading; the tags before it stay loaded, and those after
        // it give empty texts.
        if (pieces.size() < 2) return log(" Localize Asset parse Error: no text in the line \"{}\"", line);
        localizeTagDictionary[std::move(pieces[0])] = WithLineBreaks(pieces[1]);
    }
}

}  // namespace game
