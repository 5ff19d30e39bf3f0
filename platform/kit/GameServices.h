#pragma once

#include <string>
#include <vector>

#include "platform/kit/Module.h"

namespace eng::kit {

// Sign-in, leaderboards and achievements.
class GameServicesListener {
  public:
    virtual ~GameServicesListener() = default;
    virtual void onConnectionStatusChanged(int status) {}
    virtual void onScoreSubmitted(const std::string& leaderboardName, long score, bool weekly,
                                  bool monthly, bool allTime) {}
    virtual void onIncrementalAchievementUnlocked(const std::string& achievementName) {}
    virtual void onIncrementalAchievementStep(const std::string& achievementName, double step) {}
    virtual void onAchievementUnlocked(const std::string& achievementName, bool newlyUnlocked) {}
};

// The saved-data results of the game services (named blobs of bytes).
class SavedDataListener {
  public:
    virtual ~SavedDataListener() = default;
    virtual void onSavedDataConnected() {}
    virtual void onSavedDataNamesLoaded(const std::vector<std::string>& names) {}
    virtual void onSavedDataLoaded(const std::string& name, const void* bytes, int size) {}
    virtual void onSavedDataLoadFailed() {}
    virtual void onSavedDataNamesFailed() {}
};

// The store's game services. On Linux the player is never signed in (unless a test says
// so) and no report comes by itself.
class GameServices : public Module<GameServices, GameServicesListener> {
  public:
    static constexpr const char* kName = "GameServices";

    static bool isSignedIn();
    static void signIn(bool showScreen);
    static void signOut();
    static void submitScore(const std::string& leaderboardName, long score);
    static void unlockAchievement(const std::string& achievementName);
    static void incrementAchievement(const std::string& achievementName, double steps);
    static void showAllBoards();
    static void showBoard(const std::string& leaderboardName);
    static void showAchievementScreen();

    static void saveBlob(const std::string& name, const void* bytes, int size);
    static void loadBlobNames();
    static void loadBlob(const std::string& name);

    static void setSavedDataListener(SavedDataListener* listener);
    static SavedDataListener* getSavedDataListener();
    // Runs a saved-data report on the main thread, as fire() does for the listener.
    static void fireSavedData(std::function<void(SavedDataListener&)> callback);

    // For tests. reset() also forgets the saved blobs.
    static void reset();
    static void setSignedIn(bool signedIn);
    // The bytes last saved under `name` ("" when none), and the names saved so far in
    // name order; forgotten by reset().
    static std::string savedBlob(const std::string& name);
    static std::vector<std::string> savedBlobNames();
};

}  // namespace eng::kit
