#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "framework/AppConfig.h"
#include "platform/app/Application.h"
#include "platform/jni/JniHelper.h"
#include "platform/kit/AdColony.h"
#include "platform/kit/AdMob.h"
#include "platform/kit/CallLog.h"
#include "platform/kit/Chartboost.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/UnityAds.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/AdManager.h"
#include "services/CloudStoreManager.h"
#include "services/SocialGamingManager.h"
#include "tests/framework_events/EventsFixture.h"

namespace svtest {

namespace kit = eng::kit;

constexpr const char* kRecorder = "eng/test/Recorder";
constexpr const char* kGameCircle = "com/emberwombatgames/android/GameCircleManager";

// ---- The Java doubles' call log and programmed answers (tests/java/eng/test/Recorder).

// The Java calls recorded since the last take, one a line.
inline std::string JavaCalls() {
    return eng::JniHelper::callStaticStringMethod(kRecorder, "takeCalls", "()Ljava/lang/String;");
}
// The same without the package-name lookups, through which the game manager learns the
// store (they repeat at every call while the store is unknown).
inline std::string ServiceCalls() {
    const std::string lookup = "Utilities.getAppPackageName()";
    std::string all = JavaCalls() + "\n", out;
    for (std::size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = all.substr(start, end - start);
        if (line.empty() || line == lookup) continue;
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}
inline void Answer(const std::string& key, const std::string& value) {
    eng::JniHelper::callStaticVoidMethod(kRecorder, "setAnswer",
                                         "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}
inline void NullAnswer(const std::string& key) {
    eng::JniHelper::callStaticVoidMethod(kRecorder, "setNullAnswer", "(Ljava/lang/String;)V", key);
}

// The kit calls since the last clear whose entries start with `prefix`; the log is emptied.
inline std::vector<std::string> KitCalls(const std::string& prefix = "") {
    std::vector<std::string> calls = kit::CallLog::entriesFor(prefix);
    kit::CallLog::clear();
    return calls;
}

// The game manager of the tests, writing down each ad event and native share result it gets
// (and the thread it came on) before it does what the framework does with it.
class RecordingManager : public fwtest::TestGameManager {
  public:
    void OnBannerAdLoaded() override {
        Note("OnBannerAdLoaded");
        GameManagerBase::OnBannerAdLoaded();
    }
    void OnBannerAdExpanded() override {
        Note("OnBannerAdExpanded");
        GameManagerBase::OnBannerAdExpanded();
    }
    void OnBannerAdCollapsed() override {
        Note("OnBannerAdCollapsed");
        GameManagerBase::OnBannerAdCollapsed();
    }
    void OnInterstitialAdLoaded() override {
        Note("OnInterstitialAdLoaded");
        GameManagerBase::OnInterstitialAdLoaded();
    }
    void OnInterstitialAdShow() override {
        Note("OnInterstitialAdShow");
        GameManagerBase::OnInterstitialAdShow();
    }
    void OnInterstitialAdClosed() override {
        Note("OnInterstitialAdClosed");
        GameManagerBase::OnInterstitialAdClosed();
    }
    void OnVideoAdLoaded() override {
        Note("OnVideoAdLoaded");
        GameManagerBase::OnVideoAdLoaded();
    }
    void OnVideoAdLoadFailed() override {
        Note("OnVideoAdLoadFailed");
        GameManagerBase::OnVideoAdLoadFailed();
    }
    void OnVideoAdDidShow() override {
        Note("OnVideoAdDidShow");
        GameManagerBase::OnVideoAdDidShow();
    }
    void OnVideoAdDidHide() override {
        Note("OnVideoAdDidHide");
        GameManagerBase::OnVideoAdDidHide();
    }
    void OnVideoAdVideoCompleted(bool notRewarded) override {
        Note(std::string("OnVideoAdVideoCompleted(") + (notRewarded ? "true" : "false") + ")");
        GameManagerBase::OnVideoAdVideoCompleted(notRewarded);
    }

    void OnNativeFacebookShareResult(bool success, std::string text) override {
        Note(std::string("OnNativeFacebookShareResult(") + (success ? "true" : "false") + ", " +
             text + ")");
    }

    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

  private:
    void Note(const std::string& event) {
        events.push_back(event);
        threads.push_back(std::this_thread::get_id());
    }
};

// The kit, the Java doubles and the service singletons at their start state, a fixed
// clock, and the three scenes with their recording layers. URLs go to a fake opener that
// writes each one down.
class ServicesTest : public evtest::EventsTest {
  protected:
    void SetUp() override {
        EventsTest::SetUp();
        // The recording manager takes the place of the plain one, with its scenes.
        recorder_ = new RecordingManager();
        recorder_->loadingScene = manager_->loadingScene;
        recorder_->menuScene = manager_->menuScene;
        recorder_->gameScene = manager_->gameScene;
        fwtest::DeleteGameManager(manager_);
        manager_ = recorder_;
        eng::MainThreadQueue::instance().bindToCurrentThread();
        ResetKit();
        AdManager::Instance()->Reset();
        SocialGamingManager::Instance()->Reset();
        CloudStoreManager::Instance()->Reset();
        eng::JniHelper::callStaticVoidMethod(kRecorder, "clearAnswers", "()V");
        eng::JniHelper::callStaticVoidMethod(kGameCircle, "clearCloud", "()V");
        JavaCalls();
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(kStartTime);
        links_ = dir_ / "links";
        const std::string opener =
            dir_.write("fake-opener", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + links_ + "\"\n");
        ::chmod(opener.c_str(), 0755);
        eng::Application::setUrlOpener(opener);
    }
    void TearDown() override {
        eng::Application::waitForUrlOpeners();
        eng::Application::setUrlOpener("");
        AdManager::Instance()->Reset();
        ResetKit();
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(-1.0);
        EventsTest::TearDown();
    }

    static void ResetKit() {
        kit::AdMob::reset();
        kit::AdColony::reset();
        kit::Chartboost::reset();
        kit::UnityAds::reset();
        kit::GameServices::reset();
        kit::CallLog::clear();
    }

    // The store the game manager reports; for 0 the package name cannot be read.
    void SetStore(int kind) {
        manager_->androidPlatform = kind;
        if (kind == 0) NullAnswer("Utilities.getAppPackageName");
    }

    // The ad events since the last call, in order; each must have come on the main thread.
    std::vector<std::string> Events() {
        for (std::thread::id id : recorder_->threads)
            EXPECT_EQ(id, std::this_thread::get_id()) << "an event off the main thread";
        std::vector<std::string> events;
        events.swap(recorder_->events);
        recorder_->threads.clear();
        return events;
    }
    static bool Paused() { return eng::Director::getInstance().isPaused(); }

    // The clock `seconds` after the start time.
    static void SetClock(double seconds) {
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(kStartTime + seconds);
    }

    // The links opened since the last call, one a line.
    std::string Opened() {
        eng::Application::waitForUrlOpeners();
        std::string text = testsupport::readFile(links_);
        std::remove(links_.c_str());
        return text;
    }

    static constexpr double kStartTime = 1.0e6;  // seconds
    std::string links_;
    RecordingManager* recorder_ = nullptr;
};

// The ids of the Vungle placements in the tests' configuration.
constexpr const char* kVungleDefault = "DEFAULT-1";
constexpr const char* kVungleInterstitial = "INTERSTITIAL-1";

// The ad manager with every ad kind switched on, the game scene running and the clock at
// the start time.
class AdTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AppConfig* config = AppConfig::Instance();
        config->setEnableVideoAds(true);
        config->setEnableInterstitialAds(true);
        config->setEnableBannerAds(true);
        config->setVungleAppID("vungle-app");
        config->setVungleDefaultPlacementID(kVungleDefault);
        config->setVungleInterstitialPlacementID(kVungleInterstitial);
        config->setAmazonAdsAppID("amazon-key");
        config->setTappxAppID("tappx-key");
        RunScene(2);
        Events();
    }

    static AdManager* Ads() { return AdManager::Instance(); }

    // Provider lists of the three kinds, then Init; the logs start empty.
    void Configure(const std::string& video, const std::string& interstitial,
                   const std::string& banner) {
        AppConfig* config = AppConfig::Instance();
        config->setVideoAdProviders(video);
        config->setInterstitialAdProviders(interstitial);
        config->setBannerAdProviders(banner);
        Ads()->Init();
        KitCalls();
        JavaCalls();
    }

    // The queued requests as "provider placement seconds", the seconds from the start time.
    static std::vector<std::string> Queue() {
        std::vector<std::string> out;
        for (const AdManager::ScheduledAdRequest& r : Ads()->GetRequestQueue()) {
            std::ostringstream line;
            line << r.provider << ' ' << r.placement << ' ' << (r.dueTime - kStartTime);
            out.push_back(line.str());
        }
        return out;
    }
};

}  // namespace svtest
