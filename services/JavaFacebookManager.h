#pragma once

#include <string>

// Static calls into the app's Java social-network bridge. Each call looks its method up
// anew; when the method cannot be found (or throws) the call is skipped and a query
// answers false, 0 or "" (also for a null string). The results of the requests come back
// through the bridge's native entries.
class JavaFacebookManager {
  public:
    static constexpr const char* kClass = "com/emberwombatgames/android/FacebookManager";

    static void init();
    static void logIn();
    static void logOut();
    static void fetchPendingGameRequests();
    static bool isLoggedIn();
    static std::string getMeUserId();
    static std::string getMeDetails();
    static int getFetchedFriendsCount();
    static std::string getFetchedFriendDetails(int index);
    static void fetchMeDetails(const std::string& fields);
    static void fetchFriendsDetails(const std::string& fields);
    static void appEvent(const std::string& name);
    static void deletePendingGameRequest(const std::string& requestId);
    static void gameRequest(const std::string& title, const std::string& message,
                            const std::string& to, bool frictionless);
    static void gameRequestActionSend(const std::string& title, const std::string& message,
                                      const std::string& objectId, bool frictionless);
    static void gameRequestActionSend(const std::string& title, const std::string& message,
                                      const std::string& objectId, const std::string& to);
    static void gameRequestActionAskFor(const std::string& title, const std::string& message,
                                        const std::string& objectId, bool frictionless);
};
