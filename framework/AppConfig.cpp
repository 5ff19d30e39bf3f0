/*
 * Keeps one configuration record reachable through Singleton and resets it by expanding the same
 * settings list that declares its fields.
 */
#include "framework/AppConfig.h"

AppConfig* AppConfig::Singleton = nullptr;

AppConfig* AppConfig::Instance() {
    if (!Singleton) new AppConfig();  // the constructor registers itself
    return Singleton;
}

AppConfig::AppConfig() { Singleton = this; }

AppConfig::~AppConfig() {
    // A later record may have taken the slot; it stays registered.
    if (Singleton == this) Singleton = nullptr;
}

void AppConfig::ResetToDefaults() {
#define APP_CONFIG_VALUE(Type, Name, Default) Name##_ = Default;
#define APP_CONFIG_STRING(Name) Name##_.clear();
#include "framework/AppConfigSettings.inc"
#undef APP_CONFIG_VALUE
#undef APP_CONFIG_STRING
}
