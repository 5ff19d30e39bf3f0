/*
 * Checks, against Java test classes in a running JVM, that the JNI helper finds static methods,
 * converts arguments and results, and turns failures into default values with no Java exception
 * left pending. Calls go through JniHelper to a probe class or to doubles of the app's classes;
 * what Java saw comes back as text from the recorder class and is compared with the expected
 * lines. The recorded calls and programmed answers are kept on the Java side, so the fixture
 * empties both before a test body runs. Where a test receives a raw local reference, it has to
 * release it itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "platform/jni/JniHelper.h"
#include "tests/support/JvmSupport.h"

using eng::JniHelper;
using eng::JniMethodInfo;

namespace {

// Class names are written with slashes, the form JNI lookups take; a dotted name would not be
// found.
const char* const kProbe = "eng/test/JniProbe";
// The Java side's log of calls and store of programmed answers: takeCalls, clearAnswers and
// setAnswer are called on it.
const char* const kRecorder = "eng/test/Recorder";
const char* const kUtilities = "com/emberwombatgames/android/Utilities";

// Registered by a static initializer because the environment must be known before the tests start
// running. GoogleTest takes ownership of the object and deletes it, so nothing here may do so; the
// variable exists to give the registration a place to happen.
const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(TEST_JAVA_CLASSES));

using testsupport::CaptureOutput;

// Gives each test the JNIEnv of its own thread and an empty recorder, and checks afterwards that
// no exception was left behind.
class JniHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
        // The result is dropped on purpose: the call is made to empty the record, so that a later
        // takeCalls returns just the calls of the test body.
        takeCalls();
        JniHelper::callStaticVoidMethod(kRecorder, "clearAnswers", "()V");
    }
    // Most JNI functions may not be called while an exception is pending. Checking after each test
    // pins a leftover exception on the test that caused it instead of on the next one.
    void TearDown() override { EXPECT_FALSE(env->ExceptionCheck()); }

    // Returns the calls recorded since the last take, joined by newlines, and empties the record;
    // no calls give "". It goes through the helper under test, so a failed fetch would read as ""
    // too.
    static std::string takeCalls() {
        return JniHelper::callStaticStringMethod(kRecorder, "takeCalls", "()Ljava/lang/String;");
    }

    // Valid on the thread that ran SetUp and no other, since a JNIEnv belongs to one thread.
    // Another thread may compare the pointer but must get its own through getEnv to make calls.
    JNIEnv* env = nullptr;
};

// Covers the lookup on its own: a hit fills env, classID and methodID so that raw JNI calls can
// use them, and a miss must leave all traces of the attempt behind it.
TEST_F(JniHelperTest, FindsStaticMethodsAndReportsMissingOnesCleanly) {
    JniMethodInfo info;
    ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kProbe, "add", "(II)I"));
    EXPECT_EQ(info.env, env);
    EXPECT_EQ(info.env->CallStaticIntMethod(info.classID, info.methodID, 40, 2), 42);
    // A successful lookup hands the caller a local reference to the class, so the caller deletes
    // it.
    env->DeleteLocalRef(info.classID);

    // One row for each way a lookup can miss: unknown class, unknown method, a signature that does
    // not match, a signature that cannot be parsed, and a malformed class name.
    struct Missing {
        const char* cls;
        const char* method;
        const char* signature;
    } missing[] = {
        {"eng/test/NoSuchClass", "add", "(II)I"},
        {kProbe, "noSuchMethod", "()V"},
        {kProbe, "add", "(JJ)J"},  // the name is there, the signature is not
        {kProbe, "add", "not a signature"},
        {"not/a/valid/class/path;", "add", "(II)I"},
    };
    for (const Missing& m : missing) {
        JniMethodInfo none;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(none, m.cls, m.method, m.signature))
            << m.cls << '.' << m.method << m.signature;
        // A failed JNI lookup raises a Java error such as NoSuchMethodError. The helper has to
        // clear it, or the next row's lookup would start with an exception pending.
        EXPECT_FALSE(env->ExceptionCheck());
        // Null fields after a miss let a caller decide by classID whether there is a reference to
        // delete, as the loop over the app's methods further down does.
        EXPECT_EQ(none.classID, nullptr);
        EXPECT_EQ(none.methodID, nullptr);
    }
}

// Runs each return type once with matching arguments. The last call packs all the argument types
// into one signature: 1LL << 40 is 1099511627776, more than 32 bits hold, so a J cut down to an
// int would show, and the int 2 at a D place must arrive as 2.0.
TEST_F(JniHelperTest, CallsOfEveryTypeReturnJavasAnswer) {
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kProbe, "isEven", "(I)Z", 4));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kProbe, "isEven", "(I)Z", 7));
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", -5, 3), -2);
    // 1.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(JniHelper::callStaticFloatMethod(kProbe, "half", "(F)F", 3.0f), 1.5f);
    // The int 3 fills a D place. The expected value is computed in double as well, because 0.1 * 3
    // is 0.30000000000000004 and the literal 0.3 would not compare equal.
    EXPECT_EQ(JniHelper::callStaticDoubleMethod(kProbe, "scale", "(DD)D", 0.1, 3), 0.1 * 3);
    // One std::string and one literal, so both kinds of C++ text are converted in the same call.
    EXPECT_EQ(JniHelper::callStaticStringMethod(
                  kProbe, "concat", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                  std::string("space "), "ship"),
              "space ship");
    // A null Java string reads as an empty one. In this form null, "" and a failed call look
    // alike; the checked form is what separates the failure.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "nothing", "()Ljava/lang/String;"), "");
    JniHelper::callStaticVoidMethod(kProbe, "touch", "(Ljava/lang/String;)V", "here");
    EXPECT_EQ(takeCalls(), "touch(here)");

    // Each argument is converted to the type the signature gives at its place.
    EXPECT_EQ(JniHelper::callStaticStringMethod(
                  kProbe, "describe", "(ZBCSIJFDLjava/lang/String;)Ljava/lang/String;", true, -3,
                  65, 300, 123456, 1LL << 40, 0.5f, 2, "end"),
              "true -3 65 300 123456 1099511627776 0.5 2.0 end");
}

// The checked forms tell a call made from one skipped, and leave the caller's value alone
// when it was skipped.
TEST_F(JniHelperTest, CheckedCallsTellWhetherTheMethodRan) {
    // -1 is neither the right answer, 42, nor the default, 0, so an unwanted write to n cannot go
    // unnoticed. It is set again before the failing calls.
    int n = -1;
    EXPECT_TRUE(JniHelper::tryCallStaticIntMethod(n, kProbe, "add", "(II)I", 40, 2));
    EXPECT_EQ(n, 42);
    n = -1;
    // Here the method is found and entered but ends in an exception; that counts as a failure just
    // as a missing method does.
    EXPECT_FALSE(JniHelper::tryCallStaticIntMethod(n, kProbe, "fail", "(I)I", 1));  // throws
    EXPECT_FALSE(JniHelper::tryCallStaticIntMethod(n, kProbe, "missing", "(I)I", 1));
    EXPECT_FALSE(JniHelper::tryCallStaticIntMethod(n, kProbe, "add", "(II)I", 1));  // arity
    EXPECT_EQ(n, -1);
    bool even = false;
    EXPECT_TRUE(JniHelper::tryCallStaticBooleanMethod(even, kProbe, "isEven", "(I)Z", 8));
    EXPECT_TRUE(even);
    float half = 9.0f;
    EXPECT_TRUE(JniHelper::tryCallStaticFloatMethod(half, kProbe, "half", "(F)F", 3.0f));
    EXPECT_EQ(half, 1.5f);
    double scaled = 9.0;
    // scale exists as (DD)D, so asking for (D)D fails at the lookup and scaled keeps its 9.0.
    EXPECT_FALSE(JniHelper::tryCallStaticDoubleMethod(scaled, kProbe, "scale", "(D)D", 1.0));
    EXPECT_EQ(scaled, 9.0);
    std::string text = "kept";
    // A null result is still a call that ran: the answer is true and the text is overwritten with
    // "". In the next case no such method exists, so the answer is false and "kept" stays.
    EXPECT_TRUE(
        JniHelper::tryCallStaticStringMethod(text, kProbe, "nothing", "()Ljava/lang/String;"));
    EXPECT_EQ(text, "");  // null
    text = "kept";
    EXPECT_FALSE(
        JniHelper::tryCallStaticStringMethod(text, kProbe, "none", "()Ljava/lang/String;"));
    EXPECT_EQ(text, "kept");
    // With no value to hand back, the returned bool is all a void call can tell its caller.
    EXPECT_TRUE(JniHelper::tryCallStaticVoidMethod(kProbe, "touch", "(Ljava/lang/String;)V", "x"));
    EXPECT_FALSE(JniHelper::tryCallStaticVoidMethod(kProbe, "failVoid", "()V"));
    EXPECT_EQ(takeCalls(), "touch(x)");
}

// The unchecked forms report nothing, so their contract is the default value (false, 0, 0.0 or "")
// plus a cleared exception, whatever went wrong.
TEST_F(JniHelperTest, MissingMethodsAndFailuresGiveTheDefault) {
    const char* cls = "eng/test/Nowhere";
    // A void call has no default to compare; the ExceptionCheck after this group is what verifies
    // it.
    JniHelper::callStaticVoidMethod(cls, "quitApp", "()V");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod(kProbe, "isTablet", "()Z"));
    // The single argument fits the signature given here, but the probe's add takes two ints, so
    // the lookup is what fails.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(I)I", 1), 0);
    EXPECT_EQ(JniHelper::callStaticFloatMethod(cls, "f", "()F"), 0.0f);
    EXPECT_EQ(JniHelper::callStaticDoubleMethod(kProbe, "scale", "(D)D", 1.0), 0.0);
    EXPECT_EQ(JniHelper::callStaticStringMethod(cls, "s", "()Ljava/lang/String;"), "");
    EXPECT_FALSE(env->ExceptionCheck());

    // A method that throws: the exception is cleared and the default comes back.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "fail", "(I)I", 3), 0);
    EXPECT_FALSE(env->ExceptionCheck());
    JniHelper::callStaticVoidMethod(kProbe, "failVoid", "()V");
    EXPECT_FALSE(env->ExceptionCheck());

    // Arguments that do not fit the signature: no call is made.
    JniHelper::callStaticVoidMethod(kProbe, "touch", "(Ljava/lang/String;)V", 5);
    // Too few arguments, then too many: the count must match the signature exactly, in both
    // directions.
    JniHelper::callStaticVoidMethod(kProbe, "touch", "(Ljava/lang/String;)V");
    JniHelper::callStaticVoidMethod(kProbe, "touch", "(Ljava/lang/String;)V", "a", "b");
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 1.5, 2), 0);
    // A return type other than the call's.
    EXPECT_EQ(JniHelper::callStaticIntMethod(kProbe, "isEven", "(I)Z", 2), 0);
    // The method exists and is asked for by its true signature, but it returns Object; the string
    // form refuses that instead of treating the object as a jstring.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "anObject", "()Ljava/lang/Object;"), "");
    // touch records itself when it runs, so an empty record proves that none of the three
    // misfitting touch calls reached Java.
    EXPECT_EQ(takeCalls(), "");
}

// JNI's own UTF functions use a modified UTF-8, in which U+0000 takes two bytes and characters
// outside the BMP are written as surrogate pairs. The cases with a NUL and a four-byte character
// therefore fail if standard UTF-8 is passed straight through them.
TEST_F(JniHelperTest, StringsCrossInBothDirectionsAsUtf8) {
    struct Case {
        // A std::string, not a char pointer, because one case holds a NUL in the middle: its
        // length of 3 has to be kept.
        std::string text;
        const char* codePoints;  // as Java counts them
    } cases[] = {
        {"plain", "70 6c 61 69 6e"},
        {"caf\xc3\xa9", "63 61 66 e9"},
        {"\xe2\x82\xac", "20ac"},
        {"\xf0\x9f\x9a\x80", "1f680"},  // outside the BMP: one code point, two Java chars
        {std::string("a\0b", 3), "61 0 62"},
        {"", ""},
        {"\xff", "fffd"},  // not UTF-8: replaced
    };
    const char* echo = "(Ljava/lang/String;)Ljava/lang/String;";
    for (const Case& c : cases) {
        // Looks at what Java received, apart from the way back. An echo alone could pass if both
        // directions made the same mistake.
        EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "codePoints", echo, c.text),
                  c.codePoints);
        // The invalid byte reaches Java as U+FFFD and would return as that character's three
        // bytes, so it cannot equal what was sent.
        if (c.text != "\xff") {
            EXPECT_EQ(JniHelper::callStaticStringMethod(kProbe, "echo", echo, c.text), c.text);
        }
    }
    // The new string is a local reference owned by the caller, which is why it is deleted below.
    jstring s = JniHelper::newStringUTF("\xf0\x9f\x9a\x80!");
    ASSERT_NE(s, nullptr);
    // GetStringLength counts UTF-16 units: two surrogates for the first character and one for the
    // exclamation mark.
    EXPECT_EQ(env->GetStringLength(s), 3);
    EXPECT_EQ(JniHelper::jstring2string(s), "\xf0\x9f\x9a\x80!");
    env->DeleteLocalRef(s);
    // Null is accepted and gives "", so callers need no test of their own before converting.
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
}

// Every helper call inside a frame of 16 local references, thousands of times. The checking
// JVM warns once a frame holds more than its capacity plus 32, so a single leaked
// reference per call would show long before the end.
TEST_F(JniHelperTest, NoLocalReferenceIsLeft) {
    const char* twoStrings = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    // The JVM prints its warnings instead of returning an error, so the output has to be captured
    // to be checked.
    std::string output = CaptureOutput([&] {
        // A failing ASSERT returns from the lambda, not from the test, and the code after the
        // capture still runs.
        ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
        // With a limit of 16 + 32 = 48 references, a leak of one per pass would cross it on pass
        // 49 of 2000.
        for (int i = 0; i < 2000; ++i) {
            // The mix takes different ways out of the helper: a string result, a null result, a
            // primitive, a thrown exception, a missing class, and a missing method given a string
            // argument. A reference forgotten on an early exit shows as well as one on the normal
            // path.
            JniHelper::callStaticStringMethod(kProbe, "concat", twoStrings, "a", "b");
            JniHelper::callStaticStringMethod(kProbe, "nothing", "()Ljava/lang/String;");
            JniHelper::callStaticBooleanMethod(kProbe, "isEven", "(I)Z", i);
            JniHelper::callStaticIntMethod(kProbe, "fail", "(I)I", i);
            JniHelper::callStaticVoidMethod("eng/test/Nowhere", "x", "()V");
            JniHelper::callStaticVoidMethod(kProbe, "nothingHere", "(Ljava/lang/String;)V", "x");
            JniHelper::callStaticStringMethod(kUtilities, "getAppPackageName",
                                              "()Ljava/lang/String;");
            JniMethodInfo info;
            if (JniHelper::getStaticMethodInfo(info, kProbe, "add", "(II)I")) {
                // This reference belongs to the caller. Left alone, it would pile up in the frame
                // and trip the check through the test's own doing.
                env->DeleteLocalRef(info.classID);
            }
        }
        // Frees whatever the frame still holds; null means no reference is carried out to the
        // outer frame.
        env->PopLocalFrame(nullptr);
        // getAppPackageName recorded a line on each pass, and those lines are dropped here.
        takeCalls();
    });
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << output.substr(0, 2000);

    // The check itself works: references kept on purpose are reported.
    std::string leaked = CaptureOutput([&] {
        ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
        // 60 strings exceed the limit of 48. They are made with the raw JNI call because the
        // helper's static calls are expected to leave nothing behind.
        for (int i = 0; i < 60; ++i) env->NewStringUTF("kept");
        env->FindClass(kProbe);
        env->PopLocalFrame(nullptr);
    });
    EXPECT_NE(leaked.find("JNI local refs"), std::string::npos) << leaked.substr(0, 2000);
}

// Shows both ways of steering the double, its own setter and the recorder's answers, and that the
// app's methods are recorded with their arguments in call order.
TEST_F(JniHelperTest, TheUtilitiesDoubleAnswersAsProgrammed) {
    const char* getName = "()Ljava/lang/String;";
    EXPECT_EQ(JniHelper::callStaticStringMethod(kUtilities, "getAppPackageName", getName),
              "com.emberwombatgames.test");
    // One setter feeds both package-name getters. It is missing from the expected record below, so
    // setting up a double does not disturb what a test compares.
    JniHelper::callStaticVoidMethod(kUtilities, "setPackageName", "(Ljava/lang/String;)V",
                                    "com.example.store.amazon");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kUtilities, "getAppPackageName", getName),
              "com.example.store.amazon");
    EXPECT_EQ(JniHelper::callStaticStringMethod(kUtilities, "getPackageName", getName),
              "com.example.store.amazon");
    // Answers are keyed by "Class.method" and given as text; "true" comes out of the Z method as
    // the boolean true.
    JniHelper::callStaticVoidMethod(kRecorder, "setAnswer",
                                    "(Ljava/lang/String;Ljava/lang/String;)V", "Utilities.isTablet",
                                    "true");
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod(kUtilities, "isTablet", "()Z"));
    JniHelper::callStaticVoidMethod(kUtilities, "sendEmail",
                                    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                                    "a@b.c", "Hi", "Body");
    // No answer was programmed for timeToDate, so the double falls back to an empty string, yet
    // the call is still recorded.
    EXPECT_EQ(JniHelper::callStaticStringMethod(kUtilities, "timeToDate", "(D)Ljava/lang/String;",
                                                86400.0),
              "");
    EXPECT_EQ(takeCalls(),
              "Utilities.getAppPackageName()\nUtilities.getAppPackageName()\n"
              "Utilities.getPackageName()\nUtilities.isTablet()\n"
              "Utilities.sendEmail(a@b.c, Hi, Body)\nUtilities.timeToDate(86400.0)");
}

// The doubles of the app's Java classes offer every method native code looks up, with
// the signature it uses, so that later tests reach them rather than a default.
TEST_F(JniHelperTest, TheJavaDoublesOfferTheAppsMethods) {
    // Spliced into the signatures below: "(" + s + "F)V" becomes (Ljava/lang/String;F)V.
    const std::string s = "Ljava/lang/String;";
    // The signature is a std::string because it is put together at run time. A name may appear
    // twice with different signatures, as gameRequestActionSend does, since each overload is
    // looked up separately.
    struct Method {
        const char* cls;
        const char* name;
        std::string signature;
    } methods[] = {
        {"AdManager", "initTappx", "(" + s + ")V"},
        {"AdManager", "cacheTappxAd", "()V"},
        {"AdManager", "showTappxAd", "()V"},
        {"AdManager", "canShowTappxAd", "()Z"},
        {"AdManager", "initVungle", "(" + s + s + s + ")V"},
        {"AdManager", "cacheVungleAd", "(" + s + ")V"},
        {"AdManager", "showVungleAd", "(" + s + ")V"},
        {"AdManager", "canShowVungleAd", "(" + s + ")Z"},
        {"AdManager", "initAmazon", "(" + s + "ZZ)V"},
        {"AdManager", "cacheAmazonAd", "(" + s + ")V"},
        {"AdManager", "showAmazonAd", "(" + s + ")V"},
        {"AdManager", "canShowAmazonAd", "(" + s + ")Z"},
        {"GameCircleManager", "isInitialized", "()Z"},
        {"GameCircleManager", "isSignedIn", "()Z"},
        {"GameCircleManager", "signIn", "()V"},
        {"GameCircleManager", "cloudSyncData", "()V"},
        {"GameCircleManager", "showAchievements", "()V"},
        {"GameCircleManager", "submitScore", "(" + s + "I)V"},
        {"GameCircleManager", "updateAchievement", "(" + s + "F)V"},
        {"GameCircleManager", "showLeaderboard", "(" + s + ")V"},
        {"GameCircleManager", "cloudSetBoolForKey", "(" + s + "Z)V"},
        {"GameCircleManager", "cloudSetIntegerForKey", "(" + s + "I)V"},
        {"GameCircleManager", "cloudSetFloatForKey", "(" + s + "F)V"},
        {"GameCircleManager", "cloudSetDoubleForKey", "(" + s + "D)V"},
        {"GameCircleManager", "cloudSetStringForKey", "(" + s + s + ")V"},
        {"GameCircleManager", "cloudGetBoolForKey", "(" + s + "Z)Z"},
        {"GameCircleManager", "cloudGetIntegerForKey", "(" + s + "I)I"},
        {"GameCircleManager", "cloudGetFloatForKey", "(" + s + "F)F"},
        {"GameCircleManager", "cloudGetDoubleForKey", "(" + s + "D)D"},
        {"GameCircleManager", "cloudGetStringForKey", "(" + s + s + ")" + s},
        {"FacebookManager", "init", "()V"},
        {"FacebookManager", "logIn", "()V"},
        {"FacebookManager", "logOut", "()V"},
        {"FacebookManager", "fetchPendingGameRequests", "()V"},
        {"FacebookManager", "isLoggedIn", "()Z"},
        {"FacebookManager", "getMeUserId", "()" + s},
        {"FacebookManager", "getMeDetails", "()" + s},
        {"FacebookManager", "getFetchedFriendsCount", "()I"},
        {"FacebookManager", "getFetchedFriendDetails", "(I)" + s},
        {"FacebookManager", "fetchMeDetails", "(" + s + ")V"},
        {"FacebookManager", "fetchFriendsDetails", "(" + s + ")V"},
        {"FacebookManager", "appEvent", "(" + s + ")V"},
        {"FacebookManager", "deletePendingGameRequest", "(" + s + ")V"},
        {"FacebookManager", "gameRequest", "(" + s + s + s + "Z)V"},
        {"FacebookManager", "gameRequestActionSend", "(" + s + s + s + "Z)V"},
        {"FacebookManager", "gameRequestActionSend", "(" + s + s + s + s + ")V"},
        {"FacebookManager", "gameRequestActionAskFor", "(" + s + s + s + "Z)V"},
        {"Utilities", "isTablet", "()Z"},
        {"Utilities", "getAppVersionString", "()" + s},
        {"Utilities", "getAppBuildString", "()" + s},
        {"Utilities", "generateUUID", "()" + s},
        {"Utilities", "quitApp", "()V"},
        {"Utilities", "sendEmail", "(" + s + s + s + ")V"},
        {"Utilities", "getTimeIntervalFromDateInLocalTime", "(" + s + s + ")D"},
        {"Utilities", "getGetTimeIntervalBetweenDates", "(" + s + s + ")D"},
        {"Utilities", "timeToDate", "(D)" + s},
        {"Utilities", "getAppPackageName", "()" + s},
    };
    for (const Method& m : methods) {
        std::string cls = std::string("com/emberwombatgames/android/") + m.cls;
        JniMethodInfo info;
        // The lookup resolves a method without running it, so entries such as quitApp can be
        // listed. EXPECT, not ASSERT, lets one run name all the methods that are missing.
        EXPECT_TRUE(JniHelper::getStaticMethodInfo(info, cls.c_str(), m.name, m.signature.c_str()))
            << m.cls << '.' << m.name << m.signature;
        // Null after a miss, when there is nothing to release.
        if (info.classID) env->DeleteLocalRef(info.classID);
    }

    // The cloud values of the game-service double read back what was set.
    const char* gc = "com/emberwombatgames/android/GameCircleManager";
    JniHelper::callStaticVoidMethod(gc, "cloudSetDoubleForKey", "(Ljava/lang/String;D)V", "t", 0.1);
    // Both sides hold a 64-bit double, so 0.1 comes back bit for bit. The 5.0 passed as default
    // would show if nothing had been stored.
    EXPECT_EQ(JniHelper::callStaticDoubleMethod(gc, "cloudGetDoubleForKey",
                                                "(Ljava/lang/String;D)D", "t", 5.0),
              0.1);
    EXPECT_EQ(JniHelper::callStaticIntMethod(gc, "cloudGetIntegerForKey", "(Ljava/lang/String;I)I",
                                             "t", 5),
              5);  // another type: the default
    // The stored value lives on the Java side, so it is removed here and not left for a later
    // test.
    JniHelper::callStaticVoidMethod(gc, "clearCloud", "()V");
}

// What the bound natives below received.
std::vector<std::string> g_nativeCalls;

// Joins the name and the texts with single spaces, so {"Vungle", "DEFAULT-1"} under "show" gives
// "show Vungle DEFAULT-1". The strings are arguments of a native call: the JVM releases them when
// the call returns, and they are not deleted here.
void noteNative(JNIEnv* env, const char* name, std::initializer_list<jstring> texts) {
    std::string line = name;
    for (jstring t : texts) line += " " + JniHelper::jstring2string(t);
    g_nativeCalls.push_back(line);
}

// The doubles declare the native entries with the signatures the library exports; binding
// them fails on any difference of name or signature.
TEST_F(JniHelperTest, TheDoublesNativeEntriesBind) {
    using Fn = void*;
    // The JNI struct declares its two texts as non-const char pointers, hence the casts; the
    // values passed are string literals and must not be written to.
    auto v = [](const char* n, const char* sig, Fn f) {
        return JNINativeMethod{const_cast<char*>(n), const_cast<char*>(sig), f};
    };
    const char* ss = "(Ljava/lang/String;Ljava/lang/String;)V";
    // The unary plus turns a lambda without captures into a plain function pointer, which can then
    // be cast. The cast drops the type, so the compiler cannot check a lambda's parameters against
    // its signature string; they must be kept in step by hand, after the JNIEnv and jclass that a
    // static native method receives first.
    JNINativeMethod ads[] = {
        v("nativeOnAdShow", ss, reinterpret_cast<Fn>(+[](JNIEnv* e, jclass, jstring a, jstring b) {
              noteNative(e, "show", {a, b});
          })),
        v("nativeOnAdHide", ss, reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jstring, jstring) {})),
        v("nativeOnVideoAdCompleted", "(Z)V",
          reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jboolean) {})),
        v("nativeOnVungleInitialized", "()V", reinterpret_cast<Fn>(+[](JNIEnv*, jclass) {})),
        v("nativeOnVungleAdCompleted", "(ZLjava/lang/String;)V",
          reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jboolean, jstring) {})),
        v("nativeOnAdLoaded", ss, reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jstring, jstring) {})),
        v("nativeOnAdLoadFailed", ss,
          reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jstring, jstring) {})),
    };
    // Entries of the same shape share one empty function, since for them the binding itself is
    // what is tested.
    auto z = reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jboolean) {});
    auto zs = reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jboolean, jstring) {});
    JNINativeMethod social[] = {
        v("nativeOnLogin", "(Z)V", z),
        v("nativeOnFetchMeDetails", "(Z)V", z),
        v("nativeOnFetchFriendsDetails", "(Z)V", z),
        v("nativeOnGameRequestResult", "(ILjava/lang/String;)V",
          reinterpret_cast<Fn>(+[](JNIEnv*, jclass, jint, jstring) {})),
        v("nativeOnShareResult", "(ZLjava/lang/String;)V", zs),
        v("nativeOnFetchPendingGameRequests", "(Z)V", z),
        v("nativeOnFetchPendingGameRequest",
          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
          reinterpret_cast<Fn>(+[](JNIEnv* e, jclass, jstring a, jstring b, jstring c, jstring d) {
              noteNative(e, "request", {a, b, c, d});
          })),
        v("nativeOnDeletePendingGameRequest", "(ZLjava/lang/String;)V", zs),
    };
    struct Bind {
        const char* cls;
        JNINativeMethod* methods;
        // Written by hand and passed to RegisterNatives, which reads that many elements. It must
        // follow the arrays above when an entry is added or removed: 7 for ads, 8 for social.
        jint count;
    } binds[] = {{"com/emberwombatgames/android/AdManager", ads, 7},
                 {"com/emberwombatgames/android/FacebookManager", social, 8}};
    for (const Bind& b : binds) {
        jclass cls = env->FindClass(b.cls);
        ASSERT_NE(cls, nullptr) << b.cls;
        EXPECT_EQ(env->RegisterNatives(cls, b.methods, b.count), JNI_OK) << b.cls;
        // clearException tells whether an exception was pending. It must be false after a good
        // binding, and after a bad one the clearing lets the loop go on to the next class.
        EXPECT_FALSE(JniHelper::clearException(env));
        env->DeleteLocalRef(cls);
    }

    // The check has teeth: a wrong signature does not bind.
    JNINativeMethod wrong[] = {v("nativeOnLogin", "(I)V", z)};
    jclass fb = env->FindClass("com/emberwombatgames/android/FacebookManager");
    // nativeOnLogin is declared as (Z)V, so no native method matches (I)V and the JVM raises an
    // error as well as returning a failure code.
    EXPECT_NE(env->RegisterNatives(fb, wrong, 1), JNI_OK);
    // Here the exception is expected, and it has to be cleared before the calls that follow.
    EXPECT_TRUE(JniHelper::clearException(env));
    env->DeleteLocalRef(fb);

    // Called as Java would call them, the entries get the strings.
    g_nativeCalls.clear();
    // The call goes from C++ into Java and, through the bound entry, back to the lambda and
    // noteNative. It works only while the natives are registered, so it stands before the
    // unbinding loop.
    JniHelper::callStaticVoidMethod("com/emberwombatgames/android/AdManager", "nativeOnAdShow", ss,
                                    "Vungle", "DEFAULT-1");
    JniHelper::callStaticVoidMethod(
        "com/emberwombatgames/android/FacebookManager", "nativeOnFetchPendingGameRequest",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "id", "from",
        "msg", "data");
    EXPECT_EQ(g_nativeCalls,
              (std::vector<std::string>{"show Vungle DEFAULT-1", "request id from msg data"}));

    // Bindings belong to the Java class and would outlast this test, so they are taken off again.
    for (const Bind& b : binds) {
        jclass cls = env->FindClass(b.cls);
        env->UnregisterNatives(cls);
        env->DeleteLocalRef(cls);
    }
}

// A JNIEnv cannot be shared between threads, so the helper must supply the worker with one of its
// own without an explicit attach by the caller.
TEST_F(JniHelperTest, OtherThreadsAreAttachedOnDemand) {
    int sum = 0;
    bool attachedHere = false;
    // Results are stored in locals captured by reference and checked after join, which keeps them
    // alive long enough and makes reading them free of races.
    std::thread worker([&] {
        JNIEnv* own = JniHelper::getEnv();
        // A pointer different from the test thread's shows that the worker was not simply handed
        // the env of the first caller.
        attachedHere = own != nullptr && own != env;
        sum = JniHelper::callStaticIntMethod(kProbe, "add", "(II)I", 20, 22);
    });
    worker.join();
    EXPECT_TRUE(attachedHere);
    EXPECT_EQ(sum, 42);
}

}  // namespace
