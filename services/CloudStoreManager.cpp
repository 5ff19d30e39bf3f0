/*
 * Stores and reads typed cloud values, choosing the backend by store at each call. Amazon calls
 * pass straight to the Java bridge, while Google Play writes go out as raw bytes and reads see
 * only the blobs held in loaded_. Those arrive through a chain of callbacks: FetchStoredData asks
 * for a name list or a blob, and each result asks for the next until names_ is empty. A getter
 * therefore gives its default until the blob of its key has come in, and a setter does not change
 * loaded_.
 */
#include "services/CloudStoreManager.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/kit/GameServices.h"
#include "services/JavaGameCircleManager.h"
#include "services/StoreKind.h"

using eng::kit::GameServices;

namespace {

int Store() { return CurrentStoreKind(); }

constexpr int kAmazon = AppStoreLinks::kStoreAmazon;
constexpr int kGooglePlay = AppStoreLinks::kStoreGooglePlay;

}  // namespace

CloudStoreManager* CloudStoreManager::Instance() {
    static CloudStoreManager* instance = new CloudStoreManager();  // lives for the run
    return instance;
}

void CloudStoreManager::Reset() {
    loaded_.clear();
    names_.clear();
    fetchState_ = kIdle;
}

bool CloudStoreManager::IsAvailable() const {
    return Store() == kAmazon && JavaGameCircleManager::isInitialized();
}

bool CloudStoreManager::IsSignedIn() const {
    switch (Store()) {
        case kAmazon:
            return JavaGameCircleManager::isSignedIn();
        case kGooglePlay:
            return GameServices::isSignedIn();
        default:
            return false;
    }
}

void CloudStoreManager::SignIn() {
    const int store = Store();
    if (store == kAmazon)
        JavaGameCircleManager::signIn();
    else if (store == kGooglePlay)
        GameServices::signIn(true);
}

void CloudStoreManager::Flush() {
    const int store = Store();
    if (store == kAmazon) {
        JavaGameCircleManager::cloudSyncData();
    } else if (store == kGooglePlay) {
        // Only the state and the values are dropped. names_ stays, so a later fetch begins at its
        // first entry if it has one.
        fetchState_ = kIdle;
        loaded_.clear();
    }
}

// ---- Setters.

void CloudStoreManager::SaveBlob(const std::string& key, const void* bytes, std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) return;  // the kit counts in int
    GameServices::saveBlob(key, bytes, static_cast<int>(size));
}

void CloudStoreManager::SetBoolForKey(const std::string& key, bool value) {
    const int store = Store();
    if (store == kAmazon) {
        JavaGameCircleManager::cloudSetBoolForKey(key, value);
    } else if (store == kGooglePlay) {
        // An explicit byte fixes the blob at one byte of 0 or 1, whatever the size of bool; the
        // getter takes any nonzero first byte as true.
        const unsigned char byte = value ? 1 : 0;
        SaveBlob(key, &byte, 1);
    }
}

// T must come out the same from the value and from the setter pointer, so a mismatched pair does
// not compile. No type tag is saved with the bytes: a key has to be read with the type it was
// written with.
template <class T>
void CloudStoreManager::SetNumber(const std::string& key, T value,
                                  void (*javaSetter)(const std::string&, T)) {
    const int store = Store();
    if (store == kAmazon)
        javaSetter(key, value);
    else if (store == kGooglePlay)
        SaveBlob(key, &value, sizeof value);
}

void CloudStoreManager::SetIntegerForKey(const std::string& key, int value) {
    SetNumber(key, value, &JavaGameCircleManager::cloudSetIntegerForKey);
}

void CloudStoreManager::SetFloatForKey(const std::string& key, float value) {
    SetNumber(key, value, &JavaGameCircleManager::cloudSetFloatForKey);
}

void CloudStoreManager::SetDoubleForKey(const std::string& key, double value) {
    SetNumber(key, value, &JavaGameCircleManager::cloudSetDoubleForKey);
}

void CloudStoreManager::SetStringForKey(const std::string& key, const std::string& value) {
    const int store = Store();
    // The length is passed along, so no terminator is saved and zero bytes inside the text are
    // kept.
    if (store == kAmazon)
        JavaGameCircleManager::cloudSetStringForKey(key, value);
    else if (store == kGooglePlay)
        SaveBlob(key, value.data(), value.size());
}

// ---- Getters.

const std::string* CloudStoreManager::LoadedBlob(const std::string& key, std::size_t size) const {
    // The size is a minimum, not an exact match: a 4-byte blob asked for as a double (8) gives
    // null, while an 8-byte one asked for as an int (4) passes. The pointer is into loaded_ and
    // lasts only until that entry is replaced or cleared.
    auto it = loaded_.find(key);
    if (it == loaded_.end() || it->second.size() < size) return nullptr;
    return &it->second;
}

bool CloudStoreManager::GetBoolForKey(const std::string& key, bool defaultValue) const {
    const int store = Store();
    if (store == kAmazon) return JavaGameCircleManager::cloudGetBoolForKey(key, defaultValue);
    if (store != kGooglePlay) return defaultValue;
    const std::string* blob = LoadedBlob(key, 1);
    // Reading index 0 relies on the minimum of 1 asked for above; an empty blob gives the default.
    return blob ? (*blob)[0] != 0 : defaultValue;
}

template <class T>
T CloudStoreManager::GetNumber(const std::string& key, T defaultValue,
                               T (*javaGetter)(const std::string&, T)) const {
    const int store = Store();
    if (store == kAmazon) return javaGetter(key, defaultValue);
    T value = defaultValue;
    if (store != kGooglePlay) return value;
    // memcpy is used because the string's bytes need not be aligned for T. Without a long enough
    // blob, value still holds the default.
    if (const std::string* blob = LoadedBlob(key, sizeof value))
        std::memcpy(&value, blob->data(), sizeof value);
    return value;
}

int CloudStoreManager::GetIntegerForKey(const std::string& key, int defaultValue) const {
    return GetNumber(key, defaultValue, &JavaGameCircleManager::cloudGetIntegerForKey);
}

float CloudStoreManager::GetFloatForKey(const std::string& key, float defaultValue) const {
    return GetNumber(key, defaultValue, &JavaGameCircleManager::cloudGetFloatForKey);
}

double CloudStoreManager::GetDoubleForKey(const std::string& key, double defaultValue) const {
    return GetNumber(key, defaultValue, &JavaGameCircleManager::cloudGetDoubleForKey);
}

std::string CloudStoreManager::GetStringForKey(const std::string& key,
                                               const std::string& defaultValue) const {
    const int store = Store();
    if (store == kAmazon) return JavaGameCircleManager::cloudGetStringForKey(key, defaultValue);
    if (store != kGooglePlay) return defaultValue;
    // With a minimum of 0, a saved empty string counts as a value and is returned instead of the
    // default.
    const std::string* blob = LoadedBlob(key, 0);
    return blob ? *blob : defaultValue;
}

// ---- The Google Play fetch.

void CloudStoreManager::FetchStoredData() {
    if (Store() != kGooglePlay || fetchState_ == kFetching) return;
    loaded_.clear();
    // Set before the request, because OnGPSLoadDataNames goes on to the blobs only in this state.
    fetchState_ = kFetching;
    if (!names_.empty())
        GameServices::loadBlob(names_.front());
    else
        GameServices::loadBlobNames();
}

bool CloudStoreManager::IsStoredDataFetched() const {
    // On other stores there is nothing to wait for, so a caller polling this goes on at once.
    return Store() == kGooglePlay ? fetchState_ == kFetched : true;
}

bool CloudStoreManager::IsStoredDataFetchFailed() const {
    return Store() == kGooglePlay && fetchState_ == kFailed;
}

void CloudStoreManager::OnGPSConnected() {
    if (IsAvailable() && names_.empty() && (fetchState_ == kIdle || fetchState_ == kFailed))
        GameServices::loadBlobNames();
}

// An empty list ends the fetch at once. A list that comes when no fetch is running is only
// remembered, with the state back at idle, and the next FetchStoredData starts from its first
// name.
void CloudStoreManager::OnGPSLoadDataNames(const std::vector<std::string>& names) {
    names_ = names;
    if (names_.empty())
        fetchState_ = kFetched;
    else if (fetchState_ == kFetching)
        GameServices::loadBlob(names_.front());
    else
        fetchState_ = kIdle;
}

// One step of the walk. With names_ {a, b}, the arrival of a erases it and requests b; the arrival
// of b empties the list and sets kFetched. An unusable blob is erased from the list too, otherwise
// the same name would be requested again.
void CloudStoreManager::OnGPSLoadData(const std::string& name, const void* data, int size) {
    const bool usable = size == 0 || (size > 0 && data != nullptr);
    // A size of 0 is stored as an empty string without touching data, which may then be null.
    if (usable)
        loaded_[name] =
            size > 0 ? std::string(static_cast<const char*>(data), size) : std::string();
    auto it = std::find(names_.begin(), names_.end(), name);
    if (it != names_.end()) names_.erase(it);
    if (!names_.empty())
        GameServices::loadBlob(names_.front());
    else
        fetchState_ = kFetched;
}

// names_ is kept here, so a new fetch can start with a blob instead of the list.
void CloudStoreManager::OnFetchStoredDataFailed() {
    fetchState_ = kFailed;
    loaded_.clear();
}

// With names_ cleared, the next fetch has to ask for the list again.
void CloudStoreManager::OnFetchStoredNamesFailed() {
    fetchState_ = kFailed;
    names_.clear();
}
