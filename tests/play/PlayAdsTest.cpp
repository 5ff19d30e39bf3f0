// Ads during play through the real ad manager, AdMob as the one network: readiness set and
// reports fired through the kit's driver, the game manager's clock set by the test. The
// interstitial between levels and its cool-downs, the forced one of the results screen, the
// closed interstitial's pause, the earn-life video, and the banner's room at the top.
#include <string>
#include <vector>

#include "framework/AppConfig.h"
#include "platform/kit/AdMob.h"
#include "tests/play/HudTestSupport.h"

namespace playtest {
namespace {

namespace kit = eng::kit;

constexpr double kStart = 1000.0;  // the clock at the launch (the manager's start), seconds

class PlayAdsTest : public HudTest {
  protected:
    void TearDown() override {
        AdManager::Instance()->Reset();
        kit::AdMob::reset();
        HudTest::TearDown();
    }

    // The game with every ad kind of AdMob on, in play.
    void StartGame(bool banner = false) {
        kit::AdMob::reset();
        AdManager::Instance()->Reset();
        Launch(Platform::OS_ANDROID, 384.0f, 512.0f, false, [banner] {
            AppConfig* config = AppConfig::Instance();
            config->setEnableInterstitialAds(true);
            config->setEnableVideoAds(true);
            config->setEnableBannerAds(banner);
            config->setInterstitialAdProviders("AdMob");
            config->setVideoAdProviders("AdMob");
            config->setBannerAdProviders("AdMob");
        });
        if (IsSkipped() || HasFatalFailure()) return;
        eng::MainThreadQueue::instance().bindToCurrentThread();
        ASSERT_DOUBLE_EQ(manager_->initTime, kStart);
        StartPlaying();
        if (HasFatalFailure()) return;
        play_->levelDirectorOff = true;
        play_->numLives = 5;
        kit::CallLog::clear();
    }
    static void Clock(double seconds) {
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(kStart + seconds);
    }
    // The AdMob placements shown since the last call.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const std::string& call : kit::CallLog::entriesFor("AdMob.show("))
            shown.push_back(call.substr(11, call.size() - 12));
        kit::CallLog::clear();
        return shown;
    }
    // A full-screen ad of AdMob coming on screen and going away (with a reward for videos).
    static void Present(const std::string& placement) {
        kit::AdMob::fire([placement](auto& l) { l.adViewWillPresentScreen(placement); });
    }
    static void Dismiss(const std::string& placement, bool rewarded = false) {
        if (rewarded) kit::AdMob::fire([placement](auto& l) { l.reward(placement, "life", 1.0); });
        kit::AdMob::fire([placement](auto& l) { l.adViewWillDismissScreen(placement); });
    }
    // Game over, then its three seconds.
    void ToResults() {
        play_->GameOver();
        ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStateResults; }, 400), 0);
    }
    bool InMenu() const {
        return eng::Director::getInstance().getRunningScene() ==
               static_cast<eng::Scene*>(manager_->menuScene);
    }
};

TEST_F(PlayAdsTest, LevelChangeInterstitialsComeSevenChangesAndTheCoolDownsApart) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("InterstitialAd", true);
    manager_->setInterstitialAdLevels(0);
    // Thirty level changes 200 s apart (no cool-down in the way): every seventh arms the
    // countdown, whose 0.1 s of play shows the interstitial.
    std::vector<int> armed;
    for (int change = 1; change <= 30; ++change) {
        Clock(200.0 * change);
        play_->GotoNextLevel(false, false);
        if (play_->interstitialDelay > 0.0f) {
            armed.push_back(change);
            EXPECT_FLOAT_EQ(play_->interstitialDelay, 0.1f);
            EXPECT_EQ(manager_->getInterstitialAdLevels(), 0);
            StepFast(5);
            EXPECT_EQ(Shown(), (std::vector<std::string>{})) << "before its 0.1 s";
            StepFast(2);
            EXPECT_EQ(Shown(), (std::vector<std::string>{"InterstitialAd"}));
            EXPECT_DOUBLE_EQ(manager_->getInterstitialAdLastTimestamp(), kStart + 200.0 * change);
        }
    }
    EXPECT_EQ(armed, (std::vector<int>{7, 14, 21, 28}));
}

TEST_F(PlayAdsTest, TheCoolDownsHoldTheInterstitialBackUntilAChangeFindsThemOver) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("InterstitialAd", true);
    struct Case {
        const char* name;
        double clock;          // seconds after the start
        double lastAd, video;  // the last interstitial and rewarded video, after the start
        bool armed;
    };
    const Case cases[] = {
        {"within 30 s of the start", 29.0, -1000.0, -1000.0, false},
        {"30 s after the start", 30.0, -1000.0, -1000.0, true},
        {"179 s after an interstitial", 500.0, 321.0, -1000.0, false},
        {"180 s after an interstitial", 501.0, 321.0, -1000.0, true},
        {"59 s after a video", 500.0, 0.0, 441.0, false},
        {"60 s after a video", 500.0, 0.0, 440.0, true},
    };
    for (const Case& c : cases) {
        Clock(c.clock);
        manager_->setInterstitialAdLastTimestamp(kStart + c.lastAd);
        manager_->setVideoAdWatchedLastTime(kStart + c.video);
        manager_->setInterstitialAdLevels(6);
        play_->GotoNextLevel(false, false);
        EXPECT_EQ(play_->interstitialDelay > 0.0f, c.armed) << c.name;
        EXPECT_EQ(manager_->getInterstitialAdLevels(), c.armed ? 0 : 7) << c.name;
    }
    // Nothing ready: the counter keeps growing, even past six.
    kit::AdMob::setAvailable("InterstitialAd", false);
    Clock(5000.0);
    manager_->setInterstitialAdLevels(7);
    play_->GotoNextLevel(false, false);
    EXPECT_FLOAT_EQ(play_->interstitialDelay, 0.0f);
    EXPECT_EQ(manager_->getInterstitialAdLevels(), 8);
    // Armed, but gone by the end of the countdown: nothing shows, the counter stays at 0.
    kit::AdMob::setAvailable("InterstitialAd", true);
    play_->GotoNextLevel(false, false);
    ASSERT_GT(play_->interstitialDelay, 0.0f);
    kit::AdMob::setAvailable("InterstitialAd", false);
    StepFast(10);
    EXPECT_EQ(Shown(), (std::vector<std::string>{}));
    EXPECT_FLOAT_EQ(play_->interstitialDelay, 0.0f);
    EXPECT_EQ(manager_->getInterstitialAdLevels(), 0);
}

TEST_F(PlayAdsTest, AnInterstitialClosedDuringPlayLeavesTheGameInThePauseMenu) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("InterstitialAd", true);
    Began(1, 100.0f, 500.0f);
    ASSERT_TRUE(play_->ShowInterstitialAd(true));
    Present("InterstitialAd");
    EXPECT_TRUE(eng::Director::getInstance().isPaused());
    Dismiss("InterstitialAd");
    EXPECT_FALSE(eng::Director::getInstance().isPaused());
    EXPECT_EQ(play_->shownMenuId, 0);
    EXPECT_TRUE(play_->IsGamePaused());
    EXPECT_EQ(Flags(), "0000");
    EXPECT_EQ(play_->leftTouchId, -1);
    Ended(1, 100.0f, 500.0f);
}

TEST_F(PlayAdsTest, TheResultsTapForcesAnInterstitialWhenOneIsReady) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    ToResults();
    if (HasFatalFailure()) return;
    // Within the start's 30 s, yet forced: shown; the menu waits for it to close.
    kit::AdMob::setAvailable("InterstitialAd", true);
    Tap({384.0f, 600.0f});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"InterstitialAd"}));
    Present("InterstitialAd");
    Step(3);
    EXPECT_FALSE(InMenu());
    EXPECT_EQ(play_->playState, PlayLayer::kStateResults);
    Dismiss("InterstitialAd");
    EXPECT_TRUE(play_->returnToMenuRequested);
    Step(2);
    EXPECT_TRUE(InMenu());

    // None ready: the tap leaves at once.
    EnterGameScene();
    play_->NewGame();
    play_->storySkipRequested = true;
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStatePlaying; }, 2000), 0);
    ToResults();
    if (HasFatalFailure()) return;
    kit::AdMob::setAvailable("InterstitialAd", false);
    Tap({384.0f, 600.0f});
    EXPECT_EQ(Shown(), (std::vector<std::string>{}));
    Step(2);
    EXPECT_TRUE(InMenu());

    // Interstitials switched off: one ready is not shown either, and the tap leaves at once.
    EnterGameScene();
    play_->NewGame();
    play_->storySkipRequested = true;
    ASSERT_GT(StepUntil([&] { return play_->playState == PlayLayer::kStatePlaying; }, 2000), 0);
    ToResults();
    if (HasFatalFailure()) return;
    AppConfig::Instance()->setEnableInterstitialAds(false);
    kit::AdMob::setAvailable("InterstitialAd", true);
    Tap({384.0f, 600.0f});
    EXPECT_EQ(Shown(), (std::vector<std::string>{}));
    Step(2);
    EXPECT_TRUE(InMenu());
}

TEST_F(PlayAdsTest, ARewardedVideoEarnsOneLifeOncePerGame) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("VideoAd", true);
    play_->currentLevel = 7;
    play_->score = 4321;
    ToResults();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(play_->earnLifeButton->isVisible());
    EXPECT_FLOAT_EQ(play_->earnLifeButton->getScale(), 1.75f);
    // The button pulses between 1.75 and 2 times its size.
    float smallest = 3.0f, largest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        StepFast();
        smallest = std::min(smallest, play_->earnLifeButton->getScale());
        largest = std::max(largest, play_->earnLifeButton->getScale());
    }
    EXPECT_FLOAT_EQ(smallest, 1.75f);
    EXPECT_FLOAT_EQ(largest, 2.0f);

    Tap(play_->earnLifeButton->getPosition());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"VideoAd"}));
    EXPECT_TRUE(play_->earnLifeRequested);
    Present("VideoAd");
    EXPECT_TRUE(eng::Director::getInstance().isPaused());
    Clock(77.0);
    Dismiss("VideoAd", true);
    // Back in play on the same level: one life, a 10 s shield, no game over message.
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);
    EXPECT_EQ(play_->numLives, 1);
    EXPECT_EQ(play_->playerShieldMode, 1);
    EXPECT_FLOAT_EQ(play_->shieldDuration, 10.0f);
    EXPECT_EQ(play_->currentLevel, 7);
    EXPECT_EQ(play_->gameMessageId, 0);
    EXPECT_FALSE(play_->earnLifeRequested);
    EXPECT_TRUE(manager_->getEarnLifeAlreadyUsed());
    EXPECT_DOUBLE_EQ(manager_->getVideoAdWatchedLastTime(), kStart + 77.0);
    for (eng::Label* label : play_->resultsLabels) EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(play_->tapToSkipLabel->isVisible());
    EXPECT_FALSE(play_->earnLifeButton->isVisible());
    Step(30);
    EXPECT_FALSE(InMenu());
    EXPECT_EQ(play_->playState, PlayLayer::kStatePlaying);

    // The next game over of this game offers no second life.
    ToResults();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(play_->earnLifeButton->isVisible());
    // Where the button stood, a tap is a tap anywhere: no video, back to the menu.
    Tap(play_->earnLifeButton->getPosition());
    EXPECT_EQ(Shown(), (std::vector<std::string>{}));
    Step(2);
    EXPECT_TRUE(InMenu());
}

TEST_F(PlayAdsTest, ASkippedVideoReturnsToTheMenu) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("VideoAd", true);
    ToResults();
    if (HasFatalFailure()) return;
    Tap(play_->earnLifeButton->getPosition());
    ASSERT_TRUE(play_->earnLifeRequested);
    Present("VideoAd");
    Dismiss("VideoAd", false);
    EXPECT_FALSE(play_->earnLifeRequested);
    EXPECT_EQ(play_->playState, PlayLayer::kStateResults);
    EXPECT_FALSE(manager_->getEarnLifeAlreadyUsed());
    Step(2);
    EXPECT_TRUE(InMenu());
}

// The request stands only for a video that was shown: a tap on the button once the video has
// gone asks for nothing.
TEST_F(PlayAdsTest, NoVideoToShowMakesNoRequest) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    kit::AdMob::setAvailable("VideoAd", true);
    ToResults();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(play_->earnLifeButton->isVisible());
    kit::AdMob::setAvailable("VideoAd", false);
    Tap(play_->earnLifeButton->getPosition());
    EXPECT_FALSE(play_->earnLifeRequested);
    EXPECT_EQ(Shown(), (std::vector<std::string>{}));
    Step(2);
    EXPECT_FALSE(InMenu());
    // A video closing later (another placement's, say) finds no request: back to the menu.
    play_->OnVideoAdDidHide();
    Step(2);
    EXPECT_TRUE(InMenu());
}

TEST_F(PlayAdsTest, ALoadedBannerShowsAndTheHudMakesRoomForIt) {
    StartGame(true);
    if (HasFatalFailure() || IsSkipped()) return;
    const float pauseY = play_->pauseButton->getPositionY();
    const float lifeY = play_->lifeIcons[0]->getPositionY();
    const float titleY = play_->levelTitleLabel->getPositionY();
    kit::AdMob::setAvailable("BannerAd", true);
    kit::AdMob::fire([](auto& l) { l.adViewDidReceiveAd("BannerAd"); });
    EXPECT_EQ(Shown(), (std::vector<std::string>{"BannerAd"}));
    AdManager::Instance()->SetBannerAdDisplayed(true, 50);
    StepFast();
    EXPECT_FLOAT_EQ(play_->GetHUDDeltaY(), 50.0f);
    EXPECT_FLOAT_EQ(play_->pauseButton->getPositionY(), pauseY - 50.0f);
    EXPECT_FLOAT_EQ(play_->lifeIcons[0]->getPositionY(), lifeY - 50.0f);
    EXPECT_FLOAT_EQ(play_->scoreLabel->getPositionY(), lifeY - 50.0f);
    EXPECT_FLOAT_EQ(play_->levelTitleLabel->getPositionY(), titleY - 50.0f);
    EXPECT_FLOAT_EQ(play_->GetPlayAreaMaxY(), 1024.0f - 50.0f);
}

}  // namespace
}  // namespace playtest
