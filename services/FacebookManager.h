#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/FacebookUserDetails.h"

// The user ids of the last game-request result, in the order the Java side gave them.
extern std::vector<std::string> g_GameRequestResultUsersList;

// The bridge to the social network through the app's Java side: login, the player's and the
// friends' details, pending game requests, sending game requests, app events and picture
// links. Requests go out as Java calls; their results come back through the bridge's native
// entries (FacebookManagerJni.h), which hand them to the main thread, where the NativeOn...
// operations below store what they bring and answer the requester.
//
// Every request is answered exactly once: a request whose Java method is missing is answered
// with failure at once, and a request that replaces one still waiting answers the earlier
// one with failure. Callbacks are emptied before they are called, so a callback may start
// the next request.
class FacebookManager {
  public:
    using DoneCallback = std::function<void()>;
    using ResultCallback = std::function<void(bool ok)>;
    using CodeCallback = std::function<void(int code)>;
    // code 0 sent (with the user ids), 1 failed, 2 cancelled.
    using GameRequestCallback = std::function<void(int code, const std::vector<std::string>& ids)>;
    using DeleteCallback = std::function<void(bool ok, const std::string& requestId)>;

    // The game-request completion codes.
    enum GameRequestCode : int { kRequestSent = 0, kRequestFailed = 1, kRequestCancelled = 2 };

    static FacebookManager* Instance();

    bool IsAvailable() const { return true; }
    // Asks the Java side to start the network.
    void Init();
    // False when the Java side cannot tell.
    bool IsLoggedIn() const;
    void LogIn(ResultCallback done);
    // Forgets the player, the friends and the fetched scores (pending requests stay); `done`
    // is called after the Java side was told.
    void LogOut(DoneCallback done);
    // "" when the Java side cannot tell.
    std::string GetMeUserId() const;
    // Answers true at once, asking nothing, while the player's details are known.
    void FetchMeDetails(ResultCallback done);
    void FetchFriendsDetails(ResultCallback done);
    void FetchPendingGameRequests(ResultCallback done);
    void OnAppEvent(const std::string& name);

    // The game-request family: the texts and the flag go to the Java side unchanged.
    void GameRequest(const std::string& title, const std::string& message, const std::string& to,
                     bool frictionless, GameRequestCallback done);
    void GameRequestActionSend(const std::string& title, const std::string& message,
                               const std::string& objectId, bool frictionless,
                               GameRequestCallback done);
    void GameRequestActionSend(const std::string& title, const std::string& message,
                               const std::string& objectId, const std::string& to,
                               GameRequestCallback done);
    void GameRequestActionAskFor(const std::string& title, const std::string& message,
                                 const std::string& objectId, bool frictionless,
                                 GameRequestCallback done);
    void GameRequestDeletePending(const std::string& requestId, DeleteCallback done);
    // Takes the record out of the pending list (and frees it) when it is there, then asks
    // for its id to be deleted. `request` must not be used afterwards when it was listed.
    void GameRequestDeletePending(FacebookGameRequestDetails* request, DeleteCallback done);

    // ---- What was fetched.
    int GetPendingGameRequestsCount() const { return static_cast<int>(pendingRequests_.size()); }
    // Null for an index outside the list.
    FacebookGameRequestDetails* GetPendingGameRequest(int index) const;
    const FacebookUserDetails* GetMeDetails() const { return me_.get(); }
    int GetFriendsCount() const { return static_cast<int>(friends_.size()); }
    const FacebookUserDetails* GetFriend(int index) const;
    // Picture links, `size` pixels square (128 when below 1); "" for an id that is not the
    // network's decimal number.
    std::string GetPictureURL(const std::string& id, int size) const;
    std::string GetMePictureURL(int size) const;
    // Empties the fetched scores unless a score fetch is under way.
    void ClearFetchedScores();
    // 1-based position of the player among the fetched scores; -1 while fetching, for no
    // scores or when the player is not among them.
    int GetMePositionOnLeaderboard() const;
    int GetMeScore() const;

    // ---- Operations this bridge does not offer. Requests answer with failure at once.
    void RenewSystemCredentials(ResultCallback done);
    void RequestReadPermission(const std::string& name, ResultCallback done);
    void RequestPostPermission(const std::string& name, ResultCallback done);
    bool HasPermission(const std::string&) const { return false; }
    void OnAppEventActivateApp() {}
    void OnAppEvent(const std::string&, const std::string&, const std::string&) {}
    void OnAppEvent(const std::string&, const std::string&, int) {}
    void OnAppEvent(const std::string&, const std::string&, float) {}
    void OnAppEvent(const std::string&, const std::string&, double) {}
    void InviteFriends(const std::string& title, const std::string& message, CodeCallback done);
    void GameRequestTo(const std::string& title, const std::string& message,
                       const std::string& objectId, const std::string& to, CodeCallback done);
    void SubmitScore(int score, ResultCallback done);
    void FetchScores(ResultCallback done);
    void OnInviteFriendsCompletionResult(int code);

    // ---- Results, on the main thread (the native entries bring them here).
    void NativeOnLogin(bool ok);
    // Reads the player's details from the Java side when ok.
    void NativeOnFetchMeDetails(bool ok);
    // Reads every friend's details from the Java side when ok.
    void NativeOnFetchFriendsDetails(bool ok);
    // result 1 sent (`ids` the user ids, split at ","), 0 cancelled, -1 failed; any other
    // value answers nothing.
    void NativeOnGameRequestResult(int result, const std::string& ids);
    void OnGameRequestCompletionResult(int code, const std::vector<std::string>& ids);
    void NativeOnFetchPendingGameRequests(bool ok);
    // One pending request of the fetch under way.
    void NativeOnFetchPendingGameRequest(const std::string& requestId, const std::string& from,
                                         const std::string& message, const std::string& data);
    void NativeOnDeletePendingGameRequest(bool ok, const std::string& requestId);

    // ---- For tests: back to the start state; how often Init ran.
    void Reset();
    int GetInitCount() const { return initCount_; }

  private:
    FacebookManager() = default;

    // Sets `slot` to `done`; an earlier callback still waiting there is answered with
    // failure (after the new one is stored).
    template <class Callback, class... Failure>
    static void Arm(Callback& slot, Callback done, Failure... failure);

    std::unique_ptr<FacebookUserDetails> me_;
    std::vector<std::unique_ptr<FacebookUserDetails>> friends_;
    std::vector<std::unique_ptr<FacebookGameRequestDetails>> pendingRequests_;
    std::vector<std::unique_ptr<FacebookUserDetails>> fetchedScores_;
    bool fetchingMe_ = false;
    bool fetchingScores_ = false;  // no score fetch is offered
    bool fetchingFriends_ = false;
    bool fetchingPendingRequests_ = false;
    CodeCallback inviteFriendsDone_;
    GameRequestCallback gameRequestDone_;
    CodeCallback gameRequestToDone_;
    ResultCallback loginDone_;
    ResultCallback meDetailsDone_;
    ResultCallback friendsDetailsDone_;
    ResultCallback pendingRequestsDone_;
    DeleteCallback deletePendingDone_;
    std::string deletePendingId_;  // the id the waiting delete asked for
    int initCount_ = 0;
};
