#include "services/CloudStoreManager.h"

CloudStoreManager* CloudStoreManager::Instance() {
    static CloudStoreManager* instance = new CloudStoreManager();
    return instance;
}

const CloudStoreManager::Value* CloudStoreManager::Find(const std::string& key, Kind kind) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == kind ? &it->second : nullptr;
}

void CloudStoreManager::SetBoolForKey(const std::string& key, bool value) {
    Value v;
    v.kind = Kind::Bool;
    v.boolValue = value;
    values_[key] = v;
}

void CloudStoreManager::SetIntegerForKey(const std::string& key, int value) {
    Value v;
    v.kind = Kind::Integer;
    v.intValue = value;
    values_[key] = v;
}

void CloudStoreManager::SetFloatForKey(const std::string& key, float value) {
    Value v;
    v.kind = Kind::Float;
    v.floatValue = value;
    values_[key] = v;
}

void CloudStoreManager::SetDoubleForKey(const std::string& key, double value) {
    Value v;
    v.kind = Kind::Double;
    v.doubleValue = value;
    values_[key] = v;
}

void CloudStoreManager::SetStringForKey(const std::string& key, const std::string& value) {
    Value v;
    v.kind = Kind::String;
    v.stringValue = value;
    values_[key] = std::move(v);
}

bool CloudStoreManager::GetBoolForKey(const std::string& key, bool defaultValue) const {
    const Value* v = Find(key, Kind::Bool);
    return v ? v->boolValue : defaultValue;
}

int CloudStoreManager::GetIntegerForKey(const std::string& key, int defaultValue) const {
    const Value* v = Find(key, Kind::Integer);
    return v ? v->intValue : defaultValue;
}

float CloudStoreManager::GetFloatForKey(const std::string& key, float defaultValue) const {
    const Value* v = Find(key, Kind::Float);
    return v ? v->floatValue : defaultValue;
}

double CloudStoreManager::GetDoubleForKey(const std::string& key, double defaultValue) const {
    const Value* v = Find(key, Kind::Double);
    return v ? v->doubleValue : defaultValue;
}

std::string CloudStoreManager::GetStringForKey(const std::string& key,
                                               const std::string& defaultValue) const {
    const Value* v = Find(key, Kind::String);
    return v ? v->stringValue : defaultValue;
}
