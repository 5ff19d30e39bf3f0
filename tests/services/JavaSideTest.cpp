// The typed wrappers of the app's Java side against the Java doubles in a real JVM: each
// reaches its method with its arguments and gives back the method's answer; none leaves an
// exception or a local reference behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "services/JavaAdManager.h"
#include "services/JavaFacebookManager.h"
#include "services/JavaGameCircleManager.h"
#include "services/JavaUtilities.h"
#include "tests/services/ServicesTestSupport.h"
#include "tests/support/JvmSupport.h"

namespace svtest {
namespace {

using testsupport::CaptureOutput;

// The one JVM of this binary, on the class path of the Java doubles.
const auto* const g_jvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(SERVICES_JAVA_CLASSES));

// One wrapper call: what it does, the line the double records, and (for a query) what it
// must give back after `answer` was programmed.
struct WrapperCase {
    std::function<std::string()> call;  // the wrapper's answer as text ("" for none)
    // In the double's own form, "Class.method(arguments)" with the arguments parted by ", ", so
    // both their values and their order are compared.
    const char* recorded;
    // The default suits calls without a result, whose lambdas return "", so only queries need to
    // name a third value.
    const char* expected = "";
};

std::string Text(bool b) { return b ? "true" : "false"; }

class JavaSideTest : public ServicesTest {
  protected:
    // Cases run in the order of the list against the same double, so a later one may depend on
    // what an earlier one stored. JavaCalls() empties the record each time, which means a wrapper
    // that reached Java twice, or not at all, fails on its own line. The exception check comes
    // after every call because a pending exception would spoil the JNI calls that follow.
    void Check(const std::vector<WrapperCase>& cases) {
        for (const WrapperCase& c : cases) {
            EXPECT_EQ(c.call(), c.expected) << c.recorded;
            EXPECT_EQ(JavaCalls(), c.recorded);
            EXPECT_FALSE(eng::JniHelper::getEnv()->ExceptionCheck());
        }
    }
};

TEST_F(JavaSideTest, AdBridgeWrappers) {
    // An answer may be programmed for a method or for one set of arguments. The one for
    // INTERSTITIAL-1 doesn't apply to DEFAULT-1, so the two queries below have to differ, which
    // proves that the argument arrives.
    Answer("AdManager.canShowTappxAd", "true");
    Answer("AdManager.canShowVungleAd(INTERSTITIAL-1)", "true");
    Answer("AdManager.canShowAmazonAd(BannerAd)", "true");
    using J = JavaAdManager;
    // initAmazon and hideAmazonAd are expected to give "true" although no answer was programmed
    // for them above; that is what the double gives by itself.
    Check({
        {[] {
             // A wrapper without a result has nothing to compare, so its lambda returns "" to
             // match the default of `expected`; the check rests on the recorded line.
             J::initTappx("pub-1-android-2");
             return "";
         },
         "AdManager.initTappx(pub-1-android-2)"},
        {[] {
             J::cacheTappxAd();
             return "";
         },
         "AdManager.cacheTappxAd()"},
        {[] {
             J::showTappxAd();
             return "";
         },
         "AdManager.showTappxAd()"},
        {[] { return Text(J::canShowTappxAd()); }, "AdManager.canShowTappxAd()", "true"},
        {[] {
             // Three different texts, so that two swapped arguments would show in the recorded
             // line.
             J::initVungle("app", "DEFAULT-1", "INTERSTITIAL-1");
             return "";
         },
         "AdManager.initVungle(app, DEFAULT-1, INTERSTITIAL-1)"},
        {[] {
             J::cacheVungleAd("DEFAULT-1");
             return "";
         },
         "AdManager.cacheVungleAd(DEFAULT-1)"},
        {[] {
             J::showVungleAd("DEFAULT-1");
             return "";
         },
         "AdManager.showVungleAd(DEFAULT-1)"},
        {[] { return Text(J::canShowVungleAd("DEFAULT-1")); },
         "AdManager.canShowVungleAd(DEFAULT-1)", "false"},
        {[] { return Text(J::canShowVungleAd("INTERSTITIAL-1")); },
         "AdManager.canShowVungleAd(INTERSTITIAL-1)", "true"},
        {[] { return Text(J::initAmazon("key", true, false)); },
         "AdManager.initAmazon(key, true, false)", "true"},
        {[] {
             J::cacheAmazonAd("InterstitialAd");
             return "";
         },
         "AdManager.cacheAmazonAd(InterstitialAd)"},
        {[] {
             J::showAmazonAd("BannerAd");
             return "";
         },
         "AdManager.showAmazonAd(BannerAd)"},
        {[] { return Text(J::canShowAmazonAd("BannerAd")); }, "AdManager.canShowAmazonAd(BannerAd)",
         "true"},
        {[] { return Text(J::canShowAmazonAd("InterstitialAd")); },
         "AdManager.canShowAmazonAd(InterstitialAd)", "false"},
        {[] { return Text(J::hideAmazonAd("BannerAd")); }, "AdManager.hideAmazonAd(BannerAd)",
         "true"},
    });
}

TEST_F(JavaSideTest, GameServiceBridgeWrappers) {
    Answer("GameCircleManager.isInitialized", "true");
    Answer("GameCircleManager.isSignedIn", "true");
    using J = JavaGameCircleManager;
    // The order matters in the second half: each cloud getter reads what the setter before it
    // stored, and the last cases rely on "i" having been stored as an integer.
    Check({
        {[] { return Text(J::isInitialized()); }, "GameCircleManager.isInitialized()", "true"},
        {[] { return Text(J::isSignedIn()); }, "GameCircleManager.isSignedIn()", "true"},
        {[] {
             J::signIn();
             return "";
         },
         "GameCircleManager.signIn()"},
        {[] {
             J::cloudSyncData();
             return "";
         },
         "GameCircleManager.cloudSyncData()"},
        {[] {
             J::showAchievements();
             return "";
         },
         "GameCircleManager.showAchievements()"},
        {[] {
             J::submitScore("Highscores", 1234567);
             return "";
         },
         "GameCircleManager.submitScore(Highscores, 1234567)"},
        {[] {
             // 37.5 is exact in binary, so the float reaches Java unchanged and prints there
             // without rounding digits.
             J::updateAchievement("rank_2", 37.5f);
             return "";
         },
         "GameCircleManager.updateAchievement(rank_2, 37.5)"},
        {[] {
             // An empty text prints as nothing, so the recorded line looks like a call without
             // arguments.
             J::showLeaderboard("");
             return "";
         },
         "GameCircleManager.showLeaderboard()"},
        // Each setter, then its getter: the double keeps the values by key and type.
        {[] {
             // Each getter is given a default that differs from the stored value, here false
             // against true, so a getter that merely handed its default back would fail.
             J::cloudSetBoolForKey("b", true);
             return "";
         },
         "GameCircleManager.cloudSetBoolForKey(b, true)"},
        {[] { return Text(J::cloudGetBoolForKey("b", false)); },
         "GameCircleManager.cloudGetBoolForKey(b, false)", "true"},
        {[] {
             J::cloudSetIntegerForKey("i", -42);
             return "";
         },
         "GameCircleManager.cloudSetIntegerForKey(i, -42)"},
        {[] { return std::to_string(J::cloudGetIntegerForKey("i", 7)); },
         "GameCircleManager.cloudGetIntegerForKey(i, 7)", "-42"},
        {[] {
             // The same number is written in two ways: Java prints 0.25, while std::to_string
             // always writes six decimals and gives "0.250000".
             J::cloudSetFloatForKey("f", 0.25f);
             return "";
         },
         "GameCircleManager.cloudSetFloatForKey(f, 0.25)"},
        {[] { return std::to_string(J::cloudGetFloatForKey("f", 1.0f)); },
         "GameCircleManager.cloudGetFloatForKey(f, 1.0)", "0.250000"},
        {[] {
             // std::to_string would show this value as "0.000000", so the getter's case compares
             // the doubles themselves. A value squeezed through a float on the way wouldn't be
             // equal to 1e-9 any more.
             J::cloudSetDoubleForKey("d", 1e-9);
             return "";
         },
         "GameCircleManager.cloudSetDoubleForKey(d, 1.0E-9)"},
        {[] { return Text(J::cloudGetDoubleForKey("d", 2.0) == 1e-9); },
         "GameCircleManager.cloudGetDoubleForKey(d, 2.0)", "true"},
        {[] {
             // The two bytes are one character outside ASCII in UTF-8. They have to come through
             // the conversion to a Java string and back unchanged.
             J::cloudSetStringForKey("s", "pilot \xc3\xa9");
             return "";
         },
         "GameCircleManager.cloudSetStringForKey(s, pilot \xc3\xa9)"},
        {[] { return J::cloudGetStringForKey("s", "none"); },
         "GameCircleManager.cloudGetStringForKey(s, none)", "pilot \xc3\xa9"},
        // Keys that hold nothing of the type: the double hands the default back.
        {[] { return std::to_string(J::cloudGetIntegerForKey("missing", 7)); },
         "GameCircleManager.cloudGetIntegerForKey(missing, 7)", "7"},
        {[] { return J::cloudGetStringForKey("i", "dflt"); },
         "GameCircleManager.cloudGetStringForKey(i, dflt)", "dflt"},
    });
}

TEST_F(JavaSideTest, SocialNetworkBridgeWrappers) {
    Answer("FacebookManager.isLoggedIn", "true");
    Answer("FacebookManager.getMeUserId", "1000042");
    // The wrappers hand the text on as it is and don't parse it, so it needn't have the key=value
    // form that FacebookText reads.
    Answer("FacebookManager.getMeDetails", "{\"name\":\"Ada\"}");
    Answer("FacebookManager.getFetchedFriendsCount", "3");
    // Programmed for index 2 only, so the case below gets this text only if the index is passed on
    // correctly.
    Answer("FacebookManager.getFetchedFriendDetails(2)", "{\"id\":\"7\"}");
    using J = JavaFacebookManager;
    Check({
        {[] {
             J::init();
             return "";
         },
         "FacebookManager.init()"},
        {[] {
             J::logIn();
             return "";
         },
         "FacebookManager.logIn()"},
        {[] {
             J::logOut();
             return "";
         },
         "FacebookManager.logOut()"},
        {[] {
             J::fetchPendingGameRequests();
             return "";
         },
         "FacebookManager.fetchPendingGameRequests()"},
        {[] { return Text(J::isLoggedIn()); }, "FacebookManager.isLoggedIn()", "true"},
        {[] { return J::getMeUserId(); }, "FacebookManager.getMeUserId()", "1000042"},
        {[] { return J::getMeDetails(); }, "FacebookManager.getMeDetails()", "{\"name\":\"Ada\"}"},
        {[] { return std::to_string(J::getFetchedFriendsCount()); },
         "FacebookManager.getFetchedFriendsCount()", "3"},
        {[] { return J::getFetchedFriendDetails(2); }, "FacebookManager.getFetchedFriendDetails(2)",
         "{\"id\":\"7\"}"},
        {[] {
             J::fetchMeDetails("id,name");
             return "";
         },
         "FacebookManager.fetchMeDetails(id,name)"},
        {[] {
             J::fetchFriendsDetails("id");
             return "";
         },
         "FacebookManager.fetchFriendsDetails(id)"},
        {[] {
             J::appEvent("level_5");
             return "";
         },
         "FacebookManager.appEvent(level_5)"},
        {[] {
             J::deletePendingGameRequest("r1");
             return "";
         },
         "FacebookManager.deletePendingGameRequest(r1)"},
        {[] {
             // "u1,u2" is a single argument. The recorded line parts arguments with a comma and a
             // space, which keeps the two apart.
             J::gameRequest("T", "M", "u1,u2", true);
             return "";
         },
         "FacebookManager.gameRequest(T, M, u1,u2, true)"},
        {[] {
             J::gameRequestActionSend("T", "M", "o", false);
             return "";
         },
         "FacebookManager.gameRequestActionSend(T, M, o, false)"},
        {[] {
             // As a bare literal, "u3" would turn into a bool and pick the overload above; the
             // explicit std::string selects the one that takes a user id.
             J::gameRequestActionSend("T", "M", "o", std::string("u3"));
             return "";
         },
         "FacebookManager.gameRequestActionSend(T, M, o, u3)"},
        {[] {
             J::gameRequestActionAskFor("T", "M", "o", true);
             return "";
         },
         "FacebookManager.gameRequestActionAskFor(T, M, o, true)"},
    });
}

TEST_F(JavaSideTest, AJavaNullStringGivesEmpty) {
    // The method first gives a real text, which shows that the empty results below come from the
    // null and not from a wrapper that always returns "".
    Answer("Utilities.getAppPackageName", "com.emberwombatgames.nebulalynxunbound");
    EXPECT_EQ(JavaUtilities::getAppPackageName(), "com.emberwombatgames.nebulalynxunbound");
    // Replaces the answer programmed above for the same method.
    NullAnswer("Utilities.getAppPackageName");
    NullAnswer("FacebookManager.getMeUserId");
    NullAnswer("FacebookManager.getFetchedFriendDetails(0)");
    EXPECT_EQ(JavaUtilities::getAppPackageName(), "");
    EXPECT_EQ(JavaFacebookManager::getMeUserId(), "");
    EXPECT_EQ(JavaFacebookManager::getFetchedFriendDetails(0), "");
    // Null or not, each wrapper call reached Java exactly once.
    EXPECT_EQ(JavaCalls(),
              "Utilities.getAppPackageName()\nUtilities.getAppPackageName()\n"
              "FacebookManager.getMeUserId()\nFacebookManager.getFetchedFriendDetails(0)");
}

// Every wrapper inside a frame of 16 local references, hundreds of times: the checking JVM
// warns once a frame holds more than its capacity plus 32, so one reference left per call
// would show long before the end.
TEST_F(JavaSideTest, NoLocalReferenceIsLeftBehind) {
    JNIEnv* env = eng::JniHelper::getEnv();
    // The JVM only prints its warning and the calls go on working, so the captured output is the
    // one place where a lost reference shows.
    const std::string output = CaptureOutput([&] {
        // Inside the lambda a failed ASSERT leaves only the lambda, not the test, so the check of
        // the output at the end would still run.
        ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
        // The limit is 16 + 32 = 48 references. If just one of the 14 wrappers left one behind per
        // round, the 49th of the 200 rounds would go over it. The list includes wrappers with
        // several strings, with returned strings and with plain numbers, as each kind creates
        // different local references.
        for (int i = 0; i < 200; ++i) {
            JavaAdManager::initTappx("k");
            JavaAdManager::canShowTappxAd();
            JavaAdManager::initVungle("a", "b", "c");
            JavaAdManager::canShowVungleAd("b");
            JavaAdManager::initAmazon("k", true, true);
            JavaAdManager::hideAmazonAd("BannerAd");
            JavaGameCircleManager::updateAchievement("a", 1.0f);
            JavaGameCircleManager::cloudSetStringForKey("s", "v");
            JavaGameCircleManager::cloudGetStringForKey("s", "d");
            JavaGameCircleManager::cloudGetDoubleForKey("d", 1.0);
            JavaFacebookManager::getMeDetails();
            JavaFacebookManager::getFetchedFriendDetails(i);
            JavaFacebookManager::gameRequestActionSend("a", "b", "c", std::string("d"));
            JavaUtilities::getAppPackageName();
        }
        // Popping releases whatever the frame still holds, so leftovers couldn't be found after
        // this; they have to show while the loop runs. Null is passed because no reference is to
        // be carried out of the frame.
        env->PopLocalFrame(nullptr);
        // Empties the record of the loop's 2800 calls, which nothing here compares.
        JavaCalls();
    });
    // Only the first 2000 characters are shown on failure, as a reference left in each round could
    // repeat the warning many times.
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 2000);
}

}  // namespace
}  // namespace svtest
