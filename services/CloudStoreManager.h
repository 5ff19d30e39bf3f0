#pragma once

#include <map>
#include <string>
#include <variant>

// The cloud key-value store of the game services. Its least form: typed values held in
// memory for the run; the store back ends come with the monetization services. A key
// that is absent or holds another type gives the default.
class CloudStoreManager {
  public:
    static CloudStoreManager* Instance();

    void SetBoolForKey(const std::string& key, bool value);
    void SetIntegerForKey(const std::string& key, int value);
    void SetFloatForKey(const std::string& key, float value);
    void SetDoubleForKey(const std::string& key, double value);
    void SetStringForKey(const std::string& key, const std::string& value);

    bool GetBoolForKey(const std::string& key, bool defaultValue) const;
    int GetIntegerForKey(const std::string& key, int defaultValue) const;
    float GetFloatForKey(const std::string& key, float defaultValue) const;
    double GetDoubleForKey(const std::string& key, double defaultValue) const;
    std::string GetStringForKey(const std::string& key, const std::string& defaultValue) const;

    // For tests: the number of keys, and forgetting them all.
    std::size_t GetKeyCount() const { return values_.size(); }
    void Reset() { values_.clear(); }

  private:
    // A key holds one value of one type; reading it as another type gives the default.
    using Value = std::variant<bool, int, float, double, std::string>;

    CloudStoreManager() = default;
    template <class T>
    void Set(const std::string& key, const T& value) {
        values_.insert_or_assign(key, Value(std::in_place_type<T>, value));
    }
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        auto it = values_.find(key);
        const T* v = it != values_.end() ? std::get_if<T>(&it->second) : nullptr;
        return v ? *v : defaultValue;
    }

    std::map<std::string, Value> values_;
};
