/*
 * Sends sign-in checks, scores, achievements and leaderboards either to the Amazon bridge or to
 * the platform kit, choosing by store at each call. Achievements need extra work on the kit side,
 * which takes steps to add rather than a percentage, so the progress already sent is kept in
 * UserDefault. A show call made while signed out of the kit starts a sign-in instead, and the
 * screen needs another call.
 */
#include "services/SocialGamingManager.h"

#include <cmath>

#include "platform/kit/GameServices.h"
#include "platform/storage/UserDefault.h"
#include "services/JavaGameCircleManager.h"
#include "services/StoreKind.h"

using eng::kit::GameServices;

namespace {

bool OnAmazon() { return CurrentStoreKind() == AppStoreLinks::kStoreAmazon; }

}  // namespace

SocialGamingManager* SocialGamingManager::Instance() {
    static SocialGamingManager* instance = new SocialGamingManager();  // lives for the run
    return instance;
}

bool SocialGamingManager::IsSignedIn() const {
    return OnAmazon() ? JavaGameCircleManager::isSignedIn() : GameServices::isSignedIn();
}

void SocialGamingManager::SubmitScore(const std::string& leaderboardName, int score, const char*) {
    if (OnAmazon())
        JavaGameCircleManager::submitScore(leaderboardName, score);
    else
        GameServices::submitScore(leaderboardName, score);
}

void SocialGamingManager::SubmitAchievement(const std::string& id, float percent) {
    // Recorded before the stores part ways, so reports too small to send are listed too.
    submissions_.push_back({id, percent});
    if (OnAmazon()) {
        JavaGameCircleManager::updateAchievement(id, percent);
        return;
    }
    // The kit counts whole steps. What was sent so far is kept, so the fractions cut off
    // at each report are made up later and a completed achievement reaches exactly 100.
    eng::UserDefault* store = eng::UserDefault::getInstance();
    const std::string key = GetAchievementProgressKeyName(id);
    const float sent = store->getFloatForKey(key, 0.0f);
    // Reports of 33.4, 66.7 and 100 send 33, 33 and 34 steps. Anything above 100 counts as 100.
    double steps;
    if (percent >= 100.0f)
        steps = std::ceil(100.0 - sent);
    else
        steps = std::trunc(static_cast<double>(percent) - sent);
    // A repeated or lower report stops here: 40 after 60 sent gives -20. Written as a negation so
    // that NaN stops as well.
    if (!(steps >= 1.0)) return;
    GameServices::incrementAchievement(id, steps);
    // Saves the steps sent, not `percent`: after 33.4 the store holds 33, and the 0.4 still counts
    // next time.
    store->setFloatForKey(key, static_cast<float>(sent + steps));
    // Flushed at once: progress the service has but the store forgot would be sent twice.
    store->flush();
}

void SocialGamingManager::IncrementAchievement(const std::string& id, int steps) {
    if (!OnAmazon()) GameServices::incrementAchievement(id, steps);
}

std::string SocialGamingManager::GetAchievementUserDefaultKeyName(const std::string& id) {
    return "Achievement_" + id;
}

// Saved progress is found by this name, as in "Achievement_a_progress" for the id "a". Changing it
// would make progress start from 0 and be sent again.
std::string SocialGamingManager::GetAchievementProgressKeyName(const std::string& id) {
    return GetAchievementUserDefaultKeyName(id) + "_progress";
}

void SocialGamingManager::ShowLeaderboard(const std::string& name) {
    // The name goes on unchanged, even when empty, and the sign-in state isn't checked on this
    // path.
    if (OnAmazon()) {
        JavaGameCircleManager::showLeaderboard(name);
    } else if (!GameServices::isSignedIn()) {
        GameServices::signIn(true);
    } else if (name.empty()) {
        GameServices::showAllBoards();
    } else {
        GameServices::showBoard(name);
    }
}

void SocialGamingManager::ShowAchievements() {
    if (OnAmazon()) {
        JavaGameCircleManager::showAchievements();
    } else if (GameServices::isSignedIn()) {
        GameServices::showAchievementScreen();
    } else {
        GameServices::signIn(true);
    }
}
