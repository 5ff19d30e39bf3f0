#pragma once

#include <map>
#include <string>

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
    enum class Kind { Bool, Integer, Float, Double, String };
    struct Value {
        Kind kind = Kind::Integer;
        bool boolValue = false;
        int intValue = 0;
        float floatValue = 0.0f;
        double doubleValue = 0.0;
        std::string stringValue;
    };

    CloudStoreManager() = default;
    const Value* Find(const std::string& key, Kind kind) const;

    std::map<std::string, Value> values_;
};
