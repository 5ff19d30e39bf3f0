/*
 * Logs the game-service calls and keeps just enough state to answer them: a signed-in flag in the
 * module's number and a map of saved blobs. Both are guarded by the module mutex. Loads are only
 * logged; their results reach the saved-data listener when someone calls fireSavedData.
 */
#include "platform/kit/GameServices.h"

#include <atomic>
#include <map>

namespace eng::kit {

namespace {

// Atomic because it is set and read without the module mutex. The pointer is not owned.
std::atomic<SavedDataListener*> g_savedDataListener{nullptr};

// What saveBlob was given, by name: a service would keep it for the next load.
std::map<std::string, std::string>& savedBlobs() {
    // Takes no lock itself; callers hold mutex() while they use the map.
    static std::map<std::string, std::string> blobs;
    return blobs;
}

}  // namespace

bool GameServices::isSignedIn() {
    record("isSignedIn");
    std::lock_guard<std::mutex> lock(mutex());
    return state().number != 0;
}

void GameServices::signIn(bool showScreen) { record("signIn", showScreen); }

// Neither signIn nor signOut touches the flag that isSignedIn reads; setSignedIn does that.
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
    std::lock_guard<std::mutex> lock(mutex());
    // The explicit size keeps zero bytes inside the blob. Null bytes or a size of 0 or less store
    // an empty blob, whose name is still listed by savedBlobNames.
    savedBlobs()[name] =
        bytes && size > 0 ? std::string(static_cast<const char*>(bytes), size) : std::string();
}

void GameServices::loadBlobNames() { record("loadBlobNames"); }

void GameServices::loadBlob(const std::string& name) { record("loadBlob", name); }

void GameServices::setSavedDataListener(SavedDataListener* listener) {
    g_savedDataListener.store(listener);
}

SavedDataListener* GameServices::getSavedDataListener() { return g_savedDataListener.load(); }

void GameServices::fireSavedData(std::function<void(SavedDataListener&)> callback) {
    MainThreadQueue::instance().perform([callback = std::move(callback)]() {
        // The listener is looked up when the task runs, so one replaced or removed while it waited
        // is not called.
        if (SavedDataListener* listener = getSavedDataListener()) callback(*listener);
    });
}

void GameServices::reset() {
    // Must finish before the lock below: it takes the same non-recursive mutex, and calling it
    // with the lock held would deadlock.
    Module::reset();
    std::lock_guard<std::mutex> lock(mutex());
    savedBlobs().clear();
}

std::string GameServices::savedBlob(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex());
    auto it = savedBlobs().find(name);
    return it == savedBlobs().end() ? std::string() : it->second;
}

std::vector<std::string> GameServices::savedBlobNames() {
    std::lock_guard<std::mutex> lock(mutex());
    std::vector<std::string> names;
    for (const auto& entry : savedBlobs()) names.push_back(entry.first);
    return names;
}

void GameServices::setSignedIn(bool signedIn) {
    std::lock_guard<std::mutex> lock(mutex());
    state().number = signedIn ? 1 : 0;
}

}  // namespace eng::kit
