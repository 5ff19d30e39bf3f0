// What the networks report, fired through the kit's driver (also from other threads), and
// the Java ad bridge's native entries called from Java: each reaches the game manager's ad
// events on the main thread, a full-screen ad pauses the game until it closes, and the
// retries join the queue.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "services/AdManagerJni.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/CaptureOutput.h"

namespace svtest {
namespace {

using List = std::vector<std::string>;
using testsupport::CaptureOutput;

// Fills in the name alone, the field by which these tests tell video and interstitial zones apart.
kit::AdColonyInfo Zone(const std::string& name) {
    kit::AdColonyInfo info;
    info.name = name;
    return info;
}

// Fixture with four networks configured. Tests report to the AdManager and then compare Events(),
// which hands over what was raised since its last call, and Queue(), which lists the waiting
// requests with their due times without removing them.
class AdCallbacksTest : public AdTest {
  protected:
    void SetUp() override {
        AdTest::SetUp();
        // Chartboost shows videos only here, so its first interstitial request is not queued.
        Configure("AdMob,Chartboost,AdColony,UnityAds", "AdMob,AdColony", "AdMob");
    }
};

// Every listener operation of the four modules through the kit's driver: its trace line
// and the events it raises.
TEST_F(AdCallbacksTest, EveryNetworkReportRaisesItsEvents) {
    using kit::AdColony;
    using kit::AdMob;
    using kit::Chartboost;
    using kit::UnityAds;
    // One report: how to fire it, the line the module prints for it, and the game events that must
    // follow, empty where the report is just traced.
    struct Case {
        std::function<void()> fire;
        const char* trace;
        List events;
    };
    // The rows share one manager and run in order, so state carries over. adViewDidDismissScreen
    // expects no event because the row before it has already closed that interstitial; moving or
    // removing rows can change what later ones should expect.
    const Case cases[] = {
        {[] { AdMob::fire([](auto& l) { l.adViewDidReceiveAd("BannerAd"); }); },
         "adViewDidReceiveAd",
         {"OnBannerAdLoaded"}},
        {[] { AdMob::fire([](auto& l) { l.adViewDidReceiveAd("InterstitialAd"); }); },
         "adViewDidReceiveAd",
         {"OnInterstitialAdLoaded"}},
        {[] { AdMob::fire([](auto& l) { l.adViewDidReceiveAd("VideoAd"); }); },
         "adViewDidReceiveAd",
         {"OnVideoAdLoaded"}},
        {[] { AdMob::fire([](auto& l) { l.adViewDidReceiveAd("Other"); }); },
         "adViewDidReceiveAd",
         {}},
        {[] { AdMob::fire([](auto& l) { l.adViewDidFailToReceiveAdWithError("BannerAd", "e"); }); },
         "adViewDidFailToReceiveAdWithError",
         {}},
        {[] { AdMob::fire([](auto& l) { l.adViewWillPresentScreen("InterstitialAd"); }); },
         "adViewWillPresentScreen",
         {"OnInterstitialAdShow"}},
        {[] { AdMob::fire([](auto& l) { l.adViewWillDismissScreen("InterstitialAd"); }); },
         "adViewWillDismissScreen",
         {"OnInterstitialAdClosed"}},
        {[] { AdMob::fire([](auto& l) { l.adViewDidDismissScreen("InterstitialAd"); }); },
         "adViewDidDismissScreen",
         {}},
        {[] { AdMob::fire([](auto& l) { l.adViewWillLeaveApplication("BannerAd"); }); },
         "adViewWillLeaveApplication",
         {}},
        {[] { AdMob::fire([](auto& l) { l.reward("VideoAd", "lives", 1.0); }); }, "reward", {}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyChange(Zone("VideoAd"), true); }); },
         "onAdColonyChange",
         {"OnVideoAdLoaded"}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyChange(Zone("VideoAd"), false); }); },
         "onAdColonyChange",
         {"OnVideoAdLoadFailed"}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyChange(Zone("InterstitialAd"), true); }); },
         "onAdColonyChange",
         {"OnInterstitialAdLoaded"}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyChange(Zone("InterstitialAd"), false); }); },
         "onAdColonyChange",
         {}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyStarted(Zone("VideoAd")); }); },
         "onAdColonyStarted",
         {"OnVideoAdDidShow"}},
        {[] {
             // The event's argument runs opposite to the network's flag: a granted reward (true)
             // is raised as OnVideoAdVideoCompleted(false), so true in the event means that the
             // video brought no reward.
             AdColony::fire([](auto& l) { l.onAdColonyReward(Zone("VideoAd"), "lives", 1, true); });
         },
         "onAdColonyReward",
         {"OnVideoAdVideoCompleted(false)"}},
        {[] {
             // Reward refused, so the event carries true. The UnityAds rows follow the same sense:
             // result 2 gives false, while 1 and 0 give true.
             AdColony::fire(
                 [](auto& l) { l.onAdColonyReward(Zone("VideoAd"), "lives", 1, false); });
         },
         "onAdColonyReward",
         {"OnVideoAdVideoCompleted(true)"}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyFinished(Zone("VideoAd")); }); },
         "onAdColonyFinished",
         {"OnVideoAdDidHide"}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyStarted(Zone("InterstitialAd")); }); },
         "onAdColonyStarted",
         {"OnInterstitialAdShow"}},
        {[] { AdColony::fire([](auto& l) { l.onAdColonyFinished(Zone("InterstitialAd")); }); },
         "onAdColonyFinished",
         {"OnInterstitialAdClosed"}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostCached("InterstitialAd"); }); },
         "onChartboostCached",
         {"OnInterstitialAdLoaded"}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostCached("VideoAd"); }); },
         "onChartboostCached",
         {"OnVideoAdLoaded"}},
        {[] {
             // This report has a return value, so the answer is checked inside the callback; it
             // must be true and raises no event.
             Chartboost::fire([](auto& l) { EXPECT_TRUE(l.onChartboostShouldDisplay("VideoAd")); });
         },
         "onChartboostShouldDisplay",
         {}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostDisplay("InterstitialAd"); }); },
         "onChartboostDisplay",
         {"OnInterstitialAdShow"}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostDismiss("InterstitialAd"); }); },
         "onChartboostDismiss",
         {"OnInterstitialAdClosed"}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostClose("InterstitialAd"); }); },
         "onChartboostClose",
         {"OnInterstitialAdClosed"}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostClick("InterstitialAd"); }); },
         "onChartboostClick",
         {}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostReward("Other", 5); }); },
         "onChartboostReward",
         {"OnVideoAdVideoCompleted(false)"}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostFailedToLoad("VideoAd", 3); }); },
         "onChartboostFailedToLoad",
         {}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostFailToRecordClick("VideoAd", 3); }); },
         "onChartboostFailToRecordClick",
         {}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostConfirmation(); }); },
         "onChartboostConfirmation",
         {}},
        {[] { Chartboost::fire([](auto& l) { l.onChartboostCompleteStore(); }); },
         "onChartboostCompleteStore",
         {}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsReady("anything"); }); },
         "unityAdsReady: anything",
         {"OnVideoAdLoaded"}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsDidStart("video"); }); },
         "unityAdsDidStart",
         {"OnVideoAdDidShow"}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsDidFinish("video", 2); }); },
         "unityAdsDidFinish",
         {"OnVideoAdVideoCompleted(false)", "OnVideoAdDidHide"}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsDidFinish("video", 1); }); },
         "unityAdsDidFinish",
         {"OnVideoAdVideoCompleted(true)", "OnVideoAdDidHide"}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsDidFinish("video", 0); }); },
         "unityAdsDidFinish",
         {"OnVideoAdVideoCompleted(true)", "OnVideoAdDidHide"}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsDidClick("video"); }); },
         "unityAdsDidClick",
         {}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsPlacementStateChanged("video", 1, 2); }); },
         "unityAdsPlacementStateChanged",
         {}},
        {[] { UnityAds::fire([](auto& l) { l.unityAdsDidError(4, "no fill"); }); },
         "unityAdsDidError",
         {}},
    };
    for (const Case& c : cases) {
        // The report is fired inside the capture, so output holds just what was printed during
        // this call.
        const std::string output = CaptureOutput(c.fire);
        // An exact comparison: a second line, or one printed by the manager itself, would fail the
        // row.
        EXPECT_EQ(output, std::string(c.trace) + "\n");
        // Reading the events also clears them, so a surplus event is blamed on the row that raised
        // it.
        EXPECT_EQ(Events(), c.events) << c.trace;
    }
    // What stays queued: the AdMob retry and the re-cache after the close.
    EXPECT_EQ(Queue(), (List{"AdMob BannerAd 10", "AdMob InterstitialAd 2"}));
}

// AdMob may send both dismiss reports for one close: one close is raised, one re-cache is
// queued; and a close comes also while an earlier failure's retry is still queued.
TEST_F(AdCallbacksTest, EveryAdMobCloseResumesTheGameOnce) {
    // The listener methods are called directly here, on the main thread, so their effects can be
    // checked straight after each call.
    AdManager* ads = Ads();
    ads->adViewWillPresentScreen("InterstitialAd");
    // The game pauses with the show report itself, without waiting for a frame.
    EXPECT_TRUE(Paused());
    ads->adViewWillDismissScreen("InterstitialAd");
    // The second report about the same close. It must not raise another event or add another
    // request.
    ads->adViewDidDismissScreen("InterstitialAd");
    EXPECT_EQ(Events(), (List{"OnInterstitialAdShow", "OnInterstitialAdClosed"}));
    EXPECT_FALSE(Paused());
    // Entries read network, placement, due time. The close came at clock 0 and the re-cache
    // follows 2 seconds later.
    EXPECT_EQ(Queue(), List{"AdMob InterstitialAd 2"});

    // A failed load queued a retry; the next ad shows and closes before the retry is due.
    SetClock(3.0);
    ads->Update(0.0f);  // the re-cache
    // Failing at clock 3 queues a retry 10 seconds on, due at 13.
    ads->adViewDidFailToReceiveAdWithError("InterstitialAd", "no fill");
    ads->adViewWillPresentScreen("InterstitialAd");
    // The two dismiss reports come in the opposite order this time; whichever is first makes the
    // close.
    ads->adViewDidDismissScreen("InterstitialAd");
    ads->adViewWillDismissScreen("InterstitialAd");
    EXPECT_EQ(Events(), (List{"OnInterstitialAdShow", "OnInterstitialAdClosed"}));
    EXPECT_FALSE(Paused());
    // A re-cache for this close would have been due at 3 + 2 = 5. It is not added, because a
    // request for the same network and placement is already waiting.
    EXPECT_EQ(Queue(), List{"AdMob InterstitialAd 13"});  // the retry stands for both

    // A close not seen coming on screen still closes, once.
    SetClock(20.0);
    // At clock 20 the retry due at 13 is served and leaves the queue, so the next close can queue
    // a request of its own.
    ads->Update(0.0f);
    ads->adViewDidDismissScreen("InterstitialAd");
    ads->adViewWillDismissScreen("InterstitialAd");
    // No show was reported before this close. It is raised all the same, so a lost show report
    // cannot swallow the event that ends an ad.
    EXPECT_EQ(Events(), List{"OnInterstitialAdClosed"});
    // With nothing waiting, the re-cache is queued again: 20 + 2 = 22.
    EXPECT_EQ(Queue(), List{"AdMob InterstitialAd 22"});
}

// The reward outcome of one video per network, in the order the network reports.
TEST_F(AdCallbacksTest, RewardOutcomesPerNetwork) {
    AdManager* ads = Ads();
    // watch plays one viewing through the listener methods in the network's order; name appears in
    // the failure messages.
    const struct {
        const char* name;
        std::function<void()> watch;
        List events;
    } cases[] = {
        {"AdMob without reward",
         [ads] {
             // No reward arrives between show and dismissal, so the dismissal itself raises the
             // outcome, true, before the hide event.
             ads->adViewWillPresentScreen("VideoAd");
             ads->adViewWillDismissScreen("VideoAd");
         },
         {"OnVideoAdDidShow", "OnVideoAdVideoCompleted(true)", "OnVideoAdDidHide"}},
        {"AdMob with reward",
         [ads] {
             ads->adViewWillPresentScreen("VideoAd");
             // The reward raises the outcome at once, as false. The dismissal then adds just the
             // hide event, and the second dismiss report adds nothing.
             ads->reward("VideoAd", "lives", 1.0);
             ads->adViewWillDismissScreen("VideoAd");
             ads->adViewDidDismissScreen("VideoAd");
         },
         {"OnVideoAdDidShow", "OnVideoAdVideoCompleted(false)", "OnVideoAdDidHide"}},
        {"Chartboost with reward",
         [ads] {
             // Chartboost splits the end in two: the dismissal hides the video and the close
             // reports the outcome. After a reward the outcome is therefore raised twice, both
             // times as false; a listener must cope with the repeat.
             ads->onChartboostDisplay("VideoAd");
             ads->onChartboostReward("VideoAd", 1);
             ads->onChartboostDismiss("VideoAd");
             ads->onChartboostClose("VideoAd");
         },
         {"OnVideoAdDidShow", "OnVideoAdVideoCompleted(false)", "OnVideoAdDidHide",
          "OnVideoAdVideoCompleted(false)"}},
        {"Chartboost without reward",
         [ads] {
             // Without a reward the outcome is known only at the close, so it comes after the hide
             // event, while AdMob's comes before it.
             ads->onChartboostDisplay("VideoAd");
             ads->onChartboostDismiss("VideoAd");
             ads->onChartboostClose("VideoAd");
         },
         {"OnVideoAdDidShow", "OnVideoAdDidHide", "OnVideoAdVideoCompleted(true)"}},
    };
    for (const auto& c : cases) {
        // The index comes from the element's address, which works because c is a reference into
        // the array. The cases start at clock 0, 100, 200 and 300, far beyond any delay of a few
        // seconds left by the case before.
        SetClock(100.0 * (&c - cases));  // past the last re-cache
        // Serves what the previous case queued, so a waiting request does not affect this one.
        ads->Update(0.0f);
        c.watch();
        EXPECT_EQ(Events(), c.events) << c.name;
        // However the video ended, the game must be running again.
        EXPECT_FALSE(Paused()) << c.name;
    }
}

// Reports from other threads wait for the main thread's next frame.
TEST_F(AdCallbacksTest, ReportsFromOtherThreadsAreHandedToTheMainThread) {
    // The thread is joined before anything is checked, so the test and the thread never touch the
    // manager at the same moment, and empty results cannot be a matter of timing.
    std::thread([] {
        kit::AdMob::fire([](auto& l) { l.adViewWillPresentScreen("InterstitialAd"); });
        // A module calling its listener straight from its own thread.
        AdManager::Instance()->onChartboostCached("VideoAd");
        // A failure queues a retry, so this shows that changes to the queue wait for the main
        // thread as well, not just events.
        AdManager::Instance()->adViewDidFailToReceiveAdWithError("BannerAd", "offline");
        // A question needs its answer at once, so this one is answered on the calling thread
        // instead of being handed over.
        EXPECT_TRUE(AdManager::Instance()->onChartboostShouldDisplay("VideoAd"));
    }).join();
    // The reports have been made but none has been acted on: no event, no pause, no retry.
    EXPECT_EQ(Events(), List{});
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Queue().empty());
    // One frame on the main thread carries out everything handed over so far.
    Step();
    // The hand-over keeps the order of the calls, although one came through the kit's driver and
    // the other straight from the thread.
    EXPECT_EQ(Events(), (List{"OnInterstitialAdShow", "OnVideoAdLoaded"}));
    EXPECT_TRUE(Paused());
    // The clock has not moved from 0, so the retry is due 10 seconds on, at 10.
    EXPECT_EQ(Queue(), List{"AdMob BannerAd 10"});
    // The close comes from a different thread than the show; the pause must end all the same.
    std::thread([] {
        kit::AdMob::fire([](auto& l) { l.adViewDidDismissScreen("InterstitialAd"); });
    }).join();
    Step();
    EXPECT_EQ(Events(), List{"OnInterstitialAdClosed"});
    EXPECT_FALSE(Paused());
}

// The Java ad bridge's native entries, bound to its Java class the way the app loads them
// and called from Java.
class AdJniTest : public AdCallbacksTest {
  protected:
    // Registers the entries by hand, in the place of a library load. The Java class has to declare
    // a native method for each name and signature, or RegisterNatives fails.
    void SetUp() override {
        AdCallbacksTest::SetUp();
        // A JNIEnv belongs to one thread, so this one serves the test's own thread; the reports
        // from another thread below start in Java.
        env_ = eng::JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        // JNINativeMethod has plain char* members in some JNI headers, hence the casts; the
        // strings are not modified.
        auto entry = [](const char* name, const char* signature, void* function) {
            return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature), function};
        };
        // Two strings in, nothing out: the signature shared by the show, hide, loaded and
        // load-failed entries.
        const char* ss = "(Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod entries[] = {
            entry("nativeOnAdShow", ss,
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_AdManager_nativeOnAdShow)),
            entry("nativeOnAdHide", ss,
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_AdManager_nativeOnAdHide)),
            entry("nativeOnVideoAdCompleted", "(Z)V",
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_AdManager_nativeOnVideoAdCompleted)),
            entry("nativeOnVungleInitialized", "()V",
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_AdManager_nativeOnVungleInitialized)),
            entry("nativeOnVungleAdCompleted", "(ZLjava/lang/String;)V",
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_AdManager_nativeOnVungleAdCompleted)),
            entry("nativeOnAdLoaded", ss,
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_AdManager_nativeOnAdLoaded)),
            entry("nativeOnAdLoadFailed", ss,
                  reinterpret_cast<void*>(
                      &Java_com_emberwombatgames_android_AdManager_nativeOnAdLoadFailed)),
        };
        cls_ = env_->FindClass("com/emberwombatgames/android/AdManager");
        ASSERT_NE(cls_, nullptr);
        // The 7 must equal the length of the table. With a smaller count the last entries would
        // stay unbound, and calling them from Java would throw UnsatisfiedLinkError.
        ASSERT_EQ(env_->RegisterNatives(cls_, entries, 7), JNI_OK);
    }
    void TearDown() override {
        // Null when set-up stopped before the class was found. The natives are unbound while the
        // reference is still valid, and the reference is dropped after that.
        if (cls_) {
            env_->UnregisterNatives(cls_);
            env_->DeleteLocalRef(cls_);
        }
        // Catches a Java exception that a test left pending without noticing.
        EXPECT_FALSE(env_->ExceptionCheck());
        AdCallbacksTest::TearDown();
    }

    // The Java bridge reports through the entry "nativeOn" + `entry`.
    static void Report(const char* entry, const char* a = "", const char* b = "",
                       bool flag = false) {
        // The Java method takes three strings and a flag for every entry, whichever of them the
        // entry needs. The video entry uses the flag alone; the Vungle completion uses the flag
        // and takes its ad id from a.
        eng::JniHelper::callStaticVoidMethod(
            "com/emberwombatgames/android/AdManager", "report",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", entry, a, b, flag);
    }

    JNIEnv* env_ = nullptr;
    jclass cls_ = nullptr;
};

TEST_F(AdJniTest, EachEntryRaisesItsEventsAndQueuesItsRetries) {
    // A row is one report with the events and the queue it must leave. Vungle shows and hides are
    // matched by the configured ids, while loads and load failures go by placement name for every
    // network.
    const struct {
        const char *entry, *a, *b;
        bool flag;
        // Queue entries end in the due time: a Tappx close, a failed Amazon or Tappx load and the
        // Vungle start-up give 10. A failed Vungle load queues nothing.
        List events, queue;
    } cases[] = {
        {"AdShow", "Vungle", kVungleInterstitial, false, {"OnInterstitialAdShow"}, {}},
        {"AdHide", "Vungle", kVungleInterstitial, false, {"OnInterstitialAdClosed"}, {}},
        {"AdShow", "Vungle", kVungleDefault, false, {"OnVideoAdDidShow"}, {}},
        {"AdHide", "Vungle", kVungleDefault, false, {"OnVideoAdDidHide"}, {}},
        {"AdShow", "Vungle", "VideoAd", false, {}, {}},  // Vungle names ids, not placements
        {"AdShow", "Amazon", "InterstitialAd", false, {"OnInterstitialAdShow"}, {}},
        {"AdHide", "Amazon", "InterstitialAd", false, {"OnInterstitialAdClosed"}, {}},
        {"AdShow", "Tappx", "InterstitialAd", false, {"OnInterstitialAdShow"}, {}},
        {"AdHide",
         "Tappx",
         "InterstitialAd",
         false,
         {"OnInterstitialAdClosed"},
         {"Tappx InterstitialAd 10"}},
        {"VideoAdCompleted", "", "", true, {"OnVideoAdVideoCompleted(true)"}, {}},
        {"VideoAdCompleted", "", "", false, {"OnVideoAdVideoCompleted(false)"}, {}},
        {"VungleAdCompleted", kVungleDefault, "", false, {"OnVideoAdVideoCompleted(false)"}, {}},
        {"VungleAdCompleted", kVungleInterstitial, "", true, {}, {}},
        {"AdLoaded", "Amazon", "BannerAd", false, {"OnBannerAdLoaded"}, {}},
        {"AdLoaded", "Nobody", "InterstitialAd", false, {"OnInterstitialAdLoaded"}, {}},
        {"AdLoaded", "Vungle", "VideoAd", false, {"OnVideoAdLoaded"}, {}},
        {"AdLoadFailed", "Vungle", "InterstitialAd", false, {}, {}},
        {"AdLoadFailed", "Amazon", "BannerAd", false, {}, {"Amazon BannerAd 10"}},
        {"AdLoadFailed", "Tappx", "InterstitialAd", false, {}, {"Tappx InterstitialAd 10"}},
        {"VungleInitialized", "", "", false, {}, {"Vungle InterstitialAd 10"}},
    };
    for (const auto& c : cases) {
        // Unlike the table for the kit's modules, the rows here are independent: each starts from
        // a reset manager, so its queue holds just its own request.
        Ads()->Reset();
        Report(c.entry, c.a, c.b, c.flag);
        // The entry and both strings go into the message, since several rows share an entry name.
        EXPECT_EQ(Events(), c.events) << c.entry << ' ' << c.a << ' ' << c.b;
        EXPECT_EQ(Queue(), c.queue) << c.entry << ' ' << c.a << ' ' << c.b;
    }
    // Without a Vungle interstitial id nothing is queued at its start-up.
    Ads()->Reset();
    AppConfig::Instance()->setVungleInterstitialPlacementID("");
    // The same report queued "Vungle InterstitialAd 10" in the table above, when the id was set.
    Report("VungleInitialized");
    Report("AdShow", "Vungle", "");  // an empty id names no ad
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Events(), List{});
    // The close handler is called directly with an id that names no configured ad, and still
    // queues the Vungle request, 3 seconds on. The Tappx loaded report after it adds nothing, so
    // one entry remains.
    Ads()->OnVungleAdClosed("anything");
    Ads()->OnTappxInterstitialLoaded(true);
    EXPECT_EQ(Queue(), List{"Vungle InterstitialAd 3"});
}

// The bridge may report while its cache request is served: that report's own request
// joins the queue safely.
TEST_F(AdJniTest, AReportDuringServingQueuesItsRetry) {
    // Makes the Java side report a failed load from within cacheAmazonAd, before that call has
    // returned to the manager.
    Answer("AdManager.cacheAmazonAd.failsAtOnce", "true");
    Ads()->ScheduleAdRequest("Amazon", "InterstitialAd", 1.0);
    // Not yet due at clock 2, this request must outlive the pass and keep its place while the
    // queue changes around it.
    Ads()->ScheduleAdRequest("AdMob", "VideoAd", 5.0);
    SetClock(2.0);
    // The nested failure adds to the queue while Update() is still working through it. An iterator
    // or reference held across the Java call could be invalid afterwards, so changes to that loop
    // must keep this case working.
    Ads()->Update(0.0f);
    // One call: the request added during the pass is not served in the same pass, which could
    // otherwise go round without end.
    EXPECT_EQ(JavaCalls(), "AdManager.cacheAmazonAd(InterstitialAd)");
    // The retry counts from the moment of failure, 2 + 10 = 12, and stands behind the request that
    // was already waiting.
    EXPECT_EQ(Queue(), (List{"AdMob VideoAd 5", "Amazon InterstitialAd 12"}));
}

// Java may pass null for a string, and handing null to GetStringUTFChars can bring the VM down, so
// the entries must catch it first. Both kinds of signature are tried.
TEST_F(AdJniTest, NullStringsFromJavaAreEmpty) {
    // Called without Report(), whose C strings cannot express a Java null. The cast gives the null
    // an object type, so it is passed on as a reference.
    eng::JniHelper::callStaticVoidMethod(
        "com/emberwombatgames/android/AdManager", "report",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", "AdShow",
        static_cast<jobject>(nullptr), static_cast<jobject>(nullptr), false);
    // The flag is true here, so a completion with an outcome but no ad id must stay silent too.
    eng::JniHelper::callStaticVoidMethod(
        "com/emberwombatgames/android/AdManager", "report",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", "VungleAdCompleted",
        static_cast<jobject>(nullptr), static_cast<jobject>(nullptr), true);
    EXPECT_EQ(Events(), List{});
}

// An interstitial and a video shown through the Java side: the game stands still from the
// show to the close, then runs on; a report from the bridge's own thread waits for the frame.
TEST_F(AdJniTest, TheGamePausesWhileAnAdShows) {
    // The count of scene updates so far; the checks below compare with it instead of assuming
    // where it starts.
    const int before = play_->updates;
    Report("AdShow", "Amazon", "InterstitialAd");
    EXPECT_TRUE(Paused());
    // Three frames pass without the scene being updated once.
    Step(3);
    EXPECT_EQ(play_->updates, before);
    Report("AdHide", "Amazon", "InterstitialAd");
    // The report came on the main thread, so the game resumes without waiting for a frame.
    EXPECT_FALSE(Paused());
    // The scene's own log has the close but not the show, whereas Events() at the end lists both.
    EXPECT_EQ(log_, List{"play:OnInterstitialAdClosed"});
    Step();
    // One frame, one update: the frames skipped during the pause are not made up for.
    EXPECT_EQ(play_->updates, before + 1);

    // Reports from a Java thread instead of the caller's. The video then goes through the same
    // pause and resume, each taking effect one Step() later.
    eng::JniHelper::callStaticVoidMethod(
        "com/emberwombatgames/android/AdManager", "reportFromThread",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", "AdShow", "Vungle",
        kVungleDefault, false);
    EXPECT_FALSE(Paused());  // not yet: it waits for the main thread
    Step();
    EXPECT_TRUE(Paused());
    eng::JniHelper::callStaticVoidMethod(
        "com/emberwombatgames/android/AdManager", "reportFromThread",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Z)V", "AdHide", "Vungle",
        kVungleDefault, false);
    Step();
    EXPECT_FALSE(Paused());
    // Events() was not read before in this test, so this is the full sequence for both ads.
    EXPECT_EQ(Events(), (List{"OnInterstitialAdShow", "OnInterstitialAdClosed", "OnVideoAdDidShow",
                              "OnVideoAdDidHide"}));
    // Sound follows the pause: music and effects stop at each show and resume at each close, once
    // per ad, with the music first both times.
    EXPECT_EQ(AudioCalls(),
              (List{"pauseBackgroundMusic", "pauseAllEffects", "resumeBackgroundMusic",
                    "resumeAllEffects", "pauseBackgroundMusic", "pauseAllEffects",
                    "resumeBackgroundMusic", "resumeAllEffects"}));
}

}  // namespace
}  // namespace svtest
