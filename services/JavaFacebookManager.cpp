/*
 * Passes each call to the Java method of the same name. A fetch takes two steps: the request
 * leaves here, and once the bridge reports back, FacebookManager's NativeOn entries collect the
 * result with getMeDetails or the friend getters and hand the text to FacebookText. A true from a
 * request says that the Java method ran, not that the login or fetch succeeded; that comes later
 * as the entry's `ok`.
 */
#include "services/JavaFacebookManager.h"

#include "platform/jni/JniHelper.h"

using eng::JniHelper;

namespace {

constexpr const char* kString = "(Ljava/lang/String;)V";
constexpr const char* kStringResult = "()Ljava/lang/String;";
// Shared by the three calls that end in a flag. Arguments are matched by position, so the Z has to
// stay last.
constexpr const char* kThreeStringsAndFlag =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V";

}  // namespace

bool JavaFacebookManager::init() {
    return JniHelper::tryCallStaticVoidMethod(kClass, "init", "()V");
}

bool JavaFacebookManager::logIn() {
    return JniHelper::tryCallStaticVoidMethod(kClass, "logIn", "()V");
}

bool JavaFacebookManager::logOut() {
    return JniHelper::tryCallStaticVoidMethod(kClass, "logOut", "()V");
}

bool JavaFacebookManager::fetchPendingGameRequests() {
    // The requests come in one at a time through NativeOnFetchPendingGameRequest, while
    // NativeOnFetchPendingGameRequests answers the waiting caller.
    return JniHelper::tryCallStaticVoidMethod(kClass, "fetchPendingGameRequests", "()V");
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
    // A skipped call gives 0, so the loop in NativeOnFetchFriendsDetails adds nobody.
    return JniHelper::callStaticIntMethod(kClass, "getFetchedFriendsCount", "()I");
}

// `index` runs from 0 to the fetched count minus 1; NativeOnFetchFriendsDetails skips an empty
// answer.
std::string JavaFacebookManager::getFetchedFriendDetails(int index) {
    return JniHelper::callStaticStringMethod(kClass, "getFetchedFriendDetails",
                                             "(I)Ljava/lang/String;", index);
}

bool JavaFacebookManager::fetchMeDetails(const std::string& fields) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "fetchMeDetails", kString, fields);
}

bool JavaFacebookManager::fetchFriendsDetails(const std::string& fields) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "fetchFriendsDetails", kString, fields);
}

bool JavaFacebookManager::appEvent(const std::string& name) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "appEvent", kString, name);
}

bool JavaFacebookManager::deletePendingGameRequest(const std::string& requestId) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "deletePendingGameRequest", kString,
                                              requestId);
}

// The outcome comes later to NativeOnGameRequestResult as 1 for sent, 0 for cancelled or -1 for
// failed; the user ids are read when it was sent.
bool JavaFacebookManager::gameRequest(const std::string& title, const std::string& message,
                                      const std::string& to, bool frictionless) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "gameRequest", kThreeStringsAndFlag, title,
                                              message, to, frictionless);
}

bool JavaFacebookManager::gameRequestActionSend(const std::string& title,
                                                const std::string& message,
                                                const std::string& objectId, bool frictionless) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "gameRequestActionSend", kThreeStringsAndFlag,
                                              title, message, objectId, frictionless);
}

// Calls the same Java name as the overload above, told apart by a fourth text in the signature. In
// C++ a string literal as the fourth argument picks the bool overload, because a pointer converts
// to bool in preference to std::string, so `to` has to be passed as a std::string.
bool JavaFacebookManager::gameRequestActionSend(const std::string& title,
                                                const std::string& message,
                                                const std::string& objectId,
                                                const std::string& to) {
    return JniHelper::tryCallStaticVoidMethod(
        kClass, "gameRequestActionSend",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", title,
        message, objectId, to);
}

bool JavaFacebookManager::gameRequestActionAskFor(const std::string& title,
                                                  const std::string& message,
                                                  const std::string& objectId, bool frictionless) {
    return JniHelper::tryCallStaticVoidMethod(kClass, "gameRequestActionAskFor",
                                              kThreeStringsAndFlag, title, message, objectId,
                                              frictionless);
}
