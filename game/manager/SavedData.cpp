// The saved values in the key-value store and their integrity hash.
#include <mbedtls/sha1.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/storage/UserDefault.h"

// GAME_SAVE_HASH_SALT, generated from the build setting of the same name.
#include "SaveHashSalt.h"

namespace {

// The salt appended to the hashed text. Tamper evidence only, not a secret of any
// strength; it must never be printed.
constexpr char kSalt[] = GAME_SAVE_HASH_SALT;
static_assert(sizeof(kSalt) == 21, "the saved-data salt has 20 characters");

// "InterstitialAdLevels" is read and written after every other value.
constexpr const char* kReadLastKey = "InterstitialAdLevels";

int Read(eng::UserDefault* s, const char* key, int d) { return s->getIntegerForKey(key, d); }
bool Read(eng::UserDefault* s, const char* key, bool d) { return s->getBoolForKey(key, d); }
float Read(eng::UserDefault* s, const char* key, float d) { return s->getFloatForKey(key, d); }
double Read(eng::UserDefault* s, const char* key, double d) { return s->getDoubleForKey(key, d); }

void Write(eng::UserDefault* s, const char* key, int v) { s->setIntegerForKey(key, v); }
void Write(eng::UserDefault* s, const char* key, bool v) { s->setBoolForKey(key, v); }
void Write(eng::UserDefault* s, const char* key, float v) { s->setFloatForKey(key, v); }
void Write(eng::UserDefault* s, const char* key, double v) { s->setDoubleForKey(key, v); }

// The conversions of the hashed text, the same in every locale: "%i" for int and bool,
// "%f" (six decimals, the float widened to double) for float.
void AppendHashed(std::string& text, int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}
void AppendHashed(std::string& text, bool value) { AppendHashed(text, value ? 1 : 0); }
void AppendHashed(std::string& text, float value) {
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                      std::chars_format::fixed, 6);
    text.append(digits, result.ptr);
}
// Only hashed values enter the text; no double value is hashed.
template <int Flags, class T>
void AppendIfHashed(std::string& text, T value) {
    if constexpr (Flags == GameManager::kHashed) {
        static_assert(!std::is_same_v<T, double>, "double values are not hashed");
        AppendHashed(text, value);
    }
}

}  // namespace

void GameManager::Sha1Hex(const void* bytes, std::size_t size, char out[41]) {
    unsigned char digest[20];
    mbedtls_sha1_ret(static_cast<const unsigned char*>(bytes), size, digest);
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 20; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 15];
    }
    out[40] = '\0';
}

std::string GameManager::GetImportantDataText() const {
    std::string text;
    text.reserve(512);
#define SAVED_VALUE(Type, Name, Default, Flags) AppendIfHashed<Flags>(text, Name);
#include "game/manager/SavedValues.inc"
#undef SAVED_VALUE
    return text;
}

const char* GameManager::GetImportantDataHash() {
    static char buffer[kHashBufferSize];
    std::string text = GetImportantDataText();
    text.append(kSalt, sizeof kSalt - 1);
    Sha1Hex(text.data(), text.size(), buffer);
    return buffer;
}

void GameManager::ResetImportantData() {
#define SAVED_VALUE(Type, Name, Default, Flags) \
    if (Flags != kKept) Name = Default;
#include "game/manager/SavedValues.inc"
#undef SAVED_VALUE
}

bool GameManager::LoadUserDefault() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
#define SAVED_VALUE(Type, Name, Default, Flags) \
    if (std::strcmp(#Name, kReadLastKey) != 0)  \
        Name = Read(store, #Name, static_cast<Type>(Default));
#include "game/manager/SavedValues.inc"
#undef SAVED_VALUE
    InterstitialAdLevels = Read(store, kReadLastKey, 0);

    const std::string stored = store->getStringForKey("ImpSC", "");
    const bool match = stored == GetImportantDataHash();
    importantDataWasReset = !match;
    if (!match) {
        // A first start has no hash; anything else is a store that changed behind our back.
        if (!stored.empty())
            std::printf("GameManager: the saved data failed its integrity check and was reset\n");
        ResetImportantData();
    }
    // A saved game that would not play (a value out of its range or of another type, a level
    // the game does not have) is no saved game; the rest of the store stays as it is.
    if (SaveGameValid) {
        if (const char* fault = PlayLayer::FindSavedGameFault(*this, store)) {
            std::fprintf(stderr, "GameManager: the saved game is dropped: %s\n", fault);
            SaveGameValid = false;
        }
    }
    SaveUserDefault(true);
    return match;
}

void GameManager::SaveUserDefault(bool flush) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    store->setBoolForKey("ImportDone", true);
#define SAVED_VALUE(Type, Name, Default, Flags) \
    if (std::strcmp(#Name, kReadLastKey) != 0) Write(store, #Name, Name);
#include "game/manager/SavedValues.inc"
#undef SAVED_VALUE
    Write(store, kReadLastKey, InterstitialAdLevels);
    // The hash goes into the same flush as the values, so the file never holds one without
    // the other.
    store->setStringForKey("ImpSC", GetImportantDataHash());
    if (flush && !store->flush())
        std::fprintf(stderr, "GameManager: the saved data could not be written\n");
}
