#pragma once

#include <string>

// Static calls into the app's Java social-network bridge. Each call looks its method up
// anew; when the method cannot be found (or throws) the call is skipped and a query
// answers false, 0 or "" (also for a null string). A request tells whether its method ran:
// only then will its result come back, through the bridge's native entries.
class JavaFacebookManager {
  public:
    static constexpr const char* kClass = "com/emberwombatgames/android/FacebookManager";

    static bool init();
    static bool logIn();
    static bool logOut();
    static bool fetchPendingGameRequests();
    static bool isLoggedIn();
    static std::string getMeUserId();
    static std::string getMeDetails();
    static int getFetchedFriendsCount();
    static std::string getFetchedFriendDetails(int index);
    static bool fetchMeDetails(const std::string& fields);
    static bool fetchFriendsDetails(const std::string& fields);
    static bool appEvent(const std::string& name);
    static bool deletePendingGameRequest(const std::string& requestId);
    static bool gameRequest(const std::string& title, const std::string& message,
                            const std::string& to, bool frictionless);
    static bool gameRequestActionSend(const std::string& title, const std::string& message,
                                      const std::string& objectId, bool frictionless);
    static bool gameRequestActionSend(const std::string& title, const std::string& message,
                                      const std::string& objectId, const std::string& to);
    static bool gameRequestActionAskFor(const std::string& title, const std::string& message,
                                        const std::string& objectId, bool frictionless);
};
