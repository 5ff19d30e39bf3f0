#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/jni/JniHelper.h"
#include "platform/kit/AdColony.h"
#include "platform/kit/AdMob.h"
#include "platform/kit/CallLog.h"
#include "platform/kit/Chartboost.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/UnityAds.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/AdManager.h"
#include "services/CloudStoreManager.h"
#include "services/SocialGamingManager.h"
#include "tests/framework_events/EventsFixture.h"

namespace svtest {

namespace kit = eng::kit;

constexpr const char* kRecorder = "eng/test/Recorder";
constexpr const char* kGameCircle = "com/emberwombatgames/android/GameCircleManager";

// ---- The Java doubles' call log and programmed answers (tests/java/eng/test/Recorder).

// The Java calls recorded since the last take, one a line.
inline std::string JavaCalls() {
    return eng::JniHelper::callStaticStringMethod(kRecorder, "takeCalls", "()Ljava/lang/String;");
}
// The same without the package-name lookups, through which the game manager learns the
// store (they repeat at every call while the store is unknown).
inline std::string ServiceCalls() {
    const std::string lookup = "Utilities.getAppPackageName()";
    std::string all = JavaCalls() + "\n", out;
    for (std::size_t start = 0, end; (end = all.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = all.substr(start, end - start);
        if (line.empty() || line == lookup) continue;
        out += (out.empty() ? "" : "\n") + line;
    }
    return out;
}
inline void Answer(const std::string& key, const std::string& value) {
    eng::JniHelper::callStaticVoidMethod(kRecorder, "setAnswer",
                                         "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
}
inline void NullAnswer(const std::string& key) {
    eng::JniHelper::callStaticVoidMethod(kRecorder, "setNullAnswer", "(Ljava/lang/String;)V", key);
}

// The kit calls since the last clear whose entries start with `prefix`; the log is emptied.
inline std::vector<std::string> KitCalls(const std::string& prefix = "") {
    std::vector<std::string> calls = kit::CallLog::entriesFor(prefix);
    kit::CallLog::clear();
    return calls;
}

// The kit, the Java doubles and the service singletons at their start state, a fixed
// clock, and the three scenes with their recording layers. URLs go to a fake opener that
// writes each one down.
class ServicesTest : public evtest::EventsTest {
  protected:
    void SetUp() override {
        EventsTest::SetUp();
        eng::MainThreadQueue::instance().bindToCurrentThread();
        ResetKit();
        AdManager::Instance()->Reset();
        SocialGamingManager::Instance()->Reset();
        CloudStoreManager::Instance()->Reset();
        eng::JniHelper::callStaticVoidMethod(kRecorder, "clearAnswers", "()V");
        eng::JniHelper::callStaticVoidMethod(kGameCircle, "clearCloud", "()V");
        JavaCalls();
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(kStartTime);
        links_ = dir_ / "links";
        const std::string opener =
            dir_.write("fake-opener", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + links_ + "\"\n");
        ::chmod(opener.c_str(), 0755);
        eng::Application::setUrlOpener(opener);
    }
    void TearDown() override {
        eng::Application::waitForUrlOpeners();
        eng::Application::setUrlOpener("");
        AdManager::Instance()->Reset();
        ResetKit();
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(-1.0);
        EventsTest::TearDown();
    }

    static void ResetKit() {
        kit::AdMob::reset();
        kit::AdColony::reset();
        kit::Chartboost::reset();
        kit::UnityAds::reset();
        kit::GameServices::reset();
        kit::CallLog::clear();
    }

    // The store the game manager reports; for 0 the package name cannot be read.
    void SetStore(int kind) {
        manager_->androidPlatform = kind;
        if (kind == 0) NullAnswer("Utilities.getAppPackageName");
    }

    // The clock `seconds` after the start time.
    static void SetClock(double seconds) {
        GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(kStartTime + seconds);
    }

    // The links opened since the last call, one a line.
    std::string Opened() {
        eng::Application::waitForUrlOpeners();
        std::string text = testsupport::readFile(links_);
        std::remove(links_.c_str());
        return text;
    }

    static constexpr double kStartTime = 1.0e6;  // seconds
    std::string links_;
};

}  // namespace svtest
