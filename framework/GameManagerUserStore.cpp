// The user store: typed values in the local key-value store behind a write cache that
// skips unchanged writes, or in the cloud store.
#include <charconv>
#include <system_error>

#include "framework/GameManagerBase.h"
#include "platform/storage/UserDefault.h"
#include "services/CloudStoreManager.h"

namespace {

// Tags which field of a UserStoreValue is in use. SameValue and WriteLocal handle kDouble in their
// default branch, so a new kind needs its own case in both or it would be treated as a double.
enum Kind { kString = 0, kInteger = 1, kBool = 2, kFloat = 3, kDouble = 4 };

eng::UserDefault& Store() { return *eng::UserDefault::getInstance(); }

// The shortest text that reads back to the same double, independent of the locale.
std::string DoubleText(double value) {
    // The longest shortest-form double takes 24 characters, as in -2.2250738585072014e-308, so the
    // conversion fits and its error code need not be tested.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero; result.ptr marks the end of the text.
    return std::string(text, result.ptr);
}

// The whole text as a double ("0.500000" too), or false.
bool ParseDouble(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    // The end test rejects trailing characters: "1.5x" stops at the x and gives false. By then
    // value already holds 1.5, so a caller must not use it after a failure.
    return result.ec == std::errc() && result.ptr == end && !text.empty();
}

// The kind is compared first because only the field belonging to it has been filled in. Integer 1
// and bool true therefore count as different, and a NaN, which never equals itself, is written
// each time.
bool SameValue(const GameManagerBase::UserStoreValue& entry, int kind,
               const GameManagerBase::UserStoreValue& value) {
    if (entry.kind != kind) return false;
    switch (kind) {
        case kString:
            return entry.stringValue == value.stringValue;
        case kInteger:
            return entry.intValue == value.intValue;
        case kBool:
            return entry.boolValue == value.boolValue;
        case kFloat:
            return entry.floatValue == value.floatValue;
        default:
            return entry.doubleValue == value.doubleValue;
    }
}

// The kind picks the store's typed setter; an entry whose kind does not match its filled field
// would write the wrong field.
void WriteLocal(const char* key, const GameManagerBase::UserStoreValue& value) {
    switch (value.kind) {
        case kString:
            Store().setStringForKey(key, value.stringValue);
            break;
        case kInteger:
            Store().setIntegerForKey(key, value.intValue);
            break;
        case kBool:
            Store().setBoolForKey(key, value.boolValue);
            break;
        case kFloat:
            Store().setFloatForKey(key, value.floatValue);
            break;
        default:
            // Doubles are kept as text, which ParseDouble turns back into the same value: 0.1 is
            // stored as "0.1". UserStoreGetDoubleForKey relies on this form.
            Store().setStringForKey(key, DoubleText(value.doubleValue));
            break;
    }
}

}  // namespace

namespace {

// Local set: an unchanged value (same kind and value) writes nothing.
void SetLocal(GameManagerBase& manager, const char* key,
              const GameManagerBase::UserStoreValue& next) {
    // The cache knows only keys set or read through this manager, so a new key here may already
    // exist in the store. For a key not yet cached, setting 5, 5 and 6 counts one new key, one
    // skipped and one changed write, and writes to the store twice.
    auto found = manager.userStoreValues.find(key);
    if (found == manager.userStoreValues.end()) {
        manager.userStoreValues.emplace(key, next);
        ++manager.userStoreNewKeys;
    } else if (SameValue(found->second, next.kind, next)) {
        ++manager.userStoreSkippedWrites;
        return;
    } else {
        // The whole entry is replaced, kind included, so a key may change type and the next
        // comparison uses the new one.
        found->second = next;
        ++manager.userStoreChangedWrites;
    }
    WriteLocal(key, next);
}

// Sets only the kind; the caller must then fill the one field that goes with it.
GameManagerBase::UserStoreValue Make(int kind) {
    GameManagerBase::UserStoreValue value;
    value.kind = kind;
    return value;
}

}  // namespace

// The cloud branch returns before the cache and the counters are touched, so a cloud write never
// causes a local write of the same key to be skipped. The other setters follow the same pattern.
void GameManagerBase::UserStoreSetBoolForKey(const char* key, bool value, bool cloud) {
    if (!key) return;
    if (cloud) return CloudStoreManager::Instance()->SetBoolForKey(key, value);
    UserStoreValue next = Make(kBool);
    next.boolValue = value;
    SetLocal(*this, key, next);
}

void GameManagerBase::UserStoreSetIntegerForKey(const char* key, int value, bool cloud) {
    if (!key) return;
    if (cloud) return CloudStoreManager::Instance()->SetIntegerForKey(key, value);
    UserStoreValue next = Make(kInteger);
    next.intValue = value;
    SetLocal(*this, key, next);
}

// Cached and compared as a float, with no widening to double, so setting the same number again is
// recognised as unchanged.
void GameManagerBase::UserStoreSetFloatForKey(const char* key, float value, bool cloud) {
    if (!key) return;
    if (cloud) return CloudStoreManager::Instance()->SetFloatForKey(key, value);
    UserStoreValue next = Make(kFloat);
    next.floatValue = value;
    SetLocal(*this, key, next);
}

// The cloud store receives the number itself, while the local store receives its text through
// WriteLocal.
void GameManagerBase::UserStoreSetDoubleForKey(const char* key, double value, bool cloud) {
    if (!key) return;
    if (cloud) return CloudStoreManager::Instance()->SetDoubleForKey(key, value);
    UserStoreValue next = Make(kDouble);
    next.doubleValue = value;
    SetLocal(*this, key, next);
}

// The cache keeps its own copy of the text, and each later set of the key as a string compares
// against it in full.
void GameManagerBase::UserStoreSetStringForKey(const char* key, const std::string& value,
                                               bool cloud) {
    if (!key) return;
    if (cloud) return CloudStoreManager::Instance()->SetStringForKey(key, value);
    UserStoreValue next = Make(kString);
    next.stringValue = value;
    SetLocal(*this, key, next);
}

// Local get: always from the store; the result replaces the key's cache entry.
bool GameManagerBase::UserStoreGetBoolForKey(const char* key, bool defaultValue, bool cloud) {
    if (!key) return defaultValue;
    if (cloud) return CloudStoreManager::Instance()->GetBoolForKey(key, defaultValue);
    // Replacing the entry before filling it drops whatever an earlier kind left there. The next
    // local set of this key is compared with the value read here.
    UserStoreValue& entry = userStoreValues[key] = Make(kBool);
    entry.boolValue = Store().getBoolForKey(key, defaultValue);
    return entry.boolValue;
}

// Reads leave the three counters alone; only local sets change them.
int GameManagerBase::UserStoreGetIntegerForKey(const char* key, int defaultValue, bool cloud) {
    if (!key) return defaultValue;
    if (cloud) return CloudStoreManager::Instance()->GetIntegerForKey(key, defaultValue);
    UserStoreValue& entry = userStoreValues[key] = Make(kInteger);
    entry.intValue = Store().getIntegerForKey(key, defaultValue);
    return entry.intValue;
}

float GameManagerBase::UserStoreGetFloatForKey(const char* key, float defaultValue, bool cloud) {
    if (!key) return defaultValue;
    if (cloud) return CloudStoreManager::Instance()->GetFloatForKey(key, defaultValue);
    UserStoreValue& entry = userStoreValues[key] = Make(kFloat);
    entry.floatValue = Store().getFloatForKey(key, defaultValue);
    return entry.floatValue;
}

// The default goes to the store as text too, so a missing key takes the same path as a stored one:
// 0.25 becomes "0.25" and is parsed back to 0.25.
double GameManagerBase::UserStoreGetDoubleForKey(const char* key, double defaultValue, bool cloud) {
    if (!key) return defaultValue;
    if (cloud) return CloudStoreManager::Instance()->GetDoubleForKey(key, defaultValue);
    // Set back to the default after a failed parse, since ParseDouble may have stored the number
    // at the start of a rejected text.
    double value = defaultValue;
    // A missing or unreadable entry gives the default.
    if (!ParseDouble(Store().getStringForKey(key, DoubleText(defaultValue)), value))
        value = defaultValue;
    userStoreValues[key] = Make(kDouble);
    userStoreValues[key].doubleValue = value;
    return value;
}

std::string GameManagerBase::UserStoreGetStringForKey(const char* key,
                                                      const std::string& defaultValue, bool cloud) {
    if (!key) return defaultValue;
    if (cloud) return CloudStoreManager::Instance()->GetStringForKey(key, defaultValue);
    UserStoreValue& entry = userStoreValues[key] = Make(kString);
    entry.stringValue = Store().getStringForKey(key, defaultValue);
    // Returns a copy, so later sets of the key do not alter a text already handed out.
    return entry.stringValue;
}

// The cached values stay, so repeating an unchanged set after this is still skipped and counts as
// one.
void GameManagerBase::ClearUserStoreStats() {
    userStoreSkippedWrites = 0;
    userStoreChangedWrites = 0;
    userStoreNewKeys = 0;
}
