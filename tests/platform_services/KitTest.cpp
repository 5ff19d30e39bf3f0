#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <thread>

#include "platform/kit/AdColony.h"
#include "platform/kit/AdMob.h"
#include "platform/kit/Chartboost.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/Push.h"
#include "platform/kit/Review.h"
#include "platform/kit/Share.h"
#include "platform/kit/UnityAds.h"

namespace kit = eng::kit;
using eng::MainThreadQueue;

namespace {

// Writes every callback it gets as one line, so tests compare what arrived.
class Recorder : public kit::AdMobListener,
                 public kit::AdColonyListener,
                 public kit::ChartboostListener,
                 public kit::UnityAdsListener,
                 public kit::ShareListener,
                 public kit::GameServicesListener,
                 public kit::SavedDataListener,
                 public kit::PushListener {
  public:
    std::vector<std::string> got;
    std::vector<std::thread::id> threads;

    template <typename... A>
    void note(const char* name, const A&... args) {
        std::ostringstream out;
        out << std::boolalpha << name;
        ((out << ' ' << args), ...);
        got.push_back(out.str());
        threads.push_back(std::this_thread::get_id());
    }

    void adViewDidReceiveAd(const std::string& n) override { note("receive", n); }
    void adViewDidFailToReceiveAdWithError(const std::string& n, const std::string& e) override {
        note("fail", n, e);
    }
    void adViewWillPresentScreen(const std::string& n) override { note("present", n); }
    void adViewDidDismissScreen(const std::string& n) override { note("didDismiss", n); }
    void adViewWillDismissScreen(const std::string& n) override { note("willDismiss", n); }
    void adViewWillLeaveApplication(const std::string& n) override { note("leave", n); }
    void reward(const std::string& n, const std::string& c, double a) override {
        note("reward", n, c, a);
    }

    void onAdColonyChange(const kit::AdColonyInfo& i, bool a) override {
        note("change", i.name, a);
    }
    void onAdColonyReward(const kit::AdColonyInfo& i, const std::string& c, int a,
                          bool s) override {
        note("acReward", i.name, c, a, s);
    }
    void onAdColonyStarted(const kit::AdColonyInfo& i) override { note("started", i.name); }
    void onAdColonyFinished(const kit::AdColonyInfo& i) override { note("finished", i.name); }

    void onChartboostCached(const std::string& l) override { note("cached", l); }
    bool onChartboostShouldDisplay(const std::string& l) override {
        note("shouldDisplay", l);
        return false;
    }
    void onChartboostDisplay(const std::string& l) override { note("display", l); }
    void onChartboostDismiss(const std::string& l) override { note("dismiss", l); }
    void onChartboostClose(const std::string& l) override { note("close", l); }
    void onChartboostClick(const std::string& l) override { note("click", l); }
    void onChartboostReward(const std::string& l, int a) override { note("cbReward", l, a); }
    void onChartboostFailedToLoad(const std::string& l, int e) override { note("failLoad", l, e); }
    void onChartboostFailToRecordClick(const std::string& l, int e) override {
        note("failClick", l, e);
    }
    void onChartboostConfirmation() override { note("confirmation"); }
    void onChartboostCompleteStore() override { note("completeStore"); }

    void unityAdsDidClick(const std::string& p) override { note("uClick", p); }
    void unityAdsPlacementStateChanged(const std::string& p, int o, int n) override {
        note("state", p, o, n);
    }
    void unityAdsReady(const std::string& p) override { note("ready", p); }
    void unityAdsDidError(int e, const std::string& m) override { note("error", e, m); }
    void unityAdsDidStart(const std::string& p) override { note("start", p); }
    void unityAdsDidFinish(const std::string& p, int s) override { note("finish", p, s); }

    void onShareState(const kit::ShareResponse& r) override {
        note("share", r.state, r.error, r.platform);
    }

    void onConnectionStatusChanged(int s) override { note("connection", s); }
    void onScoreSubmitted(const std::string& b, long s, bool w, bool m, bool a) override {
        note("score", b, s, w, m, a);
    }
    void onIncrementalAchievementUnlocked(const std::string& n) override { note("incUnlocked", n); }
    void onIncrementalAchievementStep(const std::string& n, double s) override {
        note("step", n, s);
    }
    void onAchievementUnlocked(const std::string& n, bool b) override { note("unlocked", n, b); }

    void onSavedDataConnected() override { note("dataConnected"); }
    void onSavedDataNamesLoaded(const std::vector<std::string>& n) override {
        note("names", n.size());
    }
    void onSavedDataLoaded(const std::string& n, const void* b, int s) override {
        note("data", n, std::string(static_cast<const char*>(b), static_cast<std::size_t>(s)));
    }
    void onSavedDataLoadFailed() override { note("dataFailed"); }
    void onSavedDataNamesFailed() override { note("namesFailed"); }

    void onSendTag(bool s, const std::string& k, const std::string& m) override {
        note("sendTag", s, k, m);
    }
    void onGetTags(const std::string& j) override { note("tags", j); }
    void onIdsAvailable(const std::string& u, const std::string& t) override { note("ids", u, t); }
    void onPostNotification(bool s, const std::string& m) override { note("post", s, m); }
    void onNotification(bool a, const std::string& m, const std::string& d) override {
        note("notification", a, m, d);
    }
    void onNotificationOpened(const std::string& m) override { note("opened", m); }
    void onNotificationReceived(const std::string& m) override { note("received", m); }
};

void resetKit() {
    kit::AdMob::reset();
    kit::AdColony::reset();
    kit::Chartboost::reset();
    kit::UnityAds::reset();
    kit::Share::reset();
    kit::GameServices::reset();
    kit::GameServices::setSavedDataListener(nullptr);
    kit::Review::reset();
    kit::Push::reset();
    kit::CallLog::clear();
}

class KitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MainThreadQueue::instance().bindToCurrentThread();
        MainThreadQueue::instance().runPending();
        resetKit();
        kit::AdMob::setListener(&rec);
        kit::AdColony::setListener(&rec);
        kit::Chartboost::setListener(&rec);
        kit::UnityAds::setListener(&rec);
        kit::Share::setListener(&rec);
        kit::GameServices::setListener(&rec);
        kit::GameServices::setSavedDataListener(&rec);
        kit::Push::setListener(&rec);
    }
    void TearDown() override { resetKit(); }

    // Every callback of every listener, with the line the recorder writes for it.
    static std::vector<std::pair<std::function<void()>, std::string>> everyCallback() {
        using namespace kit;
        kit::AdColonyInfo video{"VideoAd", "z1", 0, 0};
        return {
            {[] { AdMob::fire([](AdMobListener& l) { l.adViewDidReceiveAd("BannerAd"); }); },
             "receive BannerAd"},
            {[] {
                 AdMob::fire([](AdMobListener& l) {
                     l.adViewDidFailToReceiveAdWithError("InterstitialAd", "no fill");
                 });
             },
             "fail InterstitialAd no fill"},
            {[] { AdMob::fire([](AdMobListener& l) { l.adViewWillPresentScreen("VideoAd"); }); },
             "present VideoAd"},
            {[] { AdMob::fire([](AdMobListener& l) { l.adViewDidDismissScreen("VideoAd"); }); },
             "didDismiss VideoAd"},
            {[] { AdMob::fire([](AdMobListener& l) { l.adViewWillDismissScreen("VideoAd"); }); },
             "willDismiss VideoAd"},
            {[] {
                 AdMob::fire([](AdMobListener& l) { l.adViewWillLeaveApplication("BannerAd"); });
             },
             "leave BannerAd"},
            {[] { AdMob::fire([](AdMobListener& l) { l.reward("VideoAd", "coins", 2.5); }); },
             "reward VideoAd coins 2.5"},
            {[video] {
                 AdColony::fire([video](AdColonyListener& l) { l.onAdColonyChange(video, true); });
             },
             "change VideoAd true"},
            {[video] {
                 AdColony::fire(
                     [video](AdColonyListener& l) { l.onAdColonyReward(video, "gems", 3, false); });
             },
             "acReward VideoAd gems 3 false"},
            {[video] {
                 AdColony::fire([video](AdColonyListener& l) { l.onAdColonyStarted(video); });
             },
             "started VideoAd"},
            {[video] {
                 AdColony::fire([video](AdColonyListener& l) { l.onAdColonyFinished(video); });
             },
             "finished VideoAd"},
            {[] {
                 Chartboost::fire([](ChartboostListener& l) { l.onChartboostCached("VideoAd"); });
             },
             "cached VideoAd"},
            {[] {
                 Chartboost::fire([](ChartboostListener& l) {
                     EXPECT_FALSE(l.onChartboostShouldDisplay("InterstitialAd"));
                 });
             },
             "shouldDisplay InterstitialAd"},
            {[] { Chartboost::fire([](ChartboostListener& l) { l.onChartboostDisplay("A"); }); },
             "display A"},
            {[] { Chartboost::fire([](ChartboostListener& l) { l.onChartboostDismiss("A"); }); },
             "dismiss A"},
            {[] { Chartboost::fire([](ChartboostListener& l) { l.onChartboostClose("A"); }); },
             "close A"},
            {[] { Chartboost::fire([](ChartboostListener& l) { l.onChartboostClick("A"); }); },
             "click A"},
            {[] { Chartboost::fire([](ChartboostListener& l) { l.onChartboostReward("A", 5); }); },
             "cbReward A 5"},
            {[] {
                 Chartboost::fire(
                     [](ChartboostListener& l) { l.onChartboostFailedToLoad("A", 7); });
             },
             "failLoad A 7"},
            {[] {
                 Chartboost::fire(
                     [](ChartboostListener& l) { l.onChartboostFailToRecordClick("A", 8); });
             },
             "failClick A 8"},
            {[] { Chartboost::fire([](ChartboostListener& l) { l.onChartboostConfirmation(); }); },
             "confirmation"},
            {[] { Chartboost::fire([](ChartboostListener& l) { l.onChartboostCompleteStore(); }); },
             "completeStore"},
            {[] { UnityAds::fire([](UnityAdsListener& l) { l.unityAdsDidClick("video"); }); },
             "uClick video"},
            {[] {
                 UnityAds::fire(
                     [](UnityAdsListener& l) { l.unityAdsPlacementStateChanged("video", 1, 2); });
             },
             "state video 1 2"},
            {[] { UnityAds::fire([](UnityAdsListener& l) { l.unityAdsReady("video"); }); },
             "ready video"},
            {[] { UnityAds::fire([](UnityAdsListener& l) { l.unityAdsDidError(4, "oops"); }); },
             "error 4 oops"},
            {[] { UnityAds::fire([](UnityAdsListener& l) { l.unityAdsDidStart("video"); }); },
             "start video"},
            {[] { UnityAds::fire([](UnityAdsListener& l) { l.unityAdsDidFinish("video", 2); }); },
             "finish video 2"},
            {[] {
                 Share::fire([](ShareListener& l) {
                     l.onShareState(ShareResponse{4, "FB Dialog share need fb app", 2});
                 });
             },
             "share 4 FB Dialog share need fb app 2"},
            {[] {
                 GameServices::fire(
                     [](GameServicesListener& l) { l.onConnectionStatusChanged(1); });
             },
             "connection 1"},
            {[] {
                 GameServices::fire([](GameServicesListener& l) {
                     l.onScoreSubmitted("Highscores", 123456789L, true, false, true);
                 });
             },
             "score Highscores 123456789 true false true"},
            {[] {
                 GameServices::fire(
                     [](GameServicesListener& l) { l.onIncrementalAchievementUnlocked("rank1"); });
             },
             "incUnlocked rank1"},
            {[] {
                 GameServices::fire(
                     [](GameServicesListener& l) { l.onIncrementalAchievementStep("rank1", 37); });
             },
             "step rank1 37"},
            {[] {
                 GameServices::fire(
                     [](GameServicesListener& l) { l.onAchievementUnlocked("rank2", true); });
             },
             "unlocked rank2 true"},
            {[] {
                 GameServices::fireSavedData(
                     [](SavedDataListener& l) { l.onSavedDataConnected(); });
             },
             "dataConnected"},
            {[] {
                 GameServices::fireSavedData([](SavedDataListener& l) {
                     l.onSavedDataNamesLoaded({"a", "b"});
                 });
             },
             "names 2"},
            {[] {
                 GameServices::fireSavedData(
                     [](SavedDataListener& l) { l.onSavedDataLoaded("a", "xyz", 3); });
             },
             "data a xyz"},
            {[] {
                 GameServices::fireSavedData(
                     [](SavedDataListener& l) { l.onSavedDataLoadFailed(); });
             },
             "dataFailed"},
            {[] {
                 GameServices::fireSavedData(
                     [](SavedDataListener& l) { l.onSavedDataNamesFailed(); });
             },
             "namesFailed"},
            {[] { Push::fire([](PushListener& l) { l.onSendTag(true, "k", "v"); }); },
             "sendTag true k v"},
            {[] { Push::fire([](PushListener& l) { l.onGetTags("{}"); }); }, "tags {}"},
            {[] { Push::fire([](PushListener& l) { l.onIdsAvailable("u1", "t1"); }); },
             "ids u1 t1"},
            {[] { Push::fire([](PushListener& l) { l.onPostNotification(false, "m"); }); },
             "post false m"},
            {[] { Push::fire([](PushListener& l) { l.onNotification(true, "hi", "{}"); }); },
             "notification true hi {}"},
            {[] { Push::fire([](PushListener& l) { l.onNotificationOpened("o"); }); }, "opened o"},
            {[] { Push::fire([](PushListener& l) { l.onNotificationReceived("r"); }); },
             "received r"},
        };
    }

    Recorder rec;
};

TEST_F(KitTest, OnLinuxNothingIsOfferedAndCallsAreLoggedInOrder) {
    kit::AdMob::init();
    kit::Chartboost::init();
    kit::Chartboost::setAutoCacheAds(true);
    kit::AdMob::cache("InterstitialAd");
    EXPECT_FALSE(kit::AdMob::isAvailable("InterstitialAd"));
    EXPECT_LE(kit::AdMob::getCurrBannerHeightInPixel("BannerAd"), 0);
    EXPECT_EQ(kit::AdColony::getStatus("VideoAd"), 0);
    EXPECT_FALSE(kit::Chartboost::isAvailable("VideoAd"));
    EXPECT_FALSE(kit::UnityAds::isReady("video"));
    EXPECT_FALSE(kit::GameServices::isSignedIn());
    kit::GameServices::submitScore("Highscores", 4200L);
    kit::GameServices::incrementAchievement("rank1", 37.0);
    kit::Review::userDidSignificantEvent(true);
    kit::Review::show(true);
    kit::ShareInfo info;
    info.text = "My new best score is 10!";
    info.image = "/w/share.png";
    info.link = "https://example.com";
    kit::Share::share(info);
    kit::AdMob::init();  // a second init is counted

    EXPECT_EQ(kit::CallLog::entries(),
              (std::vector<std::string>{
                  "AdMob.init()", "Chartboost.init()", "Chartboost.setAutoCacheAds(true)",
                  "AdMob.cache(InterstitialAd)", "AdMob.isAvailable(InterstitialAd)",
                  "AdMob.getCurrBannerHeightInPixel(BannerAd)", "AdColony.getStatus(VideoAd)",
                  "Chartboost.isAvailable(VideoAd)", "UnityAds.isReady(video)",
                  "GameServices.isSignedIn()", "GameServices.submitScore(Highscores, 4200)",
                  "GameServices.incrementAchievement(rank1, 37)",
                  "Review.userDidSignificantEvent(true)", "Review.show(true)",
                  "Share.share(My new best score is 10!, , /w/share.png, https://example.com, 3, "
                  "true)",
                  "AdMob.init()"}));
    EXPECT_EQ(kit::AdMob::getInitCount(), 2);
    EXPECT_EQ(kit::Chartboost::getInitCount(), 1);
    EXPECT_EQ(kit::AdColony::getInitCount(), 0);
    EXPECT_TRUE(kit::Chartboost::getAutoCacheAds());
    EXPECT_EQ(kit::Share::lastRequest().link, "https://example.com");
    EXPECT_EQ(kit::CallLog::entriesFor("Review.").size(), 2u);

    // Nothing reports by itself, not even on the next frame.
    MainThreadQueue::instance().runPending();
    EXPECT_TRUE(rec.got.empty());
}

TEST_F(KitTest, TestsProgramTheAnswers) {
    kit::AdMob::setAvailable("BannerAd", true);
    kit::AdMob::setBannerHeight(100);
    kit::AdColony::setStatus("VideoAd", kit::AdColony::kStatusReady);
    kit::Chartboost::setAvailable("InterstitialAd", true);
    kit::UnityAds::setReady("video", true);
    kit::GameServices::setSignedIn(true);
    EXPECT_TRUE(kit::AdMob::isAvailable("BannerAd"));
    EXPECT_FALSE(kit::AdMob::isAvailable("VideoAd"));
    EXPECT_EQ(kit::AdMob::getCurrBannerHeightInPixel("BannerAd"), 100);
    EXPECT_EQ(kit::AdColony::getStatus("VideoAd"), 3);
    EXPECT_TRUE(kit::Chartboost::isAvailable("InterstitialAd"));
    EXPECT_TRUE(kit::UnityAds::isReady("video"));
    EXPECT_TRUE(kit::GameServices::isSignedIn());
    kit::AdMob::reset();
    EXPECT_FALSE(kit::AdMob::isAvailable("BannerAd"));
    EXPECT_EQ(kit::AdMob::getListener(), nullptr);
}

TEST_F(KitTest, TheDriverFiresEveryCallbackOnTheMainThreadAtOnce) {
    auto callbacks = everyCallback();
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        callbacks[i].first();
        ASSERT_EQ(rec.got.size(), i + 1) << callbacks[i].second;
        EXPECT_EQ(rec.got.back(), callbacks[i].second);
    }
}

TEST_F(KitTest, CallbacksFromAnotherThreadRunAtTheNextFrameOnTheMainThread) {
    auto callbacks = everyCallback();
    std::thread reporter([&] {
        for (auto& c : callbacks) c.first();
    });
    reporter.join();
    EXPECT_TRUE(rec.got.empty());  // nothing before the frame starts

    MainThreadQueue::instance().runPending();
    ASSERT_EQ(rec.got.size(), callbacks.size());
    for (std::size_t i = 0; i < callbacks.size(); ++i) EXPECT_EQ(rec.got[i], callbacks[i].second);
    for (auto id : rec.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(KitTest, AListenerRemovedBeforeTheFrameHearsNothing) {
    std::thread reporter(
        [] { kit::Push::fire([](kit::PushListener& l) { l.onNotificationOpened("late"); }); });
    reporter.join();
    kit::Push::removeListener();
    MainThreadQueue::instance().runPending();
    kit::Share::removeListener();
    kit::Share::fire([](kit::ShareListener& l) { l.onShareState({3, "", 2}); });
    EXPECT_TRUE(rec.got.empty());
}

}  // namespace
