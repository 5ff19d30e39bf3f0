// Arbitrary bytes as a language file: no crash; a document that loads answers every look-up
// with a string, falling back to the default for missing or empty values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LocalizationManager* l = LocalizationManager::Instance();
    l->Reset();
    const bool loaded = l->LoadLanguageFromData(reinterpret_cast<const char*>(data), size,
                                                eng::LanguageType::FRENCH);
    for (const char* key : {"", "TITLE", "PLAY", "a"}) {
        const std::string text = l->LocalizedString(key, eng::LanguageType::FRENCH, "default");
        if (text.empty()) abort();
        if (!loaded && text != "default") abort();
    }
    // A second load for the same language keeps the first.
    if (loaded && !l->LoadLanguageFromData("", 0, eng::LanguageType::FRENCH)) abort();
    return 0;
}
