/*
 * Passes scores, achievements and cloud values to the Java method of the same name, and keeps no
 * state of its own. The void calls report nothing back, so a caller can't tell a skipped call from
 * one that ran. The cloud getters use the try form of the JNI call, which leaves their result
 * alone when the call can't be made. Nothing here checks isInitialized or isSignedIn before
 * another call; that order is left to the caller and the Java side.
 */
#include "services/JavaGameCircleManager.h"

#include "platform/jni/JniHelper.h"

using eng::JniHelper;

bool JavaGameCircleManager::isInitialized() {
    return JniHelper::callStaticBooleanMethod(kClass, "isInitialized", "()Z");
}

bool JavaGameCircleManager::isSignedIn() {
    return JniHelper::callStaticBooleanMethod(kClass, "isSignedIn", "()Z");
}

void JavaGameCircleManager::signIn() { JniHelper::callStaticVoidMethod(kClass, "signIn", "()V"); }

void JavaGameCircleManager::cloudSyncData() {
    JniHelper::callStaticVoidMethod(kClass, "cloudSyncData", "()V");
}

void JavaGameCircleManager::showAchievements() {
    JniHelper::callStaticVoidMethod(kClass, "showAchievements", "()V");
}

void JavaGameCircleManager::submitScore(const std::string& leaderboard, int score) {
    JniHelper::callStaticVoidMethod(kClass, "submitScore", "(Ljava/lang/String;I)V", leaderboard,
                                    score);
}

// F takes a float; a double passed here would need D in the signature and a Java method to match.
void JavaGameCircleManager::updateAchievement(const std::string& id, float percent) {
    JniHelper::callStaticVoidMethod(kClass, "updateAchievement", "(Ljava/lang/String;F)V", id,
                                    percent);
}

void JavaGameCircleManager::showLeaderboard(const std::string& leaderboard) {
    JniHelper::callStaticVoidMethod(kClass, "showLeaderboard", "(Ljava/lang/String;)V",
                                    leaderboard);
}

// The setters differ in the letter for the value: Z, I, F and D, or a second String. Changing a
// value's type means changing the C++ parameter, the signature and the Java method together.
void JavaGameCircleManager::cloudSetBoolForKey(const std::string& key, bool value) {
    JniHelper::callStaticVoidMethod(kClass, "cloudSetBoolForKey", "(Ljava/lang/String;Z)V", key,
                                    value);
}

void JavaGameCircleManager::cloudSetIntegerForKey(const std::string& key, int value) {
    JniHelper::callStaticVoidMethod(kClass, "cloudSetIntegerForKey", "(Ljava/lang/String;I)V", key,
                                    value);
}

void JavaGameCircleManager::cloudSetFloatForKey(const std::string& key, float value) {
    JniHelper::callStaticVoidMethod(kClass, "cloudSetFloatForKey", "(Ljava/lang/String;F)V", key,
                                    value);
}

void JavaGameCircleManager::cloudSetDoubleForKey(const std::string& key, double value) {
    JniHelper::callStaticVoidMethod(kClass, "cloudSetDoubleForKey", "(Ljava/lang/String;D)V", key,
                                    value);
}

void JavaGameCircleManager::cloudSetStringForKey(const std::string& key, const std::string& value) {
    JniHelper::callStaticVoidMethod(kClass, "cloudSetStringForKey",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

// The default is used twice: `value` starts with it, so it remains when the call can't be made,
// and Java receives it as an argument. The getters below work the same way.
bool JavaGameCircleManager::cloudGetBoolForKey(const std::string& key, bool defaultValue) {
    bool value = defaultValue;
    JniHelper::tryCallStaticBooleanMethod(value, kClass, "cloudGetBoolForKey",
                                          "(Ljava/lang/String;Z)Z", key, defaultValue);
    return value;
}

int JavaGameCircleManager::cloudGetIntegerForKey(const std::string& key, int defaultValue) {
    int value = defaultValue;
    // With a default of 5 and no such Java method the answer is 5, where the plain
    // callStaticIntMethod would give 0.
    JniHelper::tryCallStaticIntMethod(value, kClass, "cloudGetIntegerForKey",
                                      "(Ljava/lang/String;I)I", key, defaultValue);
    return value;
}

float JavaGameCircleManager::cloudGetFloatForKey(const std::string& key, float defaultValue) {
    float value = defaultValue;
    JniHelper::tryCallStaticFloatMethod(value, kClass, "cloudGetFloatForKey",
                                        "(Ljava/lang/String;F)F", key, defaultValue);
    return value;
}

// Separate from the float getter so that the value isn't narrowed on its way: D carries 64 bits, F
// 32.
double JavaGameCircleManager::cloudGetDoubleForKey(const std::string& key, double defaultValue) {
    double value = defaultValue;
    JniHelper::tryCallStaticDoubleMethod(value, kClass, "cloudGetDoubleForKey",
                                         "(Ljava/lang/String;D)D", key, defaultValue);
    return value;
}

std::string JavaGameCircleManager::cloudGetStringForKey(const std::string& key,
                                                        const std::string& defaultValue) {
    // A copy, since the default is a const reference and the call writes its answer into `value`.
    std::string value = defaultValue;
    JniHelper::tryCallStaticStringMethod(value, kClass, "cloudGetStringForKey",
                                         "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                                         key, defaultValue);
    return value;
}
