// The kit's game-services, share and push callbacks of the game manager. Only the share
// result has an effect; a few reports leave a trace line on standard output.
#include <cstdio>

#include "game/manager/GameManager.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/FacebookManager.h"

namespace {

// The share states the kit reports.
constexpr int kShareSuccess = 3;
constexpr int kShareFailure = 4;
constexpr int kShareCancelled = 5;
constexpr int kShareCancelledByNetwork = 8;
// The results OnSocialShareDone hands to the scenes.
constexpr int kResultDone = 0;
constexpr int kResultCancelled = 1;
constexpr int kResultFailed = 2;
constexpr int kResultNeedsNetworkApp = 3;
constexpr int kResultNotLoggedIn = 4;

constexpr const char* kNeedsNetworkAppError = "FB Dialog share need fb app";

// True when the caller is on the main thread; otherwise `call` is queued for it, to run
// on whatever game manager exists then.
template <class Call>
bool OnMainThreadOrQueue(Call call) {
    if (eng::MainThreadQueue::instance().isMainThread()) return true;
    GameManagerBase::PerformOnMainThread([call](GameManagerBase& base) {
        if (auto* manager = dynamic_cast<GameManager*>(&base)) call(*manager);
    });
    return false;
}

// The result of a share response, or -1 while the share is still under way.
int ShareResult(const eng::kit::ShareResponse& response) {
    switch (response.state) {
        case kShareSuccess:
            return kResultDone;
        case kShareFailure:
            if (response.platform != eng::kit::SHARE_PLATFORM_SOCIAL_NETWORK) return kResultFailed;
            if (!FacebookManager::Instance()->IsLoggedIn()) return kResultNotLoggedIn;
            return response.error == kNeedsNetworkAppError ? kResultNeedsNetworkApp : kResultFailed;
        case kShareCancelled:
        case kShareCancelledByNetwork:
            return kResultCancelled;
        default:
            return -1;
    }
}

}  // namespace

void GameManager::OnNativeFacebookShareResult(bool success, std::string text) {
    if (!OnMainThreadOrQueue(
            [success, text](GameManager& m) { m.OnNativeFacebookShareResult(success, text); }))
        return;
    if (!sharePending) return;
    eng::kit::ShareResponse response;
    response.state = success ? kShareSuccess : kShareFailure;
    response.error = std::move(text);
    response.platform = eng::kit::SHARE_PLATFORM_SOCIAL_NETWORK;
    onShareState(response);
}

void GameManager::onShareState(const eng::kit::ShareResponse& response) {
    if (!OnMainThreadOrQueue([response](GameManager& m) { m.onShareState(response); })) return;
    if (!sharePending) return;
    const int result = ShareResult(response);
    if (result < 0) return;
    OnSocialShareDone(result);
    sharePending = false;
}

void GameManager::onConnectionStatusChanged(int) {}

void GameManager::onScoreSubmitted(const std::string& leaderboardName, long score, bool, bool,
                                   bool) {
    std::printf("onScoreSubmitted: %s, %ld\n", leaderboardName.c_str(), score);
}

void GameManager::onIncrementalAchievementUnlocked(const std::string&) {}

void GameManager::onIncrementalAchievementStep(const std::string&, double) {}

void GameManager::onAchievementUnlocked(const std::string&, bool) {}

void GameManager::onSendTag(bool, const std::string&, const std::string&) {}

void GameManager::onGetTags(const std::string&) {}

void GameManager::onIdsAvailable(const std::string&, const std::string&) {}

void GameManager::onPostNotification(bool, const std::string&) {}

void GameManager::onNotification(bool, const std::string& message,
                                 const std::string& additionalData) {
    std::printf("onNotification: %s, %s\n", message.c_str(), additionalData.c_str());
}

void GameManager::onNotificationOpened(const std::string& message) {
    std::printf("onNotificationOpened: %s\n", message.c_str());
}

void GameManager::onNotificationReceived(const std::string& message) {
    std::printf("onNotificationReceived: %s\n", message.c_str());
}
