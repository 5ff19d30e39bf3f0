// Achievement progress, the rating prompt and the share entry points of the game manager.
// The ad and share events handed on to the scenes live with the manager's core.
#include <cstdio>

#include "framework/AppConfig.h"
#include "framework/GameManagerBase.h"
#include "platform/kit/Review.h"
#include "platform/storage/UserDefault.h"
#include "services/SocialGamingManager.h"

namespace {

// Shared by both key builders so that they agree. Changing it would orphan unlock flags already
// stored.
const char kAchievementKeyPrefix[] = "Achievement_";

}  // namespace

void GameManagerBase::UpdateAchievement(const std::string& name, int current, int max,
                                        bool onlyWhenComplete) {
    if (max <= 0) return;
    // Multiplied first so that a completed achievement is exactly 100.
    float percent = 100.0f;
    // The double keeps current * 100 from overflowing an int. For example, 1 of 3 gives about
    // 33.33.
    if (current < max) percent = static_cast<float>(static_cast<double>(current) * 100.0 / max);
    // A negative `current` ends up as 0, which the percent form then ignores.
    if (percent < 0.0f) percent = 0.0f;
    UpdateAchievement(name, percent, onlyWhenComplete);
}

void GameManagerBase::UpdateAchievement(const std::string& name, float percent,
                                        bool onlyWhenComplete) {
    // Written as a negation so that not-a-number is rejected along with zero and negative values.
    if (!(percent > 0.0f)) return;
    if (percent < 100.0f && onlyWhenComplete) return;
    // Tested before Instance() so that the services are not touched while social gaming is off.
    if (!AppConfig::Instance()->getEnableSocialGaming()) return;
    SocialGamingManager* services = SocialGamingManager::Instance();
    // The stored unlocked flag is neither read nor set here, so repeated calls submit again, and
    // progress made while signed out is dropped, not queued.
    if (services->IsAvailable() && services->IsSignedIn())
        services->SubmitAchievement(name, percent);
}

int GameManagerBase::GetAchievementUserDefaultKeyName(const std::string& name, char* buffer,
                                                      int len) {
    if (!buffer || len <= 0) return -1;
    const int length = std::snprintf(buffer, static_cast<std::size_t>(len), "%s%s",
                                     kAchievementKeyPrefix, name.c_str());
    // snprintf returns the length the whole key needs, without the NUL. With the default 128 bytes
    // and the 12-character prefix, names of up to 115 bytes fit; 116 gives 128 and fails.
    if (length < 0 || length >= len) {
        // A cut key would name another achievement.
        buffer[0] = '\0';
        return -1;
    }
    return length;
}

std::string GameManagerBase::GetAchievementUserDefaultKeyName(const std::string& name) {
    // Has no length limit, so the unlock flags below work for long names too.
    return kAchievementKeyPrefix + name;
}

bool GameManagerBase::GetAchievementAlreadyUnlocked(const std::string& name) const {
    return eng::UserDefault::getInstance()->getBoolForKey(GetAchievementUserDefaultKeyName(name),
                                                          false);
}

void GameManagerBase::SetAchievementAlreadyUnlocked(const std::string& name) {
    // Changes the store only; SaveUserDefault(true) flushes it.
    eng::UserDefault::getInstance()->setBoolForKey(GetAchievementUserDefaultKeyName(name), true);
}

void GameManagerBase::RateAppByUserDidSignificantEvent() {
    eng::kit::Review::userDidSignificantEvent(true);
}

void GameManagerBase::RateApp() { eng::kit::Review::show(true); }

void GameManagerBase::SocialShare(const std::string&, const char*, const char*) {}

void GameManagerBase::SocialShare(const std::string&, const std::string&, const std::string&,
                                  const std::string&, const std::string&, const char*,
                                  const char*) {}
