#pragma once

namespace game {

/// A display language. The numbers are those of the stored setting "pLanguage".
enum class Language { Persian = 0, English = 1, Arabic = 2 };

/// The language of a stored number; an unknown one is Persian.
constexpr Language LanguageOf(int number) {
    return number == 1 || number == 2 ? static_cast<Language>(number) : Language::Persian;
}

}  // namespace game
