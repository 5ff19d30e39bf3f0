// Interstitials with Tappx beside the kit's network, against a real JVM running the Java
// doubles of the app's ad side (tests/java): with both kinds ready they take turns, the kind
// whose turn it is passes the turn on only when it is the one shown, and a level change
// arms the countdown for a ready Tappx interstitial alone.
#include <string>

#include "framework/AppConfig.h"
#include "platform/jni/JniHelper.h"
#include "platform/kit/AdMob.h"
#include "tests/play/HudTestSupport.h"
#include "tests/support/JvmSupport.h"

namespace playtest {
namespace {

namespace kit = eng::kit;

const auto* const g_jvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(TEST_JAVA_CLASSES));

constexpr const char* kRecorder = "eng/test/Recorder";
constexpr double kStart = 1000.0;  // the clock at the launch, seconds

class PlayTappxTest : public HudTest {
  protected:
    void TearDown() override {
        AdManager::Instance()->Reset();
        kit::AdMob::reset();
        eng::JniHelper::callStaticVoidMethod(kRecorder, "clearAnswers", "()V");
        HudTest::TearDown();
    }

    // A game in play on a Google Play build, interstitials of AdMob and of Tappx on.
    void StartGame() {
        kit::AdMob::reset();
        AdManager::Instance()->Reset();
        eng::JniHelper::callStaticVoidMethod(kRecorder, "clearAnswers", "()V");
        Launch(Platform::OS_ANDROID, 384.0f, 512.0f, false, [] {
            AppConfig* config = AppConfig::Instance();
            config->setEnableInterstitialAds(true);
            config->setEnableTappxInterstitialAds(true);
            config->setInterstitialAdProviders("AdMob");
        });
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NE(eng::JniHelper::getEnv(), nullptr);
        eng::MainThreadQueue::instance().bindToCurrentThread();
        manager_->androidPlatform = 1;  // Google Play, the one store Tappx serves
        StartPlaying();
        if (HasFatalFailure()) return;
        play_->levelDirectorOff = true;
        play_->numLives = 5;
        Ready(false, false);
        Shown();
    }
    static void Ready(bool admob, bool tappx) {
        kit::AdMob::setAvailable("InterstitialAd", admob);
        eng::JniHelper::callStaticVoidMethod(
            kRecorder, "setAnswer", "(Ljava/lang/String;Ljava/lang/String;)V",
            std::string("AdManager.canShowTappxAd"), std::string(tappx ? "true" : "false"));
    }
    // The interstitials shown since the last call: "AdMob", "Tappx", both or "".
    static std::string Shown() {
        std::string shown;
        if (!kit::CallLog::entriesFor("AdMob.show(InterstitialAd)").empty()) shown += "AdMob";
        kit::CallLog::clear();
        const std::string java =
            eng::JniHelper::callStaticStringMethod(kRecorder, "takeCalls", "()Ljava/lang/String;");
        if (java.find("AdManager.showTappxAd()") != std::string::npos) shown += "Tappx";
        return shown;
    }
    static void Clock(double seconds) {
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(kStart + seconds);
    }
};

TEST_F(PlayTappxTest, TheTwoKindsTakeTurnsAndOnlyTheKindWhoseTurnItIsPassesItOn) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    manager_->setTappxInterstitialTurn(false);
    struct Case {
        bool admob, tappx;  // ready
        const char* shown;  // what the forced interstitial shows
        bool turnAfter;     // Tappx's turn next
    };
    const Case cases[] = {
        {true, true, "AdMob", true},  {true, true, "Tappx", false},
        {true, true, "AdMob", true},  {true, false, "AdMob", true},   // not Tappx's: kept
        {true, true, "Tappx", false}, {false, true, "Tappx", false},  // not AdMob's: kept
        {false, false, "", false},    {true, true, "AdMob", true},
        {false, false, "", true},     {true, true, "Tappx", false},
    };
    double lastShown = manager_->getInterstitialAdLastTimestamp();
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const Case& c = cases[i];
        Clock(10.0 * static_cast<double>(i + 1));
        Ready(c.admob, c.tappx);
        const bool shown = play_->ShowInterstitialAd(true);
        EXPECT_EQ(Shown(), c.shown) << "step " << i;
        EXPECT_EQ(shown, *c.shown != '\0') << "step " << i;
        EXPECT_EQ(manager_->getTappxInterstitialTurn(), c.turnAfter) << "step " << i;
        if (shown) lastShown = kStart + 10.0 * static_cast<double>(i + 1);
        EXPECT_DOUBLE_EQ(manager_->getInterstitialAdLastTimestamp(), lastShown) << "step " << i;
    }

    // Outside Google Play Tappx is not asked: the kit's interstitial every time.
    manager_->androidPlatform = 3;
    for (int i = 0; i < 2; ++i) {
        Ready(true, true);
        EXPECT_TRUE(play_->ShowInterstitialAd(true));
        EXPECT_EQ(Shown(), "AdMob") << i;
    }
    EXPECT_FALSE(manager_->getTappxInterstitialTurn());
}

TEST_F(PlayTappxTest, ALevelChangeArmsTheCountdownForATappxInterstitialAlone) {
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    manager_->setTappxInterstitialTurn(false);
    Ready(false, true);
    Clock(500.0);
    manager_->setInterstitialAdLevels(6);
    play_->GotoNextLevel(false, false);
    EXPECT_FLOAT_EQ(play_->interstitialDelay, 0.1f);
    EXPECT_EQ(manager_->getInterstitialAdLevels(), 0);
    StepFast(7);
    EXPECT_EQ(Shown(), "Tappx");
    EXPECT_FLOAT_EQ(play_->interstitialDelay, 0.0f);

    // With Tappx switched off a ready Tappx interstitial arms nothing; the count goes on.
    AppConfig::Instance()->setEnableTappxInterstitialAds(false);
    Clock(1000.0);
    manager_->setInterstitialAdLevels(6);
    play_->GotoNextLevel(false, false);
    EXPECT_FLOAT_EQ(play_->interstitialDelay, 0.0f);
    EXPECT_EQ(manager_->getInterstitialAdLevels(), 7);
    StepFast(7);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace playtest
