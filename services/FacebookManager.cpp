/*
 * Keeps the social network's state for the game and passes requests on to the Java side. A request
 * first stores its callback in the slot for its kind, then makes the Java call; if that call
 * reports false, the method feeds a failure into the same NativeOn... operation that a real answer
 * would reach. Fetched records are owned here and lent out as raw pointers, so a new fetch, a
 * logout or a reset ends their life. The class takes no locks, and the results arrive on the main
 * thread.
 */
#include "services/FacebookManager.h"

#include <utility>

#include "services/JavaFacebookManager.h"

std::vector<std::string> g_GameRequestResultUsersList;

FacebookManager* FacebookManager::Instance() {
    static FacebookManager* instance = new FacebookManager();  // lives for the whole run
    return instance;
}

// The new callback is in the slot before the old one runs, so an old callback that starts a
// request itself finds a consistent slot. If A waits for a login and LogIn is called with B, A
// hears false and B stays waiting. The trailing arguments are what the replaced callback receives
// as its failure.
template <class Callback, class... Failure>
void FacebookManager::Arm(Callback& slot, Callback done, Failure... failure) {
    Callback replaced = std::move(slot);
    slot = std::move(done);
    if (replaced) replaced(failure...);
}

void FacebookManager::Init() {
    ++initCount_;
    JavaFacebookManager::init();
}

bool FacebookManager::IsLoggedIn() const { return JavaFacebookManager::isLoggedIn(); }

void FacebookManager::LogIn(ResultCallback done) {
    Arm(loginDone_, std::move(done), false);
    // The failure takes the route of a Java answer, so `done` may run before LogIn returns. The
    // callback must therefore be armed before this call.
    if (!JavaFacebookManager::logIn()) NativeOnLogin(false);
}

void FacebookManager::LogOut(DoneCallback done) {
    JavaFacebookManager::logOut();
    // FetchMeDetails answers from me_ while it is set; dropping it makes the next player's fetch
    // ask the Java side again.
    me_.reset();
    friends_.clear();
    fetchedScores_.clear();
    if (done) done();
}

std::string FacebookManager::GetMeUserId() const { return JavaFacebookManager::getMeUserId(); }

void FacebookManager::FetchMeDetails(ResultCallback done) {
    if (me_) {
        if (done) done(true);
        return;
    }
    fetchingMe_ = true;
    Arm(meDetailsDone_, std::move(done), false);
    if (!JavaFacebookManager::fetchMeDetails(FacebookText::kMeFields))
        NativeOnFetchMeDetails(false);
}

void FacebookManager::FetchFriendsDetails(ResultCallback done) {
    // Frees the old records at the start, not when the answer comes: pointers from GetFriend end
    // here, and the count is 0 until new details are stored.
    friends_.clear();
    Arm(friendsDetailsDone_, std::move(done), false);
    fetchingFriends_ = true;
    if (!JavaFacebookManager::fetchFriendsDetails(FacebookText::kFriendFields))
        NativeOnFetchFriendsDetails(false);
}

void FacebookManager::FetchPendingGameRequests(ResultCallback done) {
    // The requests of a fetch are reported one at a time, so the old list has to go before the
    // Java call. Pointers from GetPendingGameRequest end here.
    pendingRequests_.clear();
    Arm(pendingRequestsDone_, std::move(done), false);
    fetchingPendingRequests_ = true;
    if (!JavaFacebookManager::fetchPendingGameRequests()) NativeOnFetchPendingGameRequests(false);
}

void FacebookManager::OnAppEvent(const std::string& name) { JavaFacebookManager::appEvent(name); }

// ---- Game requests. One answer slot serves the whole family.

void FacebookManager::GameRequest(const std::string& title, const std::string& message,
                                  const std::string& to, bool frictionless,
                                  GameRequestCallback done) {
    // A game request replaced by a newer one hears code 1 with an empty id list, whichever method
    // of the family sent it, since they share this slot.
    Arm(gameRequestDone_, std::move(done), static_cast<int>(kRequestFailed),
        std::vector<std::string>());
    gameRequestToDone_ = nullptr;
    // This takes the Java side's numbering, where -1 is failed and 1 is sent. The callback codes
    // differ (0 sent, 1 failed), so passing kRequestFailed here would report a request as sent.
    if (!JavaFacebookManager::gameRequest(title, message, to, frictionless))
        NativeOnGameRequestResult(-1, "");
}

void FacebookManager::GameRequestActionSend(const std::string& title, const std::string& message,
                                            const std::string& objectId, bool frictionless,
                                            GameRequestCallback done) {
    Arm(gameRequestDone_, std::move(done), static_cast<int>(kRequestFailed),
        std::vector<std::string>());
    if (!JavaFacebookManager::gameRequestActionSend(title, message, objectId, frictionless))
        NativeOnGameRequestResult(-1, "");
}

// Pass `to` as a std::string: a string literal converts to bool in preference to std::string and
// would select the overload with the flag.
void FacebookManager::GameRequestActionSend(const std::string& title, const std::string& message,
                                            const std::string& objectId, const std::string& to,
                                            GameRequestCallback done) {
    Arm(gameRequestDone_, std::move(done), static_cast<int>(kRequestFailed),
        std::vector<std::string>());
    if (!JavaFacebookManager::gameRequestActionSend(title, message, objectId, to))
        NativeOnGameRequestResult(-1, "");
}

void FacebookManager::GameRequestActionAskFor(const std::string& title, const std::string& message,
                                              const std::string& objectId, bool frictionless,
                                              GameRequestCallback done) {
    Arm(gameRequestDone_, std::move(done), static_cast<int>(kRequestFailed),
        std::vector<std::string>());
    if (!JavaFacebookManager::gameRequestActionAskFor(title, message, objectId, frictionless))
        NativeOnGameRequestResult(-1, "");
}

// Does by hand what Arm does, because the replaced callback must hear its own id, not the new one.
// With a delete of "A" waiting, a call for "B" first stores B's callback and id, then answers the
// old callback with (false, "A"), and only then asks the Java side.
void FacebookManager::GameRequestDeletePending(const std::string& requestId, DeleteCallback done) {
    // Copied first: `requestId` may belong to something the replaced callback frees.
    const std::string id = requestId;
    DeleteCallback replaced = std::move(deletePendingDone_);
    const std::string replacedId = std::move(deletePendingId_);
    deletePendingDone_ = std::move(done);
    deletePendingId_ = id;
    if (replaced) replaced(false, replacedId);
    if (!JavaFacebookManager::deletePendingGameRequest(id))
        NativeOnDeletePendingGameRequest(false, id);
}

void FacebookManager::GameRequestDeletePending(FacebookGameRequestDetails* request,
                                               DeleteCallback done) {
    if (!request) {
        if (done) done(false, "");
        return;
    }
    // Copied before the search, because erasing the entry frees `request` and its id with it. The
    // pointer has to be alive on entry even when it is not in the list.
    const std::string id = request->requestId;
    for (auto it = pendingRequests_.begin(); it != pendingRequests_.end(); ++it) {
        // Matches by address, so another record with an equal id stays listed.
        if (it->get() == request) {
            pendingRequests_.erase(it);
            break;
        }
    }
    GameRequestDeletePending(id, std::move(done));
}

// ---- What was fetched.

FacebookGameRequestDetails* FacebookManager::GetPendingGameRequest(int index) const {
    if (index < 0 || index >= GetPendingGameRequestsCount()) return nullptr;
    return pendingRequests_[static_cast<std::size_t>(index)].get();
}

const FacebookUserDetails* FacebookManager::GetFriend(int index) const {
    if (index < 0 || index >= GetFriendsCount()) return nullptr;
    return friends_[static_cast<std::size_t>(index)].get();
}

std::string FacebookManager::GetPictureURL(const std::string& id, int size) const {
    return FacebookText::PictureURL(id, size);
}

std::string FacebookManager::GetMePictureURL(int size) const {
    return GetPictureURL(GetMeUserId(), size);
}

void FacebookManager::ClearFetchedScores() {
    if (!fetchingScores_) fetchedScores_.clear();
}

int FacebookManager::GetMePositionOnLeaderboard() const {
    if (fetchingScores_ || fetchedScores_.empty()) return -1;
    const std::string me = GetMeUserId();
    // The position is the place in the stored order, with no sorting here: a match at index 2
    // gives 3.
    for (std::size_t i = 0; i < fetchedScores_.size(); ++i)
        if (fetchedScores_[i]->id == me) return static_cast<int>(i) + 1;
    return -1;
}

int FacebookManager::GetMeScore() const {
    const int position = GetMePositionOnLeaderboard();
    // Undoes the 1-based count, so position 3 reads element 2. A position of -1 must be caught
    // first, as it would index outside the list.
    return position < 1 ? -1 : fetchedScores_[static_cast<std::size_t>(position - 1)]->score;
}

// ---- Not offered: nothing goes to the Java side, and a requester hears failure at once.

void FacebookManager::RenewSystemCredentials(ResultCallback done) {
    if (done) done(false);
}

void FacebookManager::RequestReadPermission(const std::string&, ResultCallback done) {
    if (done) done(false);
}

void FacebookManager::RequestPostPermission(const std::string&, ResultCallback done) {
    if (done) done(false);
}

void FacebookManager::InviteFriends(const std::string&, const std::string&, CodeCallback done) {
    if (done) done(kRequestFailed);
}

void FacebookManager::GameRequestTo(const std::string&, const std::string&, const std::string&,
                                    const std::string&, CodeCallback done) {
    if (done) done(kRequestFailed);
}

void FacebookManager::SubmitScore(int, ResultCallback done) {
    if (done) done(false);
}

void FacebookManager::FetchScores(ResultCallback done) {
    if (done) done(false);
}

void FacebookManager::OnInviteFriendsCompletionResult(int code) {
    CodeCallback done = std::move(inviteFriendsDone_);
    // A moved-from std::function is left in an unspecified state, so the slot is emptied
    // explicitly before the call. The callback may then start something new without being called
    // twice.
    inviteFriendsDone_ = nullptr;
    if (done) done(code);
}

// Assigns a fresh object into the same instance, so pointers from Instance() stay valid. Records
// are freed, and callbacks still waiting are dropped without being called.
void FacebookManager::Reset() {
    *this = FacebookManager();
    // The list is a global outside the object, so the assignment does not reach it.
    g_GameRequestResultUsersList.clear();
}
