#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "platform/app/LanguageType.h"
#include "platform/plist/Value.h"

// The current language and, per language, a dictionary of translated strings loaded from
// a property list. Look-ups fall back to the caller's default text.
class LocalizationManager {
  public:
    static LocalizationManager* Instance();
    static LocalizationManager* Singleton;

    LocalizationManager();
    virtual ~LocalizationManager();
    LocalizationManager(const LocalizationManager&) = delete;
    LocalizationManager& operator=(const LocalizationManager&) = delete;

    // Reads the property-list file (through the search paths) as the dictionary of
    // `language`. A language that already has one keeps it (and the call returns true).
    // False, with nothing stored, when the file is missing, malformed or not a dictionary.
    bool LoadLanguage(const std::string& fileName, eng::LanguageType language);
    // The same from a property-list document in memory.
    bool LoadLanguageFromData(const char* data, std::size_t size, eng::LanguageType language);

    // The string for `key` in the current language, or `defaultText`.
    std::string LocalizedString(const std::string& key, const std::string& defaultText) const;
    // The string for `key` in `language`; `defaultText` when that language has no
    // dictionary, the key is missing or its value is empty.
    std::string LocalizedString(const std::string& key, eng::LanguageType language,
                                const std::string& defaultText) const;

    // False for Chinese, Russian, Korean and Japanese; true for every other code.
    static bool IsLatinLanguage(eng::LanguageType language);

    // Forgets every dictionary and returns to English (tests; a language reload).
    void Reset();

    eng::LanguageType currentLanguage = eng::LanguageType::ENGLISH;

  private:
    std::map<eng::LanguageType, eng::ValueMap> dictionaries_;
};
