#include <gtest/gtest.h>

#include "tests/framework_events/EventsFixture.h"

namespace evtest {
namespace {

using Log = std::vector<std::string>;

TEST_F(EventsTest, WhileLoadingOnlyTheBothScenesEventsArrive) {
    RunScene(0);
    manager_->OnBannerAdLoaded();
    manager_->OnBannerAdExpanded();
    manager_->OnBannerAdCollapsed();
    manager_->OnInterstitialAdLoaded();
    manager_->OnInterstitialAdClosed();
    manager_->OnVideoAdDidHide();
    manager_->OnVideoAdVideoCompleted(false);
    EXPECT_TRUE(log_.empty());

    manager_->OnVideoAdLoaded();
    manager_->OnVideoAdLoadFailed();
    manager_->OnSocialShareDone(3);
    EXPECT_EQ(log_, (Log{"menu:OnVideoAdLoaded", "play:OnVideoAdLoaded", "menu:OnVideoAdLoadFailed",
                         "play:OnVideoAdLoadFailed", "menu:OnSocialShareDone(3)",
                         "play:OnSocialShareDone(3)"}));
}

TEST_F(EventsTest, RunningSceneEventsReachOnlyTheGameWhileItRuns) {
    RunScene(2);
    manager_->OnBannerAdLoaded();
    manager_->OnBannerAdExpanded();
    manager_->OnBannerAdCollapsed();
    manager_->OnInterstitialAdLoaded();
    manager_->OnVideoAdVideoCompleted(false);
    EXPECT_EQ(log_,
              (Log{"play:OnBannerAdLoaded", "play:OnBannerAdExpanded", "play:OnBannerAdCollapsed",
                   "play:OnInterstitialAdLoaded", "play:OnVideoAdVideoCompleted(false)"}));
}

// While an ad covers the screen the director and the audio stop; the scene hears of the
// close only after both run again.
TEST_F(EventsTest, InterstitialAndVideoPauseTheGameUntilTheyClose) {
    RunScene(2);
    std::vector<bool> pausedAtHook;
    play_->onNote = [&](const std::string&) {
        pausedAtHook.push_back(eng::Director::getInstance().isPaused());
    };
    const int before = play_->updates;
    Step(2);
    EXPECT_EQ(play_->updates, before + 2);

    manager_->OnInterstitialAdShow();
    EXPECT_TRUE(eng::Director::getInstance().isPaused());
    EXPECT_EQ(AudioCalls(), (Log{"pauseBackgroundMusic", "pauseAllEffects"}));
    Step(3);
    EXPECT_EQ(play_->updates, before + 2);
    EXPECT_TRUE(log_.empty());
    manager_->OnInterstitialAdClosed();
    EXPECT_EQ(log_, (Log{"play:OnInterstitialAdClosed"}));
    Step();
    EXPECT_EQ(play_->updates, before + 3);

    log_.clear();
    eng::AudioEngine::getInstance()->clearCallLog();
    manager_->OnVideoAdDidShow();
    EXPECT_TRUE(eng::Director::getInstance().isPaused());
    EXPECT_EQ(AudioCalls(), (Log{"pauseBackgroundMusic", "pauseAllEffects"}));
    Step(3);
    EXPECT_EQ(play_->updates, before + 3);
    manager_->OnVideoAdDidHide();
    EXPECT_EQ(AudioCalls(), (Log{"pauseBackgroundMusic", "pauseAllEffects", "resumeBackgroundMusic",
                                 "resumeAllEffects"}));
    EXPECT_EQ(log_, (Log{"play:OnVideoAdDidHide"}));
    EXPECT_EQ(pausedAtHook, (std::vector<bool>{false, false}));
    Step();
    EXPECT_EQ(play_->updates, before + 4);
    play_->onNote = nullptr;  // the hooks of the tear-down must not reach this frame
}

// The audio calls since the last clear, with the director's pause and resume put in where
// they happened (from the pause state noted at each call); `pausedBefore` is the state
// before the event.
Log AudioWithDirector(bool pausedBefore) {
    Log out;
    bool paused = pausedBefore;
    for (const auto& call : eng::AudioEngine::getInstance()->getCallLog()) {
        if (call.directorPaused != paused) out.push_back(call.directorPaused ? "pause" : "resume");
        paused = call.directorPaused;
        out.push_back(call.name);
    }
    if (eng::Director::getInstance().isPaused() != paused)
        out.push_back(paused ? "resume" : "pause");
    eng::AudioEngine::getInstance()->clearCallLog();
    return out;
}

// An interstitial stops the director before the audio and starts it after; a video the
// other way round.
TEST_F(EventsTest, InterstitialAndVideoOrderTheDirectorAndTheAudioDifferently) {
    RunScene(2);
    manager_->OnInterstitialAdShow();
    EXPECT_EQ(AudioWithDirector(false), (Log{"pause", "pauseBackgroundMusic", "pauseAllEffects"}));
    manager_->OnInterstitialAdClosed();
    EXPECT_EQ(AudioWithDirector(true),
              (Log{"resumeBackgroundMusic", "resumeAllEffects", "resume"}));
    manager_->OnVideoAdDidShow();
    EXPECT_EQ(AudioWithDirector(false), (Log{"pauseBackgroundMusic", "pauseAllEffects", "pause"}));
    manager_->OnVideoAdDidHide();
    EXPECT_EQ(AudioWithDirector(true),
              (Log{"resume", "resumeBackgroundMusic", "resumeAllEffects"}));
}

TEST_F(EventsTest, MenuCloseOfTheCrossPromotionGoesToTheMenuScene) {
    AppConfig::Instance()->setEnableEWGAds(true);
    manager_->androidPlatform = 1;  // a store with games to advertise
    manager_->PreInit();
    ASSERT_NE(manager_->crossPromotionLayer, nullptr);
    RunScene(0);
    // Not added anywhere while loading, yet shown.
    manager_->ShowEWGAd(31);
    EXPECT_EQ(manager_->crossPromotionLayer->getParent(), nullptr);
    EXPECT_TRUE(manager_->crossPromotionLayer->isVisible());
    manager_->HideEWGAd();
    EXPECT_TRUE(log_.empty());

    RunScene(2);
    manager_->ShowEWGAd(31);
    EXPECT_EQ(manager_->crossPromotionLayer->getParent(), game_);
    manager_->HideEWGAd();
    EXPECT_EQ(manager_->crossPromotionLayer->getParent(), nullptr);
    EXPECT_FALSE(manager_->crossPromotionLayer->isVisible());
    EXPECT_EQ(log_, (Log{"play:OnCloseEWGAd"}));
}

}  // namespace
}  // namespace evtest
