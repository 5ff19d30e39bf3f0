// The results of the social network's requests, as the native entries bring them to the
// main thread: they store what the Java side reports and answer the waiting requester once.
#include <utility>

#include "services/FacebookManager.h"
#include "services/JavaFacebookManager.h"

namespace {

// The callback in `slot`, which is left empty: it is answered once, and may arm the slot
// again from inside.
template <class Callback>
Callback Take(Callback& slot) {
    Callback taken = std::move(slot);
    slot = nullptr;
    return taken;
}

// Result codes of the Java side's game-request report.
constexpr int kJavaRequestSent = 1;
constexpr int kJavaRequestCancelled = 0;
constexpr int kJavaRequestFailed = -1;

}  // namespace

void FacebookManager::NativeOnLogin(bool ok) {
    if (ResultCallback done = Take(loginDone_)) done(ok);
}

void FacebookManager::NativeOnFetchMeDetails(bool ok) {
    if (ok) {
        const std::string text = JavaFacebookManager::getMeDetails();
        if (!text.empty()) {
            auto me = std::make_unique<FacebookUserDetails>(
                "", "", "", "", FacebookUserDetails::kGenderUnknown, true, -1);
            FacebookText::ParseUserDetails(text, false, *me);
            me_ = std::move(me);  // replaces a record the Java side reported before
        }
    }
    fetchingMe_ = false;
    if (ResultCallback done = Take(meDetailsDone_)) done(ok);
}

void FacebookManager::NativeOnFetchFriendsDetails(bool ok) {
    const int count = ok ? JavaFacebookManager::getFetchedFriendsCount() : 0;
    for (int i = 0; i < count; ++i) {
        const std::string text = JavaFacebookManager::getFetchedFriendDetails(i);
        if (text.empty()) continue;
        auto details = std::make_unique<FacebookUserDetails>(
            "", "", "", "", FacebookUserDetails::kGenderUnknown, false, -1);
        FacebookText::ParseUserDetails(text, true, *details);
        friends_.push_back(std::move(details));
    }
    fetchingFriends_ = false;
    if (ResultCallback done = Take(friendsDetailsDone_)) done(ok);
}

void FacebookManager::NativeOnGameRequestResult(int result, const std::string& ids) {
    g_GameRequestResultUsersList.clear();
    switch (result) {
        case kJavaRequestSent:
            g_GameRequestResultUsersList = FacebookText::SplitUserIds(ids);
            OnGameRequestCompletionResult(kRequestSent, g_GameRequestResultUsersList);
            break;
        case kJavaRequestCancelled:
            OnGameRequestCompletionResult(kRequestCancelled, g_GameRequestResultUsersList);
            break;
        case kJavaRequestFailed:
            OnGameRequestCompletionResult(kRequestFailed, g_GameRequestResultUsersList);
            break;
        default:
            break;
    }
}

void FacebookManager::OnGameRequestCompletionResult(int code, const std::vector<std::string>& ids) {
    // Both are answered once: a request's callback must not fire again for a later report
    // that it did not ask for.
    GameRequestCallback requestDone = Take(gameRequestDone_);
    CodeCallback requestToDone = Take(gameRequestToDone_);
    const std::vector<std::string> copy = ids;  // the global list may change inside
    if (requestDone) requestDone(code, copy);
    if (requestToDone) requestToDone(code);
}

void FacebookManager::NativeOnFetchPendingGameRequests(bool ok) {
    fetchingPendingRequests_ = false;
    if (ResultCallback done = Take(pendingRequestsDone_)) done(ok);
}

void FacebookManager::NativeOnFetchPendingGameRequest(const std::string& requestId,
                                                      const std::string& from,
                                                      const std::string& message,
                                                      const std::string& data) {
    pendingRequests_.push_back(
        std::make_unique<FacebookGameRequestDetails>(requestId, message, data, from));
}

void FacebookManager::NativeOnDeletePendingGameRequest(bool ok, const std::string& requestId) {
    deletePendingId_.clear();
    if (DeleteCallback done = Take(deletePendingDone_)) done(ok, requestId);
}
