/*
 * Feeds a GameManager share results, score reports and push notifications, and checks what its two
 * scenes hear and what gets printed. A test programs the login answer on the Java side, sets
 * sharePending, then reports a result either directly on the manager or through the kit modules
 * that know it as their listener. Both recording layers append to one shared log, so one string
 * shows which scenes were told and in which order. Reports made on another thread show up only
 * after that thread is joined and one mainLoop call has run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/GameScene.h"
#include "framework/MenuScene.h"
#include "game/manager/GameManager.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/Push.h"
#include "platform/kit/Share.h"
#include "platform/thread/MainThreadQueue.h"
#include "tests/framework/FrameworkTestSupport.h"
#include "tests/support/JvmSupport.h"

namespace evtest {
namespace {

using Log = std::vector<std::string>;
using eng::kit::ShareResponse;

// The one JVM of this binary: the social network tells its login state through the Java
// side, whose double answers as programmed.
const auto* const g_jvm =
    ::testing::AddGlobalTestEnvironment(new testsupport::JvmEnvironment(TEST_JAVA_CLASSES));

// The answer is programmed as text. SetUp clears the programmed answers, so a test starts without
// one, which the manager takes as not logged in.
void SetLoggedIn(bool loggedIn) {
    eng::JniHelper::callStaticVoidMethod("eng/test/Recorder", "setAnswer",
                                         "(Ljava/lang/String;Ljava/lang/String;)V",
                                         "FacebookManager.isLoggedIn", loggedIn ? "true" : "false");
}

// The game's manager with a menu and a game scene, each holding one recording layer, and
// registered with the kit's three modules as the launch registers it.
class ServiceListenersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Makes the test's own thread the main thread: calls made here on the manager act at once,
        // while those from a std::thread have to wait for a frame.
        eng::MainThreadQueue::instance().bindToCurrentThread();
        eng::Director::getInstance().reset();
        eng::Application::setTargetPlatform(eng::Application::Platform::OS_ANDROID);
        eng::UserDefault::getInstance()->setStorePath(dir_.file("store.kvs"));
        AppConfig::Instance()->ResetToDefaults();
        FacebookManager::Instance()->Reset();
        eng::JniHelper::callStaticVoidMethod("eng/test/Recorder", "clearAnswers", "()V");
        eng::kit::Share::reset();
        eng::kit::GameServices::reset();
        eng::kit::Push::reset();
        manager_ = new GameManager();
        auto* menu = MenuScene::create();
        auto* game = GameScene::create();
        menu->retain();  // the manager's references, released by its destructor
        game->retain();
        menu->addChild(fwtest::RecordingCommonLayer::make("menu", &log_), 0);
        game->addChild(fwtest::RecordingGameLayer::make("play", &log_), 0);
        manager_->menuScene = menu;
        manager_->gameScene = game;
        // The manager is registered last, when both scenes are in place, so a report that comes in
        // through the kit finds somebody to tell.
        eng::kit::GameServices::setListener(manager_);
        eng::kit::Share::setListener(manager_);
        eng::kit::Push::setListener(manager_);
    }
    void TearDown() override {
        // The Director is reset while the manager and its scenes still exist; deleting the manager
        // then gives up the two references taken in SetUp.
        eng::Director::getInstance().reset();
        delete manager_;
        eng::kit::Share::reset();
        eng::kit::GameServices::reset();
        eng::kit::Push::reset();
        FacebookManager::Instance()->Reset();
        eng::Application::resetTargetPlatform();
    }

    // The defaults let a case name only the state where error and platform play no part.
    static ShareResponse Response(int state, const std::string& error = "", int platform = 0) {
        ShareResponse r;
        r.state = state;
        r.error = error;
        r.platform = platform;
        return r;
    }
    // The result both scenes were told, or "none".
    std::string Told() const {
        // One result makes exactly two entries, one per scene. A result told to one scene only, or
        // told twice, gives "unexpected" and so fails every comparison.
        if (log_.empty()) return "none";
        if (log_.size() != 2) return "unexpected";
        return log_[0] + " " + log_[1];
    }
    // Both(2) is "menu:OnSocialShareDone(2) play:OnSocialShareDone(2)", which also fixes the
    // order: menu scene first, then game scene.
    static std::string Both(int result) {
        const std::string r = "(" + std::to_string(result) + ")";
        return "menu:OnSocialShareDone" + r + " play:OnSocialShareDone" + r;
    }

    fwtest::TempDir dir_;
    GameManager* manager_ = nullptr;
    // The layers are given a pointer to this log, so it has to outlive them. It does, because
    // TearDown deletes the manager before the fixture's members are destroyed.
    Log log_;
};

// State 3 ends the share with 0, states 5 and 8 with 1. State 4 depends on more: 4 when not logged
// in, 3 when logged in with exactly the needsApp text and platform 2, and 2 for the other
// logged-in cases.
TEST_F(ServiceListenersTest, ShareStatesEndAPendingShareWithTheirResult) {
    const std::string needsApp = "FB Dialog share need fb app";
    struct Case {
        ShareResponse response;
        bool loggedIn;
        int result;  // -1: none, the share stays pending
    } cases[] = {
        {Response(3), false, 0},
        {Response(4, needsApp, 0), true, 2},
        {Response(4, needsApp, 3), true, 2},
        {Response(4, needsApp, 2), true, 3},
        {Response(4, needsApp + " ", 2), true, 2},  // the comparison is exact
        {Response(4, "timeout", 2), true, 2},
        {Response(4, needsApp, 2), false, 4},
        {Response(5), false, 1},
        {Response(8), false, 1},
        {Response(6), false, -1},
        {Response(7), false, -1},
        {Response(2), false, -1},
        {Response(9), false, -1},
        {Response(-1), false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.response.state) + " platform " +
                     std::to_string(c.response.platform) + " error '" + c.response.error + "'");
        // Each case starts afresh: the log would otherwise keep the last result, and sharePending
        // is cleared by the cases that end the share.
        log_.clear();
        SetLoggedIn(c.loggedIn);
        manager_->sharePending = true;
        manager_->onShareState(c.response);
        EXPECT_EQ(Told(), c.result < 0 ? "none" : Both(c.result));
        EXPECT_EQ(manager_->sharePending, c.result < 0);
    }
}

TEST_F(ServiceListenersTest, OnlyAPendingShareHearsAResult) {
    manager_->onShareState(Response(3));
    EXPECT_EQ(Told(), "none");

    manager_->sharePending = true;
    manager_->onShareState(Response(7));  // still under way
    EXPECT_TRUE(manager_->sharePending);
    manager_->onShareState(Response(3));
    EXPECT_EQ(Told(), Both(0));
    // Without this the two entries of the first result would still be in the log and "none" could
    // not show that the second answer was dropped.
    log_.clear();
    manager_->onShareState(Response(5));  // a second answer after the end
    EXPECT_EQ(Told(), "none");
}

// A failure here is judged like state 4 with platform 2: the same text gives 4 without a login and
// 3 with one. A success gives 0 even if an error text comes with it.
TEST_F(ServiceListenersTest, TheNetworksOwnShareJoinsTheSamePath) {
    manager_->OnNativeFacebookShareResult(true, "");  // nothing pending
    EXPECT_EQ(Told(), "none");
    manager_->sharePending = true;
    manager_->OnNativeFacebookShareResult(false, "FB Dialog share need fb app");
    EXPECT_EQ(Told(), Both(4));  // not logged in
    log_.clear();
    SetLoggedIn(true);
    manager_->sharePending = true;
    manager_->OnNativeFacebookShareResult(false, "FB Dialog share need fb app");
    EXPECT_EQ(Told(), Both(3));
    log_.clear();
    manager_->sharePending = true;
    manager_->OnNativeFacebookShareResult(true, "ignored");
    EXPECT_EQ(Told(), Both(0));
    EXPECT_FALSE(manager_->sharePending);
}

// The kit's reports from its own thread reach the scenes only on the main thread, at the
// start of the next frame; so does a direct call made on another thread.
TEST_F(ServiceListenersTest, ReportsFromOtherThreadsWaitForTheMainThread) {
    manager_->sharePending = true;
    std::thread kit([] {
        eng::kit::Share::fire([](eng::kit::ShareListener& l) {
            ShareResponse r;
            r.state = 3;
            l.onShareState(r);
        });
    });
    // After the join the report has surely been made, so an empty log means that it is queued and
    // not merely late.
    kit.join();
    EXPECT_EQ(Told(), "none");
    eng::Director::getInstance().mainLoop(fwtest::kFrame);
    EXPECT_EQ(Told(), Both(0));

    log_.clear();
    manager_->sharePending = true;
    // Both calls are queued in order. The first ends the share with 1, and the second finds
    // nothing pending when it runs. Were sharePending read on the calling thread, both would pass
    // and the log would hold four entries.
    std::thread direct([this] {
        manager_->onShareState(Response(5));
        manager_->OnNativeFacebookShareResult(true, "");
    });
    direct.join();
    EXPECT_TRUE(manager_->sharePending);
    EXPECT_EQ(Told(), "none");
    eng::Director::getInstance().mainLoop(fwtest::kFrame);
    EXPECT_EQ(Told(), Both(1));  // the second answer found the share ended
    EXPECT_FALSE(manager_->sharePending);
}

TEST_F(ServiceListenersTest, TraceLinesForScoresAndNotifications) {
    testing::internal::CaptureStdout();
    std::thread kit([] {
        eng::kit::GameServices::fire([](eng::kit::GameServicesListener& l) {
            l.onConnectionStatusChanged(1);
            // The score needs more than 32 bits, so a value narrowed on its way to the trace line
            // would print as another number.
            l.onScoreSubmitted("Highscores", 123456789012L, true, false, true);
            l.onIncrementalAchievementUnlocked("a");
            l.onIncrementalAchievementStep("a", 0.5);
            l.onAchievementUnlocked("a", true);
        });
        eng::kit::Push::fire([](eng::kit::PushListener& l) {
            l.onSendTag(true, "k", "v");
            l.onGetTags("{}");
            l.onIdsAvailable("user", "token");
            l.onPostNotification(true, "m");
            l.onNotification(true, "Wave 7", "{\"x\":1}");
            l.onNotificationOpened("opened");
            l.onNotificationReceived("received");
        });
    });
    kit.join();
    eng::Director::getInstance().mainLoop(fwtest::kFrame);
    std::fflush(stdout);
    // The whole output is compared: of the twelve reports only these four print a line, in the
    // order they were fired.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "onScoreSubmitted: Highscores, 123456789012\n"
              "onNotification: Wave 7, {\"x\":1}\n"
              "onNotificationOpened: opened\n"
              "onNotificationReceived: received\n");
    EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace evtest
