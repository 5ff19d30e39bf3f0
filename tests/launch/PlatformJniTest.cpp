// The platform queries and the store number through the real JNI helper against a real
// JVM running the test double of the app's utilities class (tests/java), and the launch's
// configuration for each store.
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "framework/JavaCalls.h"
#include "tests/launch/LaunchTestSupport.h"
#include "tests/support/JvmSupport.h"

namespace launchtest {
namespace {

using testsupport::CaptureOutput;
using testsupport::JvmEnvironment;

// Runs the manager's Java-backed queries, and then the whole launch, against a JVM whose utilities
// class is a scripted double. A test sets answers by method name, calls the manager, and takes the
// recorded calls to see which Java methods ran, with which arguments and how often. The JVM and
// its recorder are shared by all tests in the process, so each SetUp clears both answers and
// calls. The launch fixture builds on this by starting the application with a chosen package name.
const auto* const g_jvm =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment(TEST_JAVA_CLASSES));

const char* const kRecorder = "eng/test/Recorder";

// The key is the class and method name, such as Utilities.isTablet. Values are passed as text
// whatever the method returns, so a number is given as "3600.5" and a flag as "true". An answer
// stays in force until it is replaced or cleared.
void Answer(const std::string& key, const std::string& value) {
    eng::JniHelper::callStaticVoidMethod(kRecorder, "setAnswer",
                                         "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}

// Returns the recorded calls one to a line, with their arguments, and empties the record, so the
// next call reports only what came after.
std::string TakeCalls() {
    return eng::JniHelper::callStaticStringMethod(kRecorder, "takeCalls", "()Ljava/lang/String;");
}

class PlatformJniTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        ASSERT_NE(eng::JniHelper::getEnv(), nullptr);
        eng::JniHelper::callStaticVoidMethod(kRecorder, "clearAnswers", "()V");
        // The result is dropped on purpose: this only empties the record left by an earlier test.
        TakeCalls();
        NewManager();
    }
};

TEST_F(PlatformJniTest, TheStoreNumberComesFromThePackageNameAndIsAskedOnce) {
    // Two names probe the rules: the one with both samsung and amazon must give 2, and cooperation
    // contains the letters of opera but not as a segment of its own, so it gives 1.
    const std::vector<std::pair<std::string, int>> cases = {
        {"com.emberwombatgames.nebulalynxunbound", 1},
        {"com.emberwombatgames.nebulalynxunbound.amazon", 2},
        {"com.emberwombatgames.samsung.amazon", 2},
        {"com.emberwombatgames.nebulalynxunbound.samsung", 3},
        {"com.emberwombatgames.nebulalynxunbound.opera", 4},
        {"com.emberwombatgames.cooperation", 1},
    };
    for (const auto& [name, store] : cases) {
        // The manager remembers its store number, so each name needs a new one.
        NewManager();
        Answer("Utilities.getAppPackageName", name);
        EXPECT_EQ(manager_->GetAndroidPlatform(), store) << name;
        // The second query is answered from androidPlatform, which is why the record below holds a
        // single call.
        EXPECT_EQ(manager_->GetAndroidPlatform(), store) << name;
        EXPECT_EQ(manager_->androidPlatform, store);
        EXPECT_EQ(TakeCalls(), "Utilities.getAppPackageName()") << name;  // once
    }
}

TEST_F(PlatformJniTest, DeviceAndAppFactsComeFromJava) {
    Answer("Utilities.isTablet", "true");
    EXPECT_TRUE(manager_->IsTablet());
    // The scripted answer is still true here, so a false result shows that the platform check
    // comes before Java.
    eng::Application::setTargetPlatform(eng::Application::Platform::OS_LINUX);
    EXPECT_FALSE(manager_->IsTablet());  // Java is asked on Android only
    eng::Application::setTargetPlatform(eng::Application::Platform::OS_ANDROID);
    Answer("Utilities.getAppVersionString", "2.4.1");
    Answer("Utilities.getAppBuildString", "241");
    Answer("Utilities.generateUUID", "6f1c2b9e-0000-4000-8000-123456789abc");
    EXPECT_EQ(manager_->GetAppVersionString(), "2.4.1");
    EXPECT_EQ(manager_->GetAppBuildString(), "241");
    EXPECT_EQ(manager_->GenerateUUID(), "6f1c2b9e-0000-4000-8000-123456789abc");
    // IsTablet was called twice, but the record has it once, since the Linux query never reached
    // Java.
    EXPECT_EQ(TakeCalls(),
              "Utilities.isTablet()\nUtilities.getAppVersionString()\n"
              "Utilities.getAppBuildString()\nUtilities.generateUUID()");
}

TEST_F(PlatformJniTest, QuitSavesFirstAndEmailKeepsItsArgumentOrder) {
    manager_->setHighScore(31);
    // The double only records quitApp, so the process goes on and the saved score can be read
    // back.
    manager_->QuitApplication();
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("HighScore", -1), 31);
    manager_->SendEmail("to@example.com", "Subject", "Body text");
    // The double has no such method: the call must return quietly and leave no entry in the
    // record.
    CallJavaVoidMethodWithIntParam(kJavaUtilitiesClass, "noSuchMethod", 4);
    EXPECT_EQ(TakeCalls(),
              "Utilities.quitApp()\nUtilities.sendEmail(to@example.com, Subject, Body text)");
}

TEST_F(PlatformJniTest, DatesGoThroughJava) {
    Answer("Utilities.getTimeIntervalFromDateInLocalTime", "3600.5");
    EXPECT_EQ(manager_->GetTimeIntervalFromDateInLocalTime("2026-12-31", "yyyy-MM-dd"), 3600.5);
    // An empty date gives 0.0 without a Java call, so the record below holds only the first query.
    EXPECT_EQ(manager_->GetTimeIntervalFromDateInLocalTime("", "yyyy-MM-dd"), 0.0);
    EXPECT_EQ(TakeCalls(), "Utilities.getTimeIntervalFromDateInLocalTime(2026-12-31, yyyy-MM-dd)");

    // Both cut at the first blank, then midnight.
    Answer("Utilities.getGetTimeIntervalBetweenDates", "0.0");
    EXPECT_EQ(manager_->GetDaysBetweenDateTimes("2026-12-30 08:00:00", "2026-12-30 23:59:59"), 0);
    EXPECT_EQ(TakeCalls(),
              "Utilities.getGetTimeIntervalBetweenDates(2026-12-30 00:00:00, 2026-12-30 00:00:00)");
    Answer("Utilities.getGetTimeIntervalBetweenDates", "259199.0");  // a second short of 3 days
    // The days are cut, not rounded: 259199 / 86400 is just under 3 and gives 2.
    EXPECT_EQ(manager_->GetDaysBetweenDateTimes("2026-12-01 1", "2026-12-04 2"), 2);
    Answer("Utilities.getGetTimeIntervalBetweenDates", "-86400.0");
    EXPECT_EQ(manager_->GetDaysBetweenDateTimes("2026-12-04 1", "2026-12-03 1"), -1);
    // Empties the record so that the check after the next two queries sees only their calls.
    TakeCalls();
    // The scripted answer would lead to -1 here as well, so it is the empty record below that
    // shows the dates were turned away before Java.
    EXPECT_EQ(manager_->GetDaysBetweenDateTimes("2026-12-04 1", ""), -1);
    EXPECT_EQ(manager_->GetDaysBetweenDateTimes("nodate", "2026-12-04 1"), -1);
    EXPECT_EQ(TakeCalls(), "");  // Java not asked

    Answer("Utilities.timeToDate", "31.12.2026");
    EXPECT_EQ(manager_->FormatTimeToDate(1798675200.0), "31.12.2026");
    // Java writes a double of this size in scientific form, which is how the recorder shows the
    // argument.
    EXPECT_EQ(TakeCalls(), "Utilities.timeToDate(1.7986752E9)");
}

// Every query inside a frame of 16 local references, many times: the checking JVM warns once
// a frame holds more than its capacity plus 32, so one leaked reference per call shows.
TEST_F(PlatformJniTest, NoLocalReferenceIsLeft) {
    JNIEnv* env = eng::JniHelper::getEnv();
    const std::string output = CaptureOutput([&] {
        ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
        // With 16 + 32 = 48 references allowed, a single leak per round would be noticed well
        // before round 300.
        for (int i = 0; i < 300; ++i) {
            // Forgetting the store number makes every round go through Java and not just the
            // first.
            manager_->androidPlatform = 0;
            manager_->GetAndroidPlatform();
            manager_->IsTablet();
            manager_->GetAppVersionString();
            manager_->GenerateUUID();
            manager_->SendEmail("a", "b", "c");
            // The blanks matter for the day count on the next line, which would otherwise return
            // before it calls Java.
            manager_->GetTimeIntervalBetweenDates("a b", "c d");
            manager_->GetDaysBetweenDateTimes("a b", "c d");
            manager_->FormatTimeToDate(1.0);
            CallJavaBooleanMethod(kJavaUtilitiesClass, "isTablet");
            // The path for a missing method is included, since it has to free its references too.
            CallJavaVoidMethod(kJavaUtilitiesClass, "noSuchMethod");
        }
        env->PopLocalFrame(nullptr);
        TakeCalls();
    });
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 2000);
}

// The launch on Amazon and on Google Play, told from the package name.
class LaunchByStoreTest : public PlatformJniTest {
  protected:
    void SetUp() override {
        PlatformJniTest::SetUp();
        view_ = eng::GLView::createHeadless();
        ASSERT_NE(view_, nullptr);
        view_->retain();
        view_->attachToDirector();
        game_android_app_init(nullptr);
        app_ = GameApplication::sharedGameApplication();
        // Each id has its own value, so the tests can tell which ones the launch copied into the
        // configuration and from which field.
        app_->networkIds.vungleAppId = "test-vungle";
        app_->networkIds.vungleDefaultPlacementId = "test-default";
        app_->networkIds.vungleInterstitialPlacementId = "test-interstitial";
        app_->networkIds.amazonAdsAppKey = "test-amazon";
        app_->networkIds.tappxKey = "test-tappx";
    }
    void TearDown() override {
        // The application goes first, while the rest of the fixture's state still exists.
        GameApplication::DestroySharedApplication();
        PlatformJniTest::TearDown();
    }
    GameApplication* app_ = nullptr;
};

TEST_F(LaunchByStoreTest, AmazonTakesItsOwnNetworks) {
    // The answer has to be in place before the launch, which asks for the store number and keeps
    // it.
    Answer("Utilities.getAppPackageName", "com.emberwombatgames.nebulalynxunbound.amazon");
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
    AppConfig* config = AppConfig::Instance();
    EXPECT_EQ(config->getVideoAdProviders(), "Chartboost,AdColony");
    EXPECT_EQ(config->getInterstitialAdProviders(), "Chartboost,Amazon");
    EXPECT_EQ(config->getBannerAdProviders(), "Amazon");
    EXPECT_EQ(config->getVungleAppID(), "test-vungle");
    EXPECT_EQ(config->getVungleDefaultPlacementID(), "test-default");
    EXPECT_EQ(config->getVungleInterstitialPlacementID(), "test-interstitial");
    EXPECT_EQ(config->getAmazonAdsAppID(), "test-amazon");
    EXPECT_FALSE(config->getEnableTappxInterstitialAds());
    // A key was supplied, yet it stays out of the configuration because this store does not use
    // the network.
    EXPECT_EQ(config->getTappxAppID(), "");
    EXPECT_EQ(AdManager::Instance()->videoAdSelectionMode, 1);
    EXPECT_EQ(AdManager::Instance()->interstitialAdSelectionMode, 0);
    // The launch itself found out and stored the number; the test never asked for it.
    EXPECT_EQ(manager_->androidPlatform, 2);
}

TEST_F(LaunchByStoreTest, GooglePlayTakesTheOthers) {
    Answer("Utilities.getAppPackageName", "com.emberwombatgames.nebulalynxunbound");
    ASSERT_TRUE(app_->applicationDidFinishLaunching());
    AppConfig* config = AppConfig::Instance();
    EXPECT_EQ(config->getVideoAdProviders(), "UnityAds,AdMob,Chartboost,AdColony");
    EXPECT_EQ(config->getTappxAppID(), "test-tappx");
    EXPECT_TRUE(config->getEnableTappxInterstitialAds());
    // The reverse of the Amazon launch: Vungle and Amazon ids were supplied but are not copied,
    // while the Tappx key is.
    EXPECT_EQ(config->getVungleAppID(), "");
    EXPECT_EQ(config->getAmazonAdsAppID(), "");
    EXPECT_EQ(AdManager::Instance()->interstitialAdSelectionMode, 1);
    EXPECT_EQ(manager_->androidPlatform, 1);
}

}  // namespace
}  // namespace launchtest
