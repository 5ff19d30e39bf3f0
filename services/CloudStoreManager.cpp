#include "services/CloudStoreManager.h"

CloudStoreManager* CloudStoreManager::Instance() {
    static CloudStoreManager* instance = new CloudStoreManager();
    return instance;
}

void CloudStoreManager::SetBoolForKey(const std::string& key, bool value) { Set(key, value); }

void CloudStoreManager::SetIntegerForKey(const std::string& key, int value) { Set(key, value); }

void CloudStoreManager::SetFloatForKey(const std::string& key, float value) { Set(key, value); }

void CloudStoreManager::SetDoubleForKey(const std::string& key, double value) { Set(key, value); }

void CloudStoreManager::SetStringForKey(const std::string& key, const std::string& value) {
    Set(key, value);
}

bool CloudStoreManager::GetBoolForKey(const std::string& key, bool defaultValue) const {
    return Get(key, defaultValue);
}

int CloudStoreManager::GetIntegerForKey(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

float CloudStoreManager::GetFloatForKey(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

double CloudStoreManager::GetDoubleForKey(const std::string& key, double defaultValue) const {
    return Get(key, defaultValue);
}

std::string CloudStoreManager::GetStringForKey(const std::string& key,
                                               const std::string& defaultValue) const {
    return Get(key, defaultValue);
}
