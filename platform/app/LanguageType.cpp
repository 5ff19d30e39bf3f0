/*
 * Maps locale names to LanguageType values and back to two-letter codes through one table, with
 * English as the fallback both ways.
 */
#include "platform/app/LanguageType.h"

#include <cctype>

namespace eng {

namespace {

// Indexed by the value of LanguageType, so the order must match the enum.
const char* const kCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu"};

}  // namespace

LanguageType languageFromLocale(const std::string& locale) {
    // The language is what precedes the territory, the code set and the modifier.
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '.' || c == '@' || c == '-') break;
        // tolower() is undefined for negative values, which a plain char may hold.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (int i = 0; i < static_cast<int>(sizeof kCodes / sizeof kCodes[0]); ++i) {
        if (code == kCodes[i]) return static_cast<LanguageType>(i);
    }
    return LanguageType::ENGLISH;
}

const char* languageCode(LanguageType language) {
    int i = static_cast<int>(language);
    if (i < 0 || i >= static_cast<int>(sizeof kCodes / sizeof kCodes[0])) return "en";
    return kCodes[i];
}

}  // namespace eng
