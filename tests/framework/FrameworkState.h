#pragma once

#include <string>

#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "framework/LocalizationManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/storage/UserDefault.h"
#include "services/AdManager.h"
#include "services/EWGAdLayer.h"
#include "services/FacebookManager.h"

namespace fwtest {

// Every process-wide object the framework touches back to a known state: a fresh director,
// the platform Android, silent audio with an empty call log, the store in the file
// `storePath`, and the language, configuration, ads and social services at their defaults.
inline void ResetFrameworkState(const std::string& storePath) {
    eng::Director::getInstance().reset();
    eng::Application::setTargetPlatform(eng::Application::Platform::OS_ANDROID);
    eng::AudioEngine::getInstance()->setSilent(true);
    eng::AudioEngine::getInstance()->clearCallLog();
    eng::UserDefault::getInstance()->setStorePath(storePath);
    LocalizationManager::Instance()->Reset();
    AppConfig::Instance()->ResetToDefaults();
    AdManager::Instance()->Reset();
    FacebookManager::Instance()->Reset();
}

// Frees what the manager holds outside itself (text messages, the cross-promotion layer),
// deletes it and nulls the pointer; nothing happens for null.
template <class Manager>
void DeleteGameManager(Manager*& manager) {
    if (!manager) return;
    manager->FreeAllTextMessages();
    manager->ReleaseAllTextMessages();
    if (manager->crossPromotionLayer) manager->crossPromotionLayer->release();
    manager->crossPromotionLayer = nullptr;
    delete manager;
    manager = nullptr;
}

}  // namespace fwtest
