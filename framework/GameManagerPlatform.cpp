// Device and platform queries, the app utilities of the Java side, dates, the store number
// and the store links.
#include <jni.h>

#include "framework/AppStoreLinks.h"
#include "framework/GameManagerBase.h"
#include "framework/JavaCalls.h"
#include "platform/jni/JniHelper.h"
#include "platform/scene/Director.h"

namespace {

// Answers device and store queries by comparing platform codes or by calling static Java methods
// through JNI, with signature strings that must match the Java declarations. The store number is
// worked out from the package name and kept in androidPlatform, and OpenAppStore uses it to find
// the link to open. Dates travel as text, and the interval between them is computed on the Java
// side.
constexpr const char* kStringResult = "()Ljava/lang/String;";
constexpr const char* kTwoStringsToDouble = "(Ljava/lang/String;Ljava/lang/String;)D";

std::string CallUtilitiesString(const char* method) {
    return eng::JniHelper::callStaticStringMethod(kJavaUtilitiesClass, method, kStringResult);
}

// The date part of "date time": what precedes the first blank; false without a blank.
bool DatePart(const std::string& dateTime, std::string& date) {
    const std::size_t blank = dateTime.find(' ');
    if (dateTime.empty() || blank == std::string::npos) return false;
    // The output is written only on success; a failed call leaves it as it was.
    date = dateTime.substr(0, blank);
    return true;
}

}  // namespace

bool GameManagerBase::IsTablet() const {
    const int platform = GetTargetPlatform();
    if (platform == kPlatformIPad) return true;
    if (platform == kPlatformAndroid) return CallJavaBooleanMethod(kJavaUtilitiesClass, "isTablet");
    return false;
}

bool GameManagerBase::IsDesktopOS() { return GetTargetPlatform() < kPlatformAndroid; }

bool GameManagerBase::IsTouchOS() {
    const int platform = GetTargetPlatform();
    // Relies on the order of the platform codes: the touch platforms form one run from Android to
    // iPad, and IsDesktopOS takes everything below Android as desktop.
    return platform >= kPlatformAndroid && platform <= kPlatformIPad;
}

bool GameManagerBase::IsDeviceSD() const {
    if (!IsTouchOS()) return false;
    const eng::Size frame = eng::Director::getInstance().getFrameSize();
    // The short side follows from the orientation: a landscape frame of 1024 by 768 is judged by
    // its height, and 768 still counts as SD because the bound is included.
    const float shortSide = orientation != 0 ? frame.width : frame.height;
    return shortSide <= 768.0f;
}

bool GameManagerBase::IsAlphanumericKeyCode(int keyCode) {
    // Three ranges with both ends included, holding 10, 26 and 26 codes; the codes in the gaps,
    // such as 86 to 92, are rejected.
    return (keyCode >= 76 && keyCode <= 85) || (keyCode >= 93 && keyCode <= 118) ||
           (keyCode >= 124 && keyCode <= 149);
}

std::string GameManagerBase::GetAppVersionString() const {
    return CallUtilitiesString("getAppVersionString");
}

std::string GameManagerBase::GetAppBuildString() const {
    return CallUtilitiesString("getAppBuildString");
}

std::string GameManagerBase::GenerateUUID() const { return CallUtilitiesString("generateUUID"); }

void GameManagerBase::QuitApplication() {
    // Runs before the Java call, because nothing placed after a request to quit can be relied on
    // to run.
    OnApplicationQuit();
    CallJavaVoidMethod(kJavaUtilitiesClass, "quitApp");
}

void GameManagerBase::SendEmail(const std::string& a, const std::string& b, const std::string& c) {
    eng::JniHelper::callStaticVoidMethod(
        kJavaUtilitiesClass, "sendEmail",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c);
}

double GameManagerBase::GetTimeIntervalFromDateInLocalTime(const std::string& a,
                                                           const std::string& b) const {
    // Empty text is answered here without a call to Java; the caller cannot tell this 0.0 from the
    // interval of two equal dates.
    if (a.empty() || b.empty()) return 0.0;
    return eng::JniHelper::callStaticDoubleMethod(
        kJavaUtilitiesClass, "getTimeIntervalFromDateInLocalTime", kTwoStringsToDouble, a, b);
}

double GameManagerBase::GetTimeIntervalBetweenDates(const std::string& a,
                                                    const std::string& b) const {
    if (a.empty() || b.empty()) return 0.0;
    return eng::JniHelper::callStaticDoubleMethod(
        kJavaUtilitiesClass, "getGetTimeIntervalBetweenDates", kTwoStringsToDouble, a, b);
}

int GameManagerBase::GetDaysBetweenDateTimes(const std::string& a, const std::string& b) const {
    std::string dayA, dayB;
    if (!DatePart(a, dayA) || !DatePart(b, dayB)) return -1;
    // Both times are replaced by midnight so that calendar days are counted: 23:50 and 00:10 on
    // the next day are only 20 minutes apart, but their midnights are 86400 seconds apart, which
    // gives 1.
    const double seconds = GetTimeIntervalBetweenDates(dayA + " 00:00:00", dayB + " 00:00:00");
    // A negative interval gives the same -1 as a text without a time part, so the order of the
    // arguments matters.
    if (seconds < 0.0) return -1;
    return static_cast<int>(seconds / 86400.0);
}

std::string GameManagerBase::FormatTimeToDate(double seconds) const {
    return eng::JniHelper::callStaticStringMethod(kJavaUtilitiesClass, "timeToDate",
                                                  "(D)Ljava/lang/String;", seconds);
}

int GameManagerBase::GetAndroidPlatform() {
    // Zero means that no store number is held yet; any other value is reused without another JNI
    // call.
    if (androidPlatform != 0) return androidPlatform;
    eng::JniMethodInfo info;
    if (!eng::JniHelper::getStaticMethodInfo(info, kJavaUtilitiesClass, "getAppPackageName",
                                             kStringResult))
        return 0;
    auto name = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    // Must come before the string conversion and further calls, since most JNI functions may not
    // be called while an exception is pending.
    const bool failed = eng::JniHelper::clearException(info.env);
    // A null name or a thrown exception is a package name that could not be read: 0, and
    // the next call asks again.
    const bool readable = !failed && name != nullptr;
    const std::string packageName = readable ? eng::JniHelper::jstring2string(name) : "";
    // Released only after the text has been copied out. Local references otherwise stay in a
    // limited table until control returns to Java.
    if (name) info.env->DeleteLocalRef(name);
    info.env->DeleteLocalRef(info.classID);
    if (!readable) return 0;
    androidPlatform = AppStoreLinks::StoreFromPackageName(packageName);
    return androidPlatform;
}

int GameManagerBase::OpenAppStore(int gameId, bool fullEdition) {
    const int store = GetAndroidPlatform();
    if (store == AppStoreLinks::kStoreUnknown) return 0;
    const std::string entry = AppStoreLinks::EntryFor(store, gameId, fullEdition);
    // A store without an entry for this game and edition ends in the same 0 as an unknown store,
    // and nothing is opened.
    if (entry.empty()) return 0;
    return AppStoreLinks::Open(entry);
}
