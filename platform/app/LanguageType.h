#pragma once

#include <string>

namespace eng {

// The engine's language codes.
enum class LanguageType : int {
    ENGLISH = 0,
    CHINESE = 1,
    FRENCH = 2,
    ITALIAN = 3,
    GERMAN = 4,
    SPANISH = 5,
    DUTCH = 6,
    RUSSIAN = 7,
    KOREAN = 8,
    JAPANESE = 9,
    HUNGARIAN = 10,
};

// "de_DE.UTF-8" -> GERMAN; a locale of any other language (or "C", "POSIX", "") -> ENGLISH.
LanguageType languageFromLocale(const std::string& locale);
// The ISO 639-1 code of a language: "en", "zh", "fr", ...
const char* languageCode(LanguageType language);

}  // namespace eng
