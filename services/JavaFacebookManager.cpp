#include "services/JavaFacebookManager.h"

#include "platform/jni/JniHelper.h"

using eng::JniHelper;

namespace {

constexpr const char* kString = "(Ljava/lang/String;)V";
constexpr const char* kStringResult = "()Ljava/lang/String;";
constexpr const char* kThreeStringsAndFlag =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V";

}  // namespace

void JavaFacebookManager::init() { JniHelper::callStaticVoidMethod(kClass, "init", "()V"); }

void JavaFacebookManager::logIn() { JniHelper::callStaticVoidMethod(kClass, "logIn", "()V"); }

void JavaFacebookManager::logOut() { JniHelper::callStaticVoidMethod(kClass, "logOut", "()V"); }

void JavaFacebookManager::fetchPendingGameRequests() {
    JniHelper::callStaticVoidMethod(kClass, "fetchPendingGameRequests", "()V");
}

bool JavaFacebookManager::isLoggedIn() {
    return JniHelper::callStaticBooleanMethod(kClass, "isLoggedIn", "()Z");
}

std::string JavaFacebookManager::getMeUserId() {
    return JniHelper::callStaticStringMethod(kClass, "getMeUserId", kStringResult);
}

std::string JavaFacebookManager::getMeDetails() {
    return JniHelper::callStaticStringMethod(kClass, "getMeDetails", kStringResult);
}

int JavaFacebookManager::getFetchedFriendsCount() {
    return JniHelper::callStaticIntMethod(kClass, "getFetchedFriendsCount", "()I");
}

std::string JavaFacebookManager::getFetchedFriendDetails(int index) {
    return JniHelper::callStaticStringMethod(kClass, "getFetchedFriendDetails",
                                             "(I)Ljava/lang/String;", index);
}

void JavaFacebookManager::fetchMeDetails(const std::string& fields) {
    JniHelper::callStaticVoidMethod(kClass, "fetchMeDetails", kString, fields);
}

void JavaFacebookManager::fetchFriendsDetails(const std::string& fields) {
    JniHelper::callStaticVoidMethod(kClass, "fetchFriendsDetails", kString, fields);
}

void JavaFacebookManager::appEvent(const std::string& name) {
    JniHelper::callStaticVoidMethod(kClass, "appEvent", kString, name);
}

void JavaFacebookManager::deletePendingGameRequest(const std::string& requestId) {
    JniHelper::callStaticVoidMethod(kClass, "deletePendingGameRequest", kString, requestId);
}

void JavaFacebookManager::gameRequest(const std::string& title, const std::string& message,
                                      const std::string& to, bool frictionless) {
    JniHelper::callStaticVoidMethod(kClass, "gameRequest", kThreeStringsAndFlag, title, message, to,
                                    frictionless);
}

void JavaFacebookManager::gameRequestActionSend(const std::string& title,
                                                const std::string& message,
                                                const std::string& objectId, bool frictionless) {
    JniHelper::callStaticVoidMethod(kClass, "gameRequestActionSend", kThreeStringsAndFlag, title,
                                    message, objectId, frictionless);
}

void JavaFacebookManager::gameRequestActionSend(const std::string& title,
                                                const std::string& message,
                                                const std::string& objectId,
                                                const std::string& to) {
    JniHelper::callStaticVoidMethod(
        kClass, "gameRequestActionSend",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title,
        message, objectId, to);
}

void JavaFacebookManager::gameRequestActionAskFor(const std::string& title,
                                                  const std::string& message,
                                                  const std::string& objectId, bool frictionless) {
    JniHelper::callStaticVoidMethod(kClass, "gameRequestActionAskFor", kThreeStringsAndFlag, title,
                                    message, objectId, frictionless);
}
