#include "services/SocialGamingManager.h"

#include "platform/kit/GameServices.h"

SocialGamingManager* SocialGamingManager::Instance() {
    static SocialGamingManager* instance = new SocialGamingManager();
    return instance;
}

bool SocialGamingManager::IsSignedIn() const { return eng::kit::GameServices::isSignedIn(); }

void SocialGamingManager::SubmitAchievement(const std::string& name, float percent) {
    submissions_.push_back({name, percent});
    if (percent >= 100.0f) eng::kit::GameServices::unlockAchievement(name);
}
