// The services against Java classes that lack the methods native code asks for, or throw
// from them: each call is skipped, each query gives false, 0, "" or the caller's default,
// and no exception or local reference is left behind.
#include <gtest/gtest.h>

#include <string>

#include "services/FacebookManager.h"
#include "services/JavaAdManager.h"
#include "services/JavaFacebookManager.h"
#include "services/JavaGameCircleManager.h"
#include "services/JavaUtilities.h"
#include "services/LinkAddresses.h"
#include "services/URLHelper.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/JvmSupport.h"

namespace svtest {
namespace {

using testsupport::CaptureOutput;

const auto* const g_jvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(SERVICES_JAVA_CLASSES));

class MissingJavaTest : public ServicesTest {};

TEST_F(MissingJavaTest, EveryWrapperGivesItsDefault) {
    JNIEnv* env = eng::JniHelper::getEnv();
    ASSERT_NE(env, nullptr);
    const std::string output = CaptureOutput([&] {
        ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
        for (int i = 0; i < 100; ++i) {
            JavaAdManager::initTappx("k");
            JavaAdManager::cacheTappxAd();
            EXPECT_FALSE(JavaAdManager::canShowTappxAd());  // throws
            EXPECT_FALSE(JavaAdManager::canShowVungleAd("DEFAULT-1"));
            EXPECT_FALSE(JavaAdManager::initAmazon("k", true, true));
            EXPECT_FALSE(JavaAdManager::hideAmazonAd("BannerAd"));
            EXPECT_FALSE(JavaGameCircleManager::isSignedIn());    // throws
            JavaGameCircleManager::submitScore("Highscores", 5);  // another signature there
            EXPECT_EQ(JavaGameCircleManager::cloudGetIntegerForKey("i", 7), 7);      // throws
            EXPECT_EQ(JavaGameCircleManager::cloudGetStringForKey("s", "d"), "");    // null
            EXPECT_EQ(JavaGameCircleManager::cloudGetFloatForKey("f", 0.5f), 0.5f);  // missing
            EXPECT_TRUE(JavaGameCircleManager::cloudGetBoolForKey("b", true));
            EXPECT_EQ(JavaGameCircleManager::cloudGetDoubleForKey("d", 2.5), 2.5);
            EXPECT_EQ(JavaFacebookManager::getMeUserId(), "");            // null
            EXPECT_EQ(JavaFacebookManager::getFetchedFriendsCount(), 0);  // throws
            EXPECT_EQ(JavaFacebookManager::getMeDetails(), "");
            JavaFacebookManager::gameRequestActionSend("a", "b", "c", true);
            EXPECT_EQ(JavaUtilities::getAppPackageName(), "");
            EXPECT_FALSE(env->ExceptionCheck());
        }
        env->PopLocalFrame(nullptr);
    });
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 2000);
    EXPECT_EQ(output.find("Exception"), std::string::npos) << output.substr(0, 2000);
}

TEST_F(MissingJavaTest, AmazonServicesDegradeToTheirDefaults) {
    SetStore(2);
    SocialGamingManager* games = SocialGamingManager::Instance();
    EXPECT_FALSE(games->IsSignedIn());
    games->SubmitScore("Highscores", 9);
    games->SubmitAchievement("rank_1", 50.0f);
    games->ShowLeaderboard("");
    games->ShowAchievements();
    CloudStoreManager* cloud = CloudStoreManager::Instance();
    EXPECT_FALSE(cloud->IsAvailable());
    EXPECT_FALSE(cloud->IsSignedIn());
    cloud->SetIntegerForKey("i", 3);
    EXPECT_EQ(cloud->GetIntegerForKey("i", 7), 7);
    EXPECT_EQ(cloud->GetStringForKey("s", "d"), "");  // the Java side answered null
    EXPECT_EQ(cloud->GetDoubleForKey("d", 1.25), 1.25);
    EXPECT_TRUE(KitCalls().empty());  // Amazon never falls back to the kit

    // Without the package-name method the Amazon maker page is the home page.
    URLHelper::Instance()->OpenDeveloperAppStoreURL();
    EXPECT_EQ(Opened(), LinkAddresses::BuildDefaults().homePage + "\n");
}

// A social-network bridge without its methods: every request is answered with failure at
// once, so no requester waits for a result that cannot come; the queries give nothing.
TEST_F(MissingJavaTest, SocialNetworkRequestsFailAtOnce) {
    FacebookManager* f = FacebookManager::Instance();
    std::vector<std::string> heard;
    auto listen = [&](const std::string& name) {
        return [&heard, name](bool ok) { heard.push_back(name + (ok ? " true" : " false")); };
    };
    auto listenRequest = [&](const std::string& name) {
        return [&heard, name](int code, const std::vector<std::string>& ids) {
            heard.push_back(name + " " + std::to_string(code) + " " + std::to_string(ids.size()));
        };
    };
    f->Init();
    f->OnAppEvent("level_5");
    EXPECT_FALSE(f->IsLoggedIn());
    EXPECT_EQ(f->GetMeUserId(), "");  // null there
    EXPECT_EQ(f->GetMePictureURL(64), "");
    f->LogIn(listen("login"));
    f->FetchMeDetails(listen("me"));
    f->FetchFriendsDetails(listen("friends"));
    f->FetchPendingGameRequests(listen("pending"));
    f->GameRequest("T", "M", "u", true, listenRequest("request"));
    f->GameRequestActionSend("T", "M", "o", false, listenRequest("send"));
    f->GameRequestActionSend("T", "M", "o", std::string("u"), listenRequest("sendTo"));
    f->GameRequestActionAskFor("T", "M", "o", false, listenRequest("askFor"));
    f->GameRequestDeletePending("r1", [&](bool ok, const std::string& id) {
        heard.push_back(std::string("delete ") + (ok ? "true " : "false ") + id);
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"login false", "me false", "friends false",
                                               "pending false", "request 1 0", "send 1 0",
                                               "sendTo 1 0", "askFor 1 0", "delete false r1"}));
    // Reports that come all the same find the details unreadable (the count throws there).
    heard.clear();
    f->FetchFriendsDetails(listen("friends"));
    heard.clear();
    f->NativeOnFetchFriendsDetails(true);
    f->NativeOnFetchMeDetails(true);
    EXPECT_EQ(f->GetFriendsCount(), 0);
    EXPECT_EQ(f->GetMeDetails(), nullptr);
    EXPECT_TRUE(heard.empty());
    bool loggedOut = false;
    f->LogOut([&] { loggedOut = true; });
    EXPECT_TRUE(loggedOut);
    EXPECT_FALSE(eng::JniHelper::getEnv()->ExceptionCheck());
}

// The ad networks of the Java side without their methods: Amazon starts nothing, Tappx
// still queues its first request, and nothing is ready; an Amazon banner that cannot be
// hidden stays on record.
class MissingJavaAdsTest : public AdTest {};

TEST_F(MissingJavaAdsTest, JavaNetworksWithoutTheirMethods) {
    SetStore(1);
    AppConfig::Instance()->setEnableTappxInterstitialAds(true);
    Configure("Vungle", "Amazon,Vungle", "Amazon");
    EXPECT_EQ(Queue(), std::vector<std::string>{"Tappx InterstitialAd 10"});
    EXPECT_FALSE(Ads()->CanShowVideoAd());
    EXPECT_FALSE(Ads()->ShowVideoAd());
    EXPECT_FALSE(Ads()->IsTappxInterstitialReady());  // throws there

    // This bridge shows an Amazon ad but cannot take a banner down.
    EXPECT_TRUE(Ads()->IsInterstitialAdReady());
    EXPECT_TRUE(Ads()->ShowBannerAd());
    EXPECT_EQ(Ads()->GetDisplayedBannerProvider(), "Amazon");
    Ads()->HideBannerAd();
    EXPECT_TRUE(Ads()->IsBannerAdDisplayed());
    EXPECT_FALSE(eng::JniHelper::getEnv()->ExceptionCheck());
}

}  // namespace
}  // namespace svtest
