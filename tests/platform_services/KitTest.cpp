/*
 * Tests the kit modules for ads, sharing, game services, reviews and push as they behave on Linux,
 * where calls are logged and tests program the answers. A report is a callable handed to a
 * module's fire function: on the main thread it reaches the registered listener at once, and from
 * another thread it waits in MainThreadQueue until runPending. Modules, call log and queue are
 * shared by the whole process, so the fixture binds and drains the queue, resets the modules and
 * then registers fresh listeners, in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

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

// A listener of every module that notes which module each report came through, and on
// which thread.
class Listener : public kit::AdMobListener,
                 public kit::AdColonyListener,
                 public kit::ChartboostListener,
                 public kit::UnityAdsListener,
                 public kit::ShareListener,
                 public kit::GameServicesListener,
                 public kit::SavedDataListener,
                 public kit::ReviewListener,
                 public kit::PushListener {
  public:
    // Grows in step with threads: entry i of both belongs to the same report.
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;

    void note(const char* module) {
        heard.push_back(module);
        threads.push_back(std::this_thread::get_id());
    }
    // Each override passes the name its module has in kChannels, because the tests compare the two
    // texts. One callback per interface is enough to tell the modules apart.
    void adViewDidReceiveAd(const std::string&) override { note("AdMob"); }
    void onAdColonyStarted(const kit::AdColonyInfo&) override { note("AdColony"); }
    void onChartboostCached(const std::string&) override { note("Chartboost"); }
    void unityAdsReady(const std::string&) override { note("UnityAds"); }
    void onShareState(const kit::ShareResponse&) override { note("Share"); }
    void onConnectionStatusChanged(int) override { note("GameServices"); }
    void onSavedDataConnected() override { note("SavedData"); }
    void onReviewPromptShown() override { note("Review"); }
    void onNotificationOpened(const std::string&) override { note("Push"); }
};

// Each module's listener slot, and one report sent through it.
struct Channel {
    // Must equal the text the listener's override passes to note.
    const char* module;
    // A plain function pointer, which works because the lambdas in the table capture nothing.
    // Inside, the Listener pointer converts to the module's own interface, so one object type can
    // fill any slot.
    void (*listen)(Listener*);
    void (*report)();
};
// The row number is the channel's index everywhere else: listeners[i] is registered with row i,
// and heard() returns its lists in this order.
const Channel kChannels[] = {
    {"AdMob", [](Listener* l) { kit::AdMob::setListener(l); },
     [] { kit::AdMob::fire([](kit::AdMobListener& l) { l.adViewDidReceiveAd("BannerAd"); }); }},
    {"AdColony", [](Listener* l) { kit::AdColony::setListener(l); },
     [] {
         kit::AdColony::fire([](kit::AdColonyListener& l) {
             l.onAdColonyStarted({"VideoAd", "z1", 0, 0});
         });
     }},
    {"Chartboost", [](Listener* l) { kit::Chartboost::setListener(l); },
     [] { kit::Chartboost::fire([](kit::ChartboostListener& l) { l.onChartboostCached("A"); }); }},
    {"UnityAds", [](Listener* l) { kit::UnityAds::setListener(l); },
     [] { kit::UnityAds::fire([](kit::UnityAdsListener& l) { l.unityAdsReady("video"); }); }},
    {"Share", [](Listener* l) { kit::Share::setListener(l); },
     [] { kit::Share::fire([](kit::ShareListener& l) {
              l.onShareState({3, "", 2});
          }); }},
    {"GameServices", [](Listener* l) { kit::GameServices::setListener(l); },
     [] {
         kit::GameServices::fire(
             [](kit::GameServicesListener& l) { l.onConnectionStatusChanged(1); });
     }},
    {"SavedData", [](Listener* l) { kit::GameServices::setSavedDataListener(l); },
     [] {
         // Saved data has a second slot inside GameServices, with its own setter and fire
         // function, and is therefore tested as a channel of its own.
         kit::GameServices::fireSavedData(
             [](kit::SavedDataListener& l) { l.onSavedDataConnected(); });
     }},
    {"Review", [](Listener* l) { kit::Review::setListener(l); },
     [] { kit::Review::fire([](kit::ReviewListener& l) { l.onReviewPromptShown(); }); }},
    {"Push", [](Listener* l) { kit::Push::setListener(l); },
     [] { kit::Push::fire([](kit::PushListener& l) { l.onNotificationOpened("o"); }); }},
};
// A compile-time constant that sizes the listener array, so a new row gets its listener without
// further changes.
constexpr std::size_t kChannelCount = sizeof kChannels / sizeof kChannels[0];

// Returns the shared state to its starting point. The saved-data slot is emptied by name beside
// the resets, and the call log is cleared last so that nothing done here can remain in it.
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
        // Makes the test's thread the main thread for the queue; the checks on immediate and on
        // queued delivery both depend on this.
        MainThreadQueue::instance().bindToCurrentThread();
        // Runs reports left in the queue before the new listeners are registered; run later, they
        // would be heard by this test's listeners.
        MainThreadQueue::instance().runPending();
        resetKit();
        // A listener of its own for each module, so a report that reached another
        // module's listener shows.
        for (std::size_t i = 0; i < kChannelCount; ++i) kChannels[i].listen(&listeners[i]);
    }
    // The modules hold raw pointers to the fixture's listeners, so they must let go before the
    // fixture is destroyed.
    void TearDown() override { resetKit(); }

    // What each module's listener heard, in channel order.
    std::vector<std::vector<std::string>> heard() const {
        std::vector<std::vector<std::string>> all;
        for (const Listener& l : listeners) all.push_back(l.heard);
        return all;
    }
    // One empty list per channel, the value heard() has when no listener was called.
    static std::vector<std::vector<std::string>> nothing() {
        return std::vector<std::vector<std::string>>(kChannelCount);
    }

    Listener listeners[kChannelCount];
};

// Queries and commands alike land in the log, each in the order made and with its arguments as
// text; the double 37.0 is written as 37.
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
    // The fields not set here appear in the log with their defaults: an empty second value, and 3
    // and true at the end.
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
    // Counted per module: two calls, one call and none.
    EXPECT_EQ(kit::AdMob::getInitCount(), 2);
    EXPECT_EQ(kit::Chartboost::getInitCount(), 1);
    EXPECT_EQ(kit::AdColony::getInitCount(), 0);
    EXPECT_TRUE(kit::Chartboost::getAutoCacheAds());
    EXPECT_EQ(kit::Share::lastRequest().link, "https://example.com");
    // Picks entries by prefix; the two are userDidSignificantEvent and show.
    EXPECT_EQ(kit::CallLog::entriesFor("Review.").size(), 2u);

    // Nothing reports by itself, not even on the next frame.
    MainThreadQueue::instance().runPending();
    EXPECT_EQ(heard(), nothing());
}

TEST_F(KitTest, TestsProgramTheAnswers) {
    // Availability is kept per ad kind, so making the banner available leaves "VideoAd"
    // unavailable below.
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
    // A reset drops both the programmed answers and the registered listener.
    kit::AdMob::reset();
    EXPECT_FALSE(kit::AdMob::isAvailable("BannerAd"));
    EXPECT_EQ(kit::AdMob::getListener(), nullptr);
}

TEST_F(KitTest, OnTheMainThreadEachReportReachesItsModulesListenerAtOnce) {
    // Gains one name per pass and is compared with all the lists, so a report that also reached a
    // wrong listener fails. After the second pass the first two lists hold "AdMob" and "AdColony"
    // and the rest are empty.
    std::vector<std::vector<std::string>> expected = nothing();
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        kChannels[i].report();
        expected[i].push_back(kChannels[i].module);
        ASSERT_EQ(heard(), expected) << kChannels[i].module;
    }
}

TEST_F(KitTest, ReportsFromAnotherThreadRunAtTheNextFrameOnTheMainThread) {
    std::thread reporter([] {
        for (const Channel& c : kChannels) c.report();
    });
    // After the join all reports have been sent, so an empty result means they are waiting and not
    // merely late; it also makes reading the listeners free of races.
    reporter.join();
    EXPECT_EQ(heard(), nothing());  // nothing before the frame starts

    MainThreadQueue::instance().runPending();
    for (std::size_t i = 0; i < kChannelCount; ++i) {
        // Compares the whole list, so a report delivered twice fails too.
        EXPECT_EQ(listeners[i].heard, std::vector<std::string>{kChannels[i].module});
        for (auto id : listeners[i].threads) EXPECT_EQ(id, std::this_thread::get_id());
    }
}

// A report goes to the listener registered when it runs, not when it was sent.
TEST_F(KitTest, AReportGoesToTheListenerOfTheFrameItRunsIn) {
    // Sent while the fixture's listeners are still registered; the swap below happens before the
    // queue runs.
    std::thread reporter([] {
        kit::Push::fire([](kit::PushListener& l) { l.onNotificationOpened("late"); });
        kit::AdMob::fire([](kit::AdMobListener& l) { l.adViewDidReceiveAd("BannerAd"); });
    });
    reporter.join();
    Listener replacement;
    kit::Push::setListener(&replacement);
    // With no listener left when the queue runs, the AdMob report is dropped without harm.
    kit::AdMob::removeListener();
    MainThreadQueue::instance().runPending();
    EXPECT_EQ(replacement.heard, std::vector<std::string>{"Push"});
    EXPECT_EQ(heard(), nothing());

    // The same rule on the direct path: a report on the main thread with an empty slot does
    // nothing.
    kit::Share::removeListener();
    kit::Share::fire([](kit::ShareListener& l) { l.onShareState({3, "", 2}); });
    EXPECT_EQ(heard(), nothing());
}

}  // namespace
