#include "game/manager/GameManager.h"
#include "game/play/PlayLayer.h"

// Ads during play. The interstitial policy and cool-downs, the banner, the earn-life video and
// the ad manager's queue are filled by the ad code; the least forms show nothing.

void PlayLayer::PollAds(float dt) { (void)dt; }

bool PlayLayer::CanOfferEarnLife() { return false; }

bool PlayLayer::AllowInterstitialAd() { return false; }

bool PlayLayer::ShowInterstitialAd(bool force) {
    (void)force;
    return false;
}

bool PlayLayer::ShowFullscreenAd(bool force) { return ShowInterstitialAd(force); }

void PlayLayer::UpdateInterstitialCountdown() {
    if (playState != kStatePlaying || interstitialDelay <= 0.0f) return;
    interstitialDelay -= frameTime;
    if (interstitialDelay <= 0.0f) {
        interstitialDelay = 0.0f;
        ShowInterstitialAd(true);
    }
}

void PlayLayer::CountInterstitialLevel() {}

void PlayLayer::EarnLifeRestart() {}

void PlayLayer::OnBannerAdLoaded() {}

void PlayLayer::OnInterstitialAdClosed() {
    GameLayer::OnInterstitialAdClosed();
    if (playState == kStatePlaying && isVisible() && shownMenuId == -1) {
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
    if (GameManager::Singleton) GameManager::Singleton->VideoAdWatchedNow();
}
