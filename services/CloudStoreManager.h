#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

// Typed values under string keys in the store's cloud service. On the Amazon store the
// app's Java game-service bridge keeps them; on Google Play each value is a named blob of
// the kit's saved data (a bool 1 byte, an int and a float 4, a double 8 in native byte
// order, a string its characters), read back by fetching the names and then loading the
// blobs one by one. Other stores have no cloud: setters do nothing, getters give the
// default. The store is asked afresh at every call.
class CloudStoreManager {
  public:
    // The Google Play fetch.
    enum FetchState : int { kIdle = 0, kFetching = 2, kFetched = 3, kFailed = 4 };

    static CloudStoreManager* Instance();

    bool IsAvailable() const;
    bool IsSignedIn() const;
    void SignIn();
    // Amazon: syncs the Java side's values. Google Play: forgets what was loaded (idle).
    void Flush();

    void SetBoolForKey(const std::string& key, bool value);
    void SetIntegerForKey(const std::string& key, int value);
    void SetFloatForKey(const std::string& key, float value);
    void SetDoubleForKey(const std::string& key, double value);
    void SetStringForKey(const std::string& key, const std::string& value);

    // On Google Play the blob loaded under `key`, or the default when none is loaded or it
    // is shorter than the type.
    bool GetBoolForKey(const std::string& key, bool defaultValue = false) const;
    int GetIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float GetFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double GetDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string GetStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    // Google Play only, and not while a fetch runs: forgets what was loaded and loads every
    // blob again (the next name still to load, else the list of names first).
    void FetchStoredData();
    // True on the stores without this fetch.
    bool IsStoredDataFetched() const;
    bool IsStoredDataFetchFailed() const;
    bool IsFetchingStoredData() const { return fetchState_ == kFetching; }
    void ClearGPSDataMap() { loaded_.clear(); }

    // The kit's saved-data results, which walk the fetch on.
    void OnGPSConnected();
    void OnGPSLoadDataNames(const std::vector<std::string>& names);
    // A blob with null data (and a size above 0) or a negative size is not kept; the walk
    // goes on with the next name.
    void OnGPSLoadData(const std::string& name, const void* data, int size);
    void OnFetchStoredDataFailed();
    void OnFetchStoredNamesFailed();

    int GetFetchState() const { return fetchState_; }
    // For tests: the number of loaded blobs, and the state after construction.
    std::size_t GetKeyCount() const { return loaded_.size(); }
    void Reset();

  private:
    CloudStoreManager() = default;

    void SaveBlob(const std::string& key, const void* bytes, std::size_t size);
    // An int, float or double: to the Java side on Amazon, as its bytes on Google Play.
    template <class T>
    void SetNumber(const std::string& key, T value, void (*javaSetter)(const std::string&, T));
    template <class T>
    T GetNumber(const std::string& key, T defaultValue,
                T (*javaGetter)(const std::string&, T)) const;
    // The loaded blob of `key` when it holds at least `size` bytes, else null.
    const std::string* LoadedBlob(const std::string& key, std::size_t size) const;

    std::map<std::string, std::string> loaded_;  // name -> bytes, with their length
    std::vector<std::string> names_;             // blobs still to load
    int fetchState_ = kIdle;
};
