// Readiness and showing: a kind is ready exactly when its show shows an ad; the banner is
// shown, hidden and its height reported in design points.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Director.h"
#include "tests/services/ServicesTestSupport.h"

namespace svtest {
namespace {

using List = std::vector<std::string>;

class AdShowTest : public AdTest {
  protected:
    // Makes `provider`'s ad of `placement` ready, as its network would report.
    static void MakeReady(const std::string& provider, const std::string& placement) {
        if (provider == "AdMob") kit::AdMob::setAvailable(placement, true);
        if (provider == "AdColony")
            kit::AdColony::setStatus(placement, kit::AdColony::kStatusReady);
        if (provider == "Chartboost") kit::Chartboost::setAvailable(placement, true);
        if (provider == "UnityAds") kit::UnityAds::setReady("rewardedVideoZone", true);
        if (provider == "Vungle") {
            const char* id = placement == "VideoAd" ? kVungleDefault : kVungleInterstitial;
            Answer(std::string("AdManager.canShowVungleAd(") + id + ")", "true");
        }
        if (provider == "Amazon") Answer("AdManager.canShowAmazonAd(" + placement + ")", "true");
        if (provider == "Tappx") Answer("AdManager.canShowTappxAd", "true");
    }
    // The show calls made to the networks since the last call, kit and Java side together.
    static List Shown() {
        List shown;
        for (const std::string& call : KitCalls())
            if (call.find(".show(") != std::string::npos) shown.push_back(call);
        std::string java = JavaCalls() + "\n";
        for (std::size_t start = 0, end; (end = java.find('\n', start)) != std::string::npos;
             start = end + 1) {
            const std::string line = java.substr(start, end - start);
            if (line.find(".show") != std::string::npos) shown.push_back(line);
        }
        return shown;
    }
};

// Every provider for every kind, alone in the kind's list and ready: what it shows, or that
// it cannot show that kind (then the kind is not ready either).
TEST_F(AdShowTest, EachProviderShowsTheKindsItCanShow) {
    struct Case {
        const char* provider;
        const char* video;         // its show call for a video, "" for none
        const char* interstitial;  // ... for an interstitial
        const char* banner;        // ... for a banner
    };
    const Case cases[] = {
        {"AdMob", "AdMob.show(VideoAd)", "AdMob.show(InterstitialAd)", "AdMob.show(BannerAd)"},
        {"AdColony", "AdColony.show(VideoAd)", "AdColony.show(InterstitialAd)", ""},
        {"Chartboost", "Chartboost.show(VideoAd)", "Chartboost.show(InterstitialAd)", ""},
        {"UnityAds", "UnityAds.show()", "", ""},
        {"Vungle", "AdManager.showVungleAd(DEFAULT-1)", "AdManager.showVungleAd(INTERSTITIAL-1)",
         ""},
        {"Amazon", "", "AdManager.showAmazonAd(InterstitialAd)",
         "AdManager.showAmazonAd(BannerAd)"},
        {"Tappx", "", "", ""},
    };
    struct Kind {
        const char* placement;
        std::function<bool()> ready, show;
        const char* Case::*call;
    };
    const Kind kinds[] = {
        {"VideoAd", [] { return Ads()->CanShowVideoAd(); }, [] { return Ads()->ShowVideoAd(); },
         &Case::video},
        {"InterstitialAd", [] { return Ads()->IsInterstitialAdReady(); },
         [] { return Ads()->ShowInterstitialAd(); }, &Case::interstitial},
        {"BannerAd", [] { return Ads()->IsBannerAdReady(); }, [] { return Ads()->ShowBannerAd(); },
         &Case::banner},
    };
    for (const Case& c : cases) {
        for (const Kind& k : kinds) {
            for (int mode : {0, 1}) {
                SCOPED_TRACE(std::string(c.provider) + " " + k.placement + " mode " +
                             std::to_string(mode));
                Ads()->Reset();
                ResetKit();
                eng::JniHelper::callStaticVoidMethod(kRecorder, "clearAnswers", "()V");
                Ads()->videoAdSelectionMode = Ads()->interstitialAdSelectionMode =
                    Ads()->bannerAdSelectionMode = mode;
                Configure(c.provider, c.provider, c.provider);
                const std::string call = c.*(k.call);
                // Not ready yet: nothing to show.
                EXPECT_FALSE(k.ready());
                EXPECT_FALSE(k.show());
                EXPECT_EQ(Shown(), List{});
                MakeReady(c.provider, k.placement);
                EXPECT_EQ(k.ready(), !call.empty());
                EXPECT_EQ(k.show(), !call.empty());
                EXPECT_EQ(Shown(), call.empty() ? List{} : List{call});
            }
        }
    }
}

TEST_F(AdShowTest, ReadinessAndShowingFollowOneRule) {
    Ads()->videoAdSelectionMode = 1;
    Configure("UnityAds,AdMob,Chartboost,AdColony", "AdMob,Chartboost", "AdMob");
    // A UnityAds zone that the show does not take makes no video ready.
    kit::UnityAds::setReady("defaultVideoAndPictureZone", true);
    EXPECT_FALSE(Ads()->CanShowVideoAd());
    EXPECT_FALSE(Ads()->ShowVideoAd());
    // Mode 1 shows the first ready in list order: UnityAds before AdMob.
    kit::UnityAds::setReady("video", true);
    kit::AdMob::setAvailable("VideoAd", true);
    EXPECT_TRUE(Ads()->CanShowVideoAd());
    EXPECT_TRUE(Ads()->ShowVideoAd());
    EXPECT_EQ(Shown(), List{"UnityAds.show()"});
    // A kind switched off is not ready, though a show asked directly still shows.
    AppConfig::Instance()->setEnableVideoAds(false);
    EXPECT_FALSE(Ads()->CanShowVideoAd());
    EXPECT_TRUE(Ads()->ShowVideoAd());
    // A mode that chooses nothing: never ready, never shown.
    AppConfig::Instance()->setEnableVideoAds(true);
    Ads()->videoAdSelectionMode = 2;
    EXPECT_FALSE(Ads()->CanShowVideoAd());
    EXPECT_FALSE(Ads()->ShowVideoAd());

    // Readiness draws no random number; mode 0 showing draws one among several.
    Ads()->interstitialAdSelectionMode = 0;
    kit::AdMob::setAvailable("InterstitialAd", true);
    kit::Chartboost::setAvailable("InterstitialAd", true);
    srand48(3);
    const long draw = lrand48();
    srand48(3);
    EXPECT_TRUE(Ads()->IsInterstitialAdReady());
    EXPECT_TRUE(Ads()->ShowInterstitialAd());
    Shown();
    EXPECT_NE(lrand48(), draw);  // the show took the first number
    srand48(3);
    EXPECT_TRUE(Ads()->ShowInterstitialAd());
    EXPECT_EQ(Shown(), List{draw % 2 == 0 ? "AdMob.show(InterstitialAd)"
                                          : "Chartboost.show(InterstitialAd)"});
}

TEST_F(AdShowTest, TappxIsShownApartOnGooglePlayOnly) {
    Configure("", "AdMob", "");
    SetStore(1);
    EXPECT_TRUE(Ads()->IsTappxSupported());
    SetStore(2);
    EXPECT_FALSE(Ads()->IsTappxSupported());
    EXPECT_FALSE(Ads()->IsTappxInterstitialReady());
    Answer("AdManager.canShowTappxAd", "true");
    EXPECT_TRUE(Ads()->IsTappxInterstitialReady());
    EXPECT_FALSE(Ads()->IsInterstitialAdReady());  // not one of the interstitial networks
    Ads()->ShowTappxInterstitial();
    EXPECT_EQ(JavaCalls(),
              "AdManager.canShowTappxAd()\nAdManager.canShowTappxAd()\nAdManager.showTappxAd()");
}

// The record follows what is on screen: a show that finds nothing leaves it, a hide clears
// it only when the banner went.
TEST_F(AdShowTest, TheBannerRecordFollowsWhatIsOnScreen) {
    Configure("", "", "AdMob,Amazon");
    EXPECT_FALSE(Ads()->ShowBannerAd());
    EXPECT_FALSE(Ads()->IsBannerAdDisplayed());
    kit::AdMob::setAvailable("BannerAd", true);
    EXPECT_TRUE(Ads()->IsBannerAdReady());
    EXPECT_TRUE(Ads()->ShowBannerAd());
    EXPECT_EQ(Ads()->GetDisplayedBannerProvider(), "AdMob");
    kit::AdMob::setAvailable("BannerAd", false);
    EXPECT_FALSE(Ads()->ShowBannerAd());
    EXPECT_EQ(Ads()->GetDisplayedBannerProvider(), "AdMob");  // still on screen
    Ads()->HideBannerAd();
    EXPECT_FALSE(Ads()->IsBannerAdDisplayed());
    EXPECT_EQ(KitCalls("AdMob.hide"), List{"AdMob.hide(BannerAd)"});

    // An Amazon banner goes through the Java side's hide.
    MakeReady("Amazon", "BannerAd");
    EXPECT_TRUE(Ads()->ShowBannerAd());
    EXPECT_EQ(Ads()->GetDisplayedBannerProvider(), "Amazon");
    EXPECT_EQ(Ads()->GetBannerAdHeight(), 0);  // its height is not known here
    Ads()->HideBannerAd();
    EXPECT_FALSE(Ads()->IsBannerAdDisplayed());
    EXPECT_EQ(Shown(), List{"AdManager.showAmazonAd(BannerAd)"});
    Ads()->HideBannerAd();  // nothing displayed: no hide anywhere
    EXPECT_TRUE(KitCalls("AdMob.hide").empty());
    EXPECT_EQ(JavaCalls(), "");

    // A new banner takes the record over.
    kit::AdMob::setAvailable("BannerAd", true);
    Ads()->ShowBannerAd();
    Ads()->bannerAdSelectionMode = 1;
    kit::AdMob::setAvailable("BannerAd", false);
    Ads()->ShowBannerAd();
    EXPECT_EQ(Ads()->GetDisplayedBannerProvider(), "Amazon");
}

// The AdMob banner's pixel height in design points along the axis the policy keeps whole:
// a 1536 x 1536 pixel frame under a 768 x 1024 design.
TEST_F(AdShowTest, TheBannerHeightIsInDesignPointsAndNeverNegative) {
    Configure("", "", "AdMob");
    EXPECT_EQ(Ads()->GetBannerAdHeight(), 0);  // nothing displayed
    kit::AdMob::setAvailable("BannerAd", true);
    ASSERT_TRUE(Ads()->ShowBannerAd());
    eng::Director& director = eng::Director::getInstance();
    director.setFrameSize(eng::Size(1536.0f, 1536.0f));
    const struct {
        eng::ResolutionPolicy policy;
        int pixels, points;
    } cases[] = {
        {eng::ResolutionPolicy::FIXED_HEIGHT, 100, 66},  // 100 x 1024 / 1536
        {eng::ResolutionPolicy::FIXED_WIDTH, 100, 50},   // 100 x 768 / 1536
        {eng::ResolutionPolicy::SHOW_ALL, 100, 100},
        {eng::ResolutionPolicy::EXACT_FIT, 90, 90},
        {eng::ResolutionPolicy::FIXED_WIDTH, 0, 0},
        {eng::ResolutionPolicy::FIXED_HEIGHT, -5, 0},
        {eng::ResolutionPolicy::SHOW_ALL, -1, 0},
    };
    for (const auto& c : cases) {
        director.setDesignResolutionSize(768.0f, 1024.0f, c.policy);
        kit::AdMob::setBannerHeight(c.pixels);
        EXPECT_EQ(Ads()->GetBannerAdHeight(), c.points) << c.pixels;
    }
    EXPECT_EQ(KitCalls("AdMob.getCurr").front(), "AdMob.getCurrBannerHeightInPixel()");
    // The layers' test hook puts a banner of a known height on record.
    Ads()->SetBannerAdDisplayed(true, 90);
    EXPECT_EQ(Ads()->GetBannerAdHeight(), 90);
    Ads()->SetBannerAdDisplayed(false, 90);
    EXPECT_EQ(Ads()->GetBannerAdHeight(), 0);
}

}  // namespace
}  // namespace svtest
