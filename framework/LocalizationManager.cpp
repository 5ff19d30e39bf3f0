/*
 * Keeps one dictionary per language, parsed from a property list, and looks up texts by key.
 * Loading from a file goes through the in-memory loader, and a language once loaded is not
 * replaced until Reset. Lookups that name no language use the current one, and a failed lookup
 * gives the caller's default.
 */
#include "framework/LocalizationManager.h"

#include "platform/files/FileUtils.h"
#include "platform/plist/PropertyList.h"

LocalizationManager* LocalizationManager::Singleton = nullptr;

LocalizationManager* LocalizationManager::Instance() {
    if (!Singleton) new LocalizationManager();  // the constructor registers itself
    return Singleton;
}

LocalizationManager::LocalizationManager() { Singleton = this; }

LocalizationManager::~LocalizationManager() {
    // Only the registered instance clears the pointer, so destroying another one leaves it in
    // place.
    if (Singleton == this) Singleton = nullptr;
}

bool LocalizationManager::LoadLanguage(const std::string& fileName, eng::LanguageType language) {
    // Tested before the file is read, so a repeated load costs no file access.
    if (dictionaries_.count(language)) return true;  // the first dictionary stays
    const std::string text = eng::FileUtils::getInstance()->getStringFromFile(fileName);
    return LoadLanguageFromData(text.data(), text.size(), language);
}

bool LocalizationManager::LoadLanguageFromData(const char* data, std::size_t size,
                                               eng::LanguageType language) {
    if (dictionaries_.count(language)) return true;
    // A file that yields no text ends here as a failed load.
    if (!data || size == 0) return false;
    bool ok = false;
    eng::Value root = eng::PropertyList::parse(data, size, &ok);
    // The top level must be a map, since lookups go by key.
    if (!ok || root.getType() != eng::Value::Type::MAP) return false;
    dictionaries_.emplace(language, std::move(root.asValueMap()));
    return true;
}

std::string LocalizationManager::LocalizedString(const std::string& key,
                                                 const std::string& defaultText) const {
    return LocalizedString(key, currentLanguage, defaultText);
}

std::string LocalizationManager::LocalizedString(const std::string& key, eng::LanguageType language,
                                                 const std::string& defaultText) const {
    auto found = dictionaries_.find(language);
    if (found == dictionaries_.end()) return defaultText;
    const eng::Value& value = eng::valueForKey(found->second, key);
    if (value.isNull()) return defaultText;
    std::string text = value.asString();
    // An empty translation counts as missing.
    return text.empty() ? defaultText : text;
}

bool LocalizationManager::IsLatinLanguage(eng::LanguageType language) {
    using L = eng::LanguageType;
    return language != L::CHINESE && language != L::RUSSIAN && language != L::KOREAN &&
           language != L::JAPANESE;
}

// Forgetting the dictionaries lets each language be loaded afresh; the instance itself stays.
void LocalizationManager::Reset() {
    dictionaries_.clear();
    currentLanguage = eng::LanguageType::ENGLISH;
}
