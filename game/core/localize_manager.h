#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/core/language.h"
#include "game/core/logger.h"
#include "game/core/mire_utility.h"
#include "game/core/money.h"

namespace game {

/// The texts of the display language by tag. While it lives, the labels on the screens get theirs from it too.
class LocalizeManager {
public:
    /// Stores the language in "pLanguage" and reads its file from the package.
    LocalizeManager(engine::Runtime& runtime, Language language);
    LocalizeManager(const LocalizeManager&) = delete;
    ~LocalizeManager();

    /// Empty when there is no such tag.
    std::string SetupText(std::string_view itemTag) const;

    /// The text of a tag with its "{0}", "{1}" and so on filled in. Throws when it names an argument not given.
    template <class... Args>
    std::string Format(std::string_view itemTag, const Args&... args) const {
        return fmt::vformat(SetupText(itemTag), fmt::make_format_args(args...));
    }

    /// "20 to 30" in the display language, or only "30" when both ends are the same.
    template <class T>
    std::string Range(const T& least, const T& most) const {
        return least == most ? fmt::format("{}", least) : Format("amountRange", least, most);
    }

    /// "1.5 Million" or "1.5 M" in the display language.
    std::string AmountStr(int64_t amount, UnitWords words) const {
        return MireUtility::AmountStr(amount, words, languageType);
    }

    /// A cash prize or credit with unit words, and its currency placed as in every price: "$15 Thousand".
    std::string MoneyWords(int64_t amount, std::string_view currency, UnitWords words = UnitWords::Long) const {
        return WithCurrency(AmountStr(amount, words), currency, languageType);
    }

    Language LanguageType() const { return languageType; }
    bool IsPersian() const { return languageType == Language::Persian; }
    /// Changes the language number until the next start. The texts that are loaded stay.
    void SetupLanguageType(Language type);

private:
    void ReadTexts();

    engine::Runtime& runtime;
    Logger log;
    Language languageType;
    std::map<std::string, std::string, std::less<>> localizeTagDictionary;
};

}  // namespace game
