#pragma once

#include <string>

// Static calls into the app's Java game-service bridge of the Amazon store: sign-in,
// scores, achievements and the cloud values it keeps. Each call looks its method up anew;
// when the method cannot be found (or throws) the call is skipped, a query answers false
// and a cloud getter its default.
class JavaGameCircleManager {
  public:
    static constexpr const char* kClass = "com/emberwombatgames/android/GameCircleManager";

    static bool isInitialized();
    static bool isSignedIn();
    static void signIn();
    static void cloudSyncData();
    static void showAchievements();
    static void submitScore(const std::string& leaderboard, int score);
    // `percent` 0 to 100.
    static void updateAchievement(const std::string& id, float percent);
    // An empty name shows every leaderboard.
    static void showLeaderboard(const std::string& leaderboard);

    static void cloudSetBoolForKey(const std::string& key, bool value);
    static void cloudSetIntegerForKey(const std::string& key, int value);
    static void cloudSetFloatForKey(const std::string& key, float value);
    static void cloudSetDoubleForKey(const std::string& key, double value);
    static void cloudSetStringForKey(const std::string& key, const std::string& value);

    static bool cloudGetBoolForKey(const std::string& key, bool defaultValue);
    static int cloudGetIntegerForKey(const std::string& key, int defaultValue);
    static float cloudGetFloatForKey(const std::string& key, float defaultValue);
    static double cloudGetDoubleForKey(const std::string& key, double defaultValue);
    // A null answer gives "".
    static std::string cloudGetStringForKey(const std::string& key,
                                            const std::string& defaultValue);
};
