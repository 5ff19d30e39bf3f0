#include "platform/kit/GameServices.h"

#include <atomic>

namespace eng::kit {

namespace {

std::atomic<SavedDataListener*> g_savedDataListener{nullptr};

}  // namespace

bool GameServices::isSignedIn() {
    record("isSignedIn");
    std::lock_guard<std::mutex> lock(mutex());
    return state().number != 0;
}

void GameServices::signIn(bool showScreen) { record("signIn", showScreen); }

void GameServices::signOut() { record("signOut"); }

void GameServices::submitScore(const std::string& leaderboardName, long score) {
    record("submitScore", leaderboardName, score);
}

void GameServices::unlockAchievement(const std::string& achievementName) {
    record("unlockAchievement", achievementName);
}

void GameServices::incrementAchievement(const std::string& achievementName, double steps) {
    record("incrementAchievement", achievementName, steps);
}

void GameServices::showAllBoards() { record("showAllBoards"); }

void GameServices::showBoard(const std::string& leaderboardName) {
    record("showBoard", leaderboardName);
}

void GameServices::showAchievementScreen() { record("showAchievementScreen"); }

void GameServices::saveBlob(const std::string& name, const void* bytes, int size) {
    record("saveBlob", name, size);
}

void GameServices::loadBlobNames() { record("loadBlobNames"); }

void GameServices::loadBlob(const std::string& name) { record("loadBlob", name); }

void GameServices::setSavedDataListener(SavedDataListener* listener) {
    g_savedDataListener.store(listener);
}

SavedDataListener* GameServices::getSavedDataListener() { return g_savedDataListener.load(); }

void GameServices::fireSavedData(std::function<void(SavedDataListener&)> callback) {
    MainThreadQueue::instance().perform([callback = std::move(callback)]() {
        if (SavedDataListener* listener = getSavedDataListener()) callback(*listener);
    });
}

void GameServices::setSignedIn(bool signedIn) {
    std::lock_guard<std::mutex> lock(mutex());
    state().number = signedIn ? 1 : 0;
}

}  // namespace eng::kit
