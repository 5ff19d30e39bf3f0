#include "framework/AppConfig.h"
#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"
#include "platform/label/Label.h"
#include "platform/sprites/Sprite.h"
#include "services/AdManager.h"

// Ads during play: interstitials between levels (at most one every seven level changes, kept
// 180 s from the last interstitial, 60 s from the last rewarded video and 30 s from the game
// manager's start) and when leaving the results screen, the rewarded video that buys one more
// life once per game, and the banner. Times are wall-clock seconds of the game manager's clock.

namespace {

constexpr double kInterstitialInterval = 180.0;  // seconds since the last interstitial
constexpr double kAfterVideo = 60.0;             // seconds since the last rewarded video
constexpr double kAfterStart = 30.0;             // seconds since the game manager started
constexpr int kLevelsBetween = 6;                // level changes counted before one is due
constexpr float kInterstitialDelay = 0.1f;       // seconds of play before it shows

GameManager* Manager() { return GameManager::Singleton; }

}  // namespace

void PlayLayer::PollAds(float dt) { AdManager::Instance()->Update(dt); }

bool PlayLayer::CanOfferEarnLife() {
    GameManager* manager = Manager();
    return AppConfig::Instance()->getEnableVideoAds() && AdManager::Instance()->CanShowVideoAd() &&
           manager && !manager->getEarnLifeAlreadyUsed();
}

bool PlayLayer::AllowInterstitialAd() {
    GameManager* manager = Manager();
    if (!manager) return false;
    const double now = GameManagerBase::GetTimeIntervalSinceOSRefDate();
    return now >= manager->getInterstitialAdLastTimestamp() + kInterstitialInterval &&
           now >= manager->getVideoAdWatchedLastTime() + kAfterVideo &&
           now >= manager->initTime + kAfterStart;
}

bool PlayLayer::ShowInterstitialAd(bool force) {
    GameManager* manager = Manager();
    AppConfig* config = AppConfig::Instance();
    if (!manager || !config->getEnableInterstitialAds()) return false;
    if (!force && !AllowInterstitialAd()) return false;
    AdManager* ads = AdManager::Instance();
    bool shown = false;
    if (ads->IsTappxSupported() && config->getEnableTappxInterstitialAds()) {
        // The two kinds take turns; the kind whose turn it is passes it on when it shows.
        const bool tappxTurn = manager->getTappxInterstitialTurn();
        if (!tappxTurn) {
            if (ads->IsInterstitialAdReady()) {
                shown = ads->ShowInterstitialAd();
                if (shown) manager->setTappxInterstitialTurn(true);
            } else if (ads->IsTappxInterstitialReady()) {
                ads->ShowTappxInterstitial();
                shown = true;
            }
        } else {
            if (ads->IsTappxInterstitialReady()) {
                ads->ShowTappxInterstitial();
                manager->setTappxInterstitialTurn(false);
                shown = true;
            } else if (ads->IsInterstitialAdReady()) {
                shown = ads->ShowInterstitialAd();
            }
        }
    } else if (ads->IsInterstitialAdReady()) {
        shown = ads->ShowInterstitialAd();
    }
    if (!shown) return false;
    manager->setInterstitialAdLastTimestamp(GameManagerBase::GetTimeIntervalSinceOSRefDate());
    return true;
}

bool PlayLayer::ShowFullscreenAd(bool force) { return ShowInterstitialAd(force); }

void PlayLayer::UpdateInterstitialCountdown() {
    if (playState != kStatePlaying || interstitialDelay <= 0.0f) return;
    interstitialDelay -= frameTime;
    if (interstitialDelay <= 0.0f) {
        interstitialDelay = 0.0f;
        // Forced: the cool-downs were checked when the countdown was armed.
        ShowInterstitialAd(true);
    }
}

void PlayLayer::CountInterstitialLevel() {
    GameManager* manager = Manager();
    AppConfig* config = AppConfig::Instance();
    if (!manager || !config->getEnableInterstitialAds()) return;
    AdManager* ads = AdManager::Instance();
    const int n = manager->getInterstitialAdLevels();
    const bool due = n >= kLevelsBetween;
    bool arm = false;
    if (ads->IsInterstitialAdReady())
        arm = due && AllowInterstitialAd();
    else if (config->getEnableTappxInterstitialAds() && ads->IsTappxInterstitialReady())
        arm = due && AllowInterstitialAd();
    if (arm) {
        interstitialDelay = kInterstitialDelay;
        manager->setInterstitialAdLevels(0);
    } else {
        interstitialDelay = 0.0f;
        manager->setInterstitialAdLevels(n + 1);
    }
}

void PlayLayer::EarnLifeRestart() {
    for (eng::Label* label : resultsLabels)
        if (label) label->setVisible(false);
    for (eng::Node* node :
         {static_cast<eng::Node*>(tapToSkipLabel), static_cast<eng::Node*>(earnLifeButton),
          static_cast<eng::Node*>(shareButton)})
        if (node) node->setVisible(false);
    FreeAllObjects(true);
    RespawnPlayer();
    GotoNextLevel(false, true);
    BeginPlayState(kStatePlaying);
    UpdateHUD();
    earnLifeRequested = false;
    if (GameManager* manager = Manager()) {
        manager->setEarnLifeAlreadyUsed(true);
        manager->SaveUserDefault(false);
    }
}

void PlayLayer::OnBannerAdLoaded() {
    if (isVisible() && AppConfig::Instance()->getEnableBannerAds())
        AdManager::Instance()->ShowBannerAd();
}

void PlayLayer::OnInterstitialAdClosed() {
    GameLayer::OnInterstitialAdClosed();
    if (playState == kStatePlaying && isVisible() && shownMenuId == -1) {
        // The game waits in the pause menu.
        PauseGame(true);
        ShowMenu(0);
    } else if (playState == kStateResults) {
        returnToMenuRequested = true;
    }
    ClearTouchControls();
}

void PlayLayer::OnVideoAdVideoCompleted(bool notRewarded) {
    if (isVisible() && notRewarded) earnLifeRequested = false;
}

void PlayLayer::OnVideoAdDidHide() {
    if (!isVisible()) return;
    if (earnLifeRequested)
        EarnLifeRestart();
    else if (playState == kStateResults)
        returnToMenuRequested = true;
    if (GameManager* manager = Manager()) manager->VideoAdWatchedNow();
}
