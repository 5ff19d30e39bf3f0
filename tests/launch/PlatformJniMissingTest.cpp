// The platform queries against a real JVM whose utilities class lacks every method: each
// gives its default, and the store number stays unknown and is asked again.
#include <string>

#include "framework/JavaCalls.h"
#include "tests/launch/LaunchTestSupport.h"
#include "tests/support/JvmSupport.h"

namespace launchtest {
namespace {

using testsupport::CaptureOutput;
using testsupport::JvmEnvironment;

// Starts a real JVM with the bare class set and runs the platform queries against it, checking
// default results, quiet output and saving on quit. The environment is registered during static
// initialization, before the tests run, and the test framework owns and deletes it. Each test
// first makes sure that a JNI environment exists, then makes a new manager.
const auto* const g_jvm =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment(BARE_JAVA_CLASSES));

class PlatformJniMissingTest : public LaunchTest {
  protected:
    void SetUp() override {
        LaunchTest::SetUp();
        // Without a JVM the queries would give the same defaults, and the tests would pass for the
        // wrong reason.
        ASSERT_NE(eng::JniHelper::getEnv(), nullptr);
        NewManager();
    }
};

TEST_F(PlatformJniMissingTest, EveryMissingMethodGivesItsDefault) {
    JNIEnv* env = eng::JniHelper::getEnv();
    eng::JniMethodInfo info;
    // Finding this one method proves that the class itself loads, so the defaults below come from
    // missing methods.
    ASSERT_TRUE(eng::JniHelper::getStaticMethodInfo(info, kJavaUtilitiesClass, "unrelated", "()I"));
    env->DeleteLocalRef(info.classID);  // the class is there, its methods are not

    const std::string output = CaptureOutput([&] {
        ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
        // Repeating the calls in a small local frame makes leaked references add up until the JVM
        // warns.
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(manager_->GetAndroidPlatform(), 0);
            EXPECT_EQ(manager_->androidPlatform, 0);  // not cached: asked again next time
            EXPECT_FALSE(manager_->IsTablet());
            EXPECT_EQ(manager_->GetAppVersionString(), "");
            EXPECT_EQ(manager_->GetAppBuildString(), "");
            EXPECT_EQ(manager_->GenerateUUID(), "");
            EXPECT_EQ(manager_->GetTimeIntervalFromDateInLocalTime("a", "b"), 0.0);
            EXPECT_EQ(manager_->GetTimeIntervalBetweenDates("a", "b"), 0.0);
            // Both dates contain a blank, so they pass the format check and the call gets as far
            // as Java; a rejected date would give -1.
            EXPECT_EQ(manager_->GetDaysBetweenDateTimes("2026-12-01 1", "2026-12-04 2"), 0);
            EXPECT_EQ(manager_->FormatTimeToDate(5.0), "");
            EXPECT_FALSE(CallJavaBooleanMethod(kJavaUtilitiesClass, "isTablet"));
            manager_->SendEmail("a", "b", "c");
            CallJavaVoidMethodWithIntParam(kJavaUtilitiesClass, "quitApp", 1);
            EXPECT_EQ(manager_->OpenAppStore(5, true), 0);
        }
        env->PopLocalFrame(nullptr);
    });
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 2000);
    // Looking up a missing method raises a Java error, and none of it may reach the output.
    EXPECT_EQ(output.find("Exception"), std::string::npos) << output.substr(0, 2000);
}

TEST_F(PlatformJniMissingTest, QuitStillSaves) {
    manager_->setHighScore(12);
    manager_->QuitApplication();
    // The fallback of -1 tells a score that was never saved from the 12 that was.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("HighScore", -1), 12);
}

}  // namespace
}  // namespace launchtest
