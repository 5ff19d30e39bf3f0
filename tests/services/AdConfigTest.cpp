// The ad manager's configuration: the provider lists, the networks started by Init for
// each store, the timed request queue on the settable clock, and the choice of a provider.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "tests/services/ServicesTestSupport.h"

namespace svtest {
namespace {

using List = std::vector<std::string>;

class AdConfigTest : public AdTest {};

TEST_F(AdConfigTest, ProviderListsKeepEmptyItemsAndAreNotTrimmed) {
    const struct {
        const char* text;
        List items;
    } cases[] = {
        {"", {}},
        {"A", {"A"}},
        {"A,B", {"A", "B"}},
        {"A,,B", {"A", "", "B"}},
        {"A,B,", {"A", "B", ""}},
        {" A", {" A"}},
        {",", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(AdManager::SplitProviderList(c.text), c.items) << c.text;

    // An item with a blank never names the network, and a trailing empty item is never
    // available, but both stay in the list.
    kit::AdMob::setAvailable("VideoAd", true);
    Ads()->videoAdSelectionMode = 1;
    Configure(" AdMob,", "", "");
    EXPECT_EQ(Ads()->GetVideoAdProviders(), (List{" AdMob", ""}));
    EXPECT_FALSE(Ads()->CanShowVideoAd());
    EXPECT_FALSE(Ads()->ShowVideoAd());
    EXPECT_TRUE(Ads()->IsProviderEnabed("AdMob"));  // the raw text names it
}

TEST_F(AdConfigTest, EnableTestsSearchTheConfiguredTextOfKindsSwitchedOn) {
    AppConfig* config = AppConfig::Instance();
    config->setVideoAdProviders("UnityAds,XAdMobX");
    config->setInterstitialAdProviders("Chartboost");
    config->setBannerAdProviders("Amazon");
    EXPECT_TRUE(Ads()->IsProviderEnabed("AdMob"));  // inside another word
    EXPECT_TRUE(Ads()->IsProviderEnabed("Chartboost"));
    EXPECT_FALSE(Ads()->IsProviderEnabed("Vungle"));
    EXPECT_TRUE(Ads()->IsProviderEnabed("Amazon", "BannerAd"));
    EXPECT_FALSE(Ads()->IsProviderEnabed("Amazon", "InterstitialAd"));
    EXPECT_FALSE(Ads()->IsProviderEnabed("Amazon", "Banner"));
    config->setEnableBannerAds(false);
    EXPECT_FALSE(Ads()->IsProviderEnabed("Amazon"));
    EXPECT_FALSE(Ads()->IsProviderEnabed("Amazon", "BannerAd"));
}

// What Init starts, in its order, for the launch's configurations and others.
TEST_F(AdConfigTest, InitStartsTheNetworksInOrderByStoreAndConfiguration) {
    struct Case {
        const char* name;
        int store;
        bool tappx;
        const char *video, *interstitial, *banner;
        List kit;
        const char* java;
        List queue;
    };
    const Case cases[] = {
        {"Google Play launch",
         1,
         true,
         "UnityAds,AdMob,Chartboost,AdColony",
         "AdMob,Chartboost",
         "AdMob",
         {"AdMob.init()", "AdColony.init()", "Chartboost.init()",
          "Chartboost.setAutoCacheAds(true)", "UnityAds.init()", "Chartboost.cache(VideoAd)"},
         "AdManager.initTappx(tappx-key)",
         {"Tappx InterstitialAd 10", "Chartboost InterstitialAd 10"}},
        {"Tappx outside Google Play", 3, true, "AdMob", "", "", {"AdMob.init()"}, "", {}},
        {"Amazon launch",
         2,
         false,
         "Chartboost,AdColony",
         "Chartboost,Amazon",
         "Amazon",
         {"AdColony.init()", "Chartboost.init()", "Chartboost.setAutoCacheAds(true)",
          "Chartboost.cache(VideoAd)"},
         "AdManager.initAmazon(amazon-key, true, true)",
         {"Chartboost InterstitialAd 10", "Amazon BannerAd 1", "Amazon InterstitialAd 10"}},
        {"Vungle and an Amazon banner",
         2,
         false,
         "Vungle",
         "",
         "Amazon",
         {},
         "AdManager.initVungle(vungle-app, DEFAULT-1, INTERSTITIAL-1)\n"
         "AdManager.initAmazon(amazon-key, true, false)",
         {"Amazon BannerAd 1"}},
        {"nothing listed", 1, false, "", "", "", {}, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ads()->Reset();
        ResetKit();
        SetStore(c.store);
        AppConfig::Instance()->setEnableTappxInterstitialAds(c.tappx);
        AppConfig::Instance()->setVideoAdProviders(c.video);
        AppConfig::Instance()->setInterstitialAdProviders(c.interstitial);
        AppConfig::Instance()->setBannerAdProviders(c.banner);
        JavaCalls();
        Ads()->Init();
        EXPECT_EQ(KitCalls(), c.kit);
        EXPECT_EQ(ServiceCalls(), c.java);
        EXPECT_EQ(Queue(), c.queue);
    }
    // The modules report to the ad manager through their listener interfaces.
    Configure("UnityAds,AdMob,Chartboost,AdColony", "", "");
    EXPECT_EQ(kit::AdMob::getListener(), static_cast<kit::AdMobListener*>(Ads()));
    EXPECT_EQ(kit::AdColony::getListener(), static_cast<kit::AdColonyListener*>(Ads()));
    EXPECT_EQ(kit::Chartboost::getListener(), static_cast<kit::ChartboostListener*>(Ads()));
    EXPECT_EQ(kit::UnityAds::getListener(), static_cast<kit::UnityAdsListener*>(Ads()));
}

// The queue on the settable clock: a request is due once the clock is past its time, and
// one request is served a frame.
TEST_F(AdConfigTest, TheQueueServesOneDueRequestAFrame) {
    Ads()->ScheduleAdRequest("AdMob", "InterstitialAd", 10.0);
    Ads()->ScheduleAdRequest("Chartboost", "VideoAd", 1.0);
    EXPECT_TRUE(Ads()->IsAdRequestScheduled("AdMob", "InterstitialAd"));
    EXPECT_FALSE(Ads()->IsAdRequestScheduled("AdMob", "VideoAd"));
    const struct {
        double clock;
        List served;
    } steps[] = {
        {0.5, {}},
        {1.0, {}},  // due means strictly later
        {1.001, {"Chartboost.cache(VideoAd)"}},
        {9.0, {}},
        {10.5, {"AdMob.cache(InterstitialAd)"}},
        {11.0, {}},
    };
    for (const auto& s : steps) {
        SetClock(s.clock);
        Ads()->Update(1.0f / 60.0f);
        EXPECT_EQ(KitCalls(), s.served) << s.clock;
    }
    EXPECT_TRUE(Ads()->GetRequestQueue().empty());

    // Due together: one a frame, in queue order; a duplicate is served twice; a name that
    // is not served goes without effect.
    SetClock(20.0);
    Ads()->ScheduleAdRequest("AdMob", "BannerAd", 1.0);
    Ads()->ScheduleAdRequest("Nobody", "BannerAd", 1.0);
    Ads()->ScheduleAdRequest("AdMob", "BannerAd", 1.0);
    Ads()->ScheduleAdRequest("Tappx", "InterstitialAd", 1.0);
    Ads()->ScheduleAdRequest("Vungle", "VideoAd", 1.0);
    Ads()->ScheduleAdRequest("Amazon", "BannerAd", 1.0);
    SetClock(30.0);
    std::vector<List> frames;
    for (int i = 0; i < 7; ++i) {
        Ads()->Update(0.0f);
        frames.push_back(KitCalls());
    }
    EXPECT_EQ(frames,
              (std::vector<List>{
                  {"AdMob.cache(BannerAd)"}, {}, {"AdMob.cache(BannerAd)"}, {}, {}, {}, {}}));
    EXPECT_EQ(JavaCalls(),
              "AdManager.cacheTappxAd()\nAdManager.cacheVungleAd(DEFAULT-1)\n"
              "AdManager.cacheAmazonAd(BannerAd)");
    EXPECT_TRUE(Ads()->GetRequestQueue().empty());
}

TEST_F(AdConfigTest, SelectionModesPickAmongTheAvailableProviders) {
    List providers = {"AdMob", "Chartboost", "UnityAds", "AdColony"};
    kit::Chartboost::setAvailable("VideoAd", true);
    kit::AdColony::setStatus("VideoAd", kit::AdColony::kStatusReady);

    // Mode 1: the first available in list order.
    EXPECT_EQ(Ads()->SelectProvider(providers, "VideoAd", 1), "Chartboost");
    // Mode 0 with several: lrand48() modulo their count picks among them.
    for (long seed : {1L, 2L, 3L, 4L, 5L}) {
        srand48(seed);
        const long draw = lrand48();
        srand48(seed);
        const std::string expected = draw % 2 == 0 ? "Chartboost" : "AdColony";
        EXPECT_EQ(Ads()->SelectProvider(providers, "VideoAd", 0), expected) << seed;
    }
    // Mode 0 with one: no number is drawn.
    kit::AdColony::setStatus("VideoAd", 2);
    srand48(9);
    const long first = lrand48();
    srand48(9);
    EXPECT_EQ(Ads()->SelectProvider(providers, "VideoAd", 0), "Chartboost");
    EXPECT_EQ(lrand48(), first);
    // None available, or another mode: nothing; the other mode asks no network.
    kit::Chartboost::setAvailable("VideoAd", false);
    EXPECT_EQ(Ads()->SelectProvider(providers, "VideoAd", 0), "");
    EXPECT_EQ(Ads()->SelectProvider(providers, "VideoAd", 1), "");
    KitCalls();
    kit::Chartboost::setAvailable("VideoAd", true);
    EXPECT_EQ(Ads()->SelectProvider(providers, "VideoAd", 2), "");
    EXPECT_EQ(Ads()->SelectProvider(providers, "VideoAd", -1), "");
    EXPECT_TRUE(KitCalls().empty());
    EXPECT_EQ(JavaCalls(), "");
}

TEST_F(AdConfigTest, TheVungleAndAmazonCallsMapTheirPlacements) {
    Ads()->CacheVungleAd("VideoAd");
    Ads()->CacheVungleAd("InterstitialAd");
    Ads()->CacheVungleAd("BannerAd");  // no Vungle banner: nothing sent
    EXPECT_FALSE(Ads()->CanShowVungleAd("BannerAd"));
    Ads()->CanShowVungleAd("InterstitialAd");
    Ads()->CacheAmazonAd("BannerAd");
    Ads()->CanShowAmazonAd("InterstitialAd");
    Ads()->LoadTappxInterstitial();
    EXPECT_EQ(JavaCalls(),
              "AdManager.cacheVungleAd(DEFAULT-1)\nAdManager.cacheVungleAd(INTERSTITIAL-1)\n"
              "AdManager.canShowVungleAd(INTERSTITIAL-1)\nAdManager.cacheAmazonAd(BannerAd)\n"
              "AdManager.canShowAmazonAd(InterstitialAd)\nAdManager.cacheTappxAd()");
    EXPECT_TRUE(Ads()->IsSupported());
    EXPECT_TRUE(Ads()->IsVideoAdsSupported());
    EXPECT_TRUE(Ads()->IsInterstitialAdSupported());
    Ads()->SetTargetAdsGender(2);
}

}  // namespace
}  // namespace svtest
