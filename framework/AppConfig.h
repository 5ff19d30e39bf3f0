#pragma once

#include <string>
#include <utility>

namespace eng {
class Node;
}

// The run-time configuration record: which ad kinds and networks are on, their ids, the
// social, rating and push switches. The launch fills it in code; the framework and the
// services read it. Setters only store: no validation, no notification, no persistence.
class AppConfig {
  public:
    static AppConfig* Instance();
    // The one record once it exists, else null.
    static AppConfig* Singleton;

    AppConfig();
    ~AppConfig();
    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

#define APP_CONFIG_VALUE(Type, Name, Default)          \
    virtual Type get##Name() const { return Name##_; } \
    virtual void set##Name(Type value) { Name##_ = value; }
#define APP_CONFIG_STRING(Name)                               \
    virtual std::string get##Name() const { return Name##_; } \
    virtual void set##Name(std::string value) { Name##_ = std::move(value); }
#include "framework/AppConfigSettings.inc"
#undef APP_CONFIG_VALUE
#undef APP_CONFIG_STRING

    // Puts every setting back to its value after construction.
    void ResetToDefaults();

  private:
#define APP_CONFIG_VALUE(Type, Name, Default) Type Name##_ = Default;
#define APP_CONFIG_STRING(Name) std::string Name##_;
#include "framework/AppConfigSettings.inc"
#undef APP_CONFIG_VALUE
#undef APP_CONFIG_STRING
};
