/*
 * Checks what the base manager works out and starts at launch: device flags and scale from
 * platform and frame size, the sound switches from the store, and the ad and social services from
 * the configuration. It also covers saving, the clock and calls from other threads. The launch
 * tests first set the platform, store or AppConfig, then call PreInit or Init and read the
 * manager's fields or a service's init count. Several call Init repeatedly on one manager, which
 * reads its inputs again each time, so the init counts add up within a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <thread>

#include "platform/app/Clock.h"
#include "platform/thread/MainThreadQueue.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace fwtest {
namespace {

using Platform = eng::Application::Platform;

class GameManagerBaseTest : public FrameworkTest {};

// One row: platform, orientation and frame size are the inputs, the rest is what the manager must
// derive from them. In the phone rows orientation 1 goes with an upright frame and 0 with one on
// its side.
struct DeviceCase {
    Platform platform;
    int orientation;
    float w, h;
    bool hd, tall, large, notched;
    float scale;
};

TEST_F(GameManagerBaseTest, DeviceFlagsAndScaleFromPlatformAndFrame) {
    // The 640 x 1136 phone has the same flags on its side as upright, so the test follows the
    // orientation and not simply w. Scale is separate from hdDevice: the 1125 phone is not hd yet
    // has scale 2, and the tablet with orientation 2 is hd yet has scale 1. Android and Linux rows
    // reuse Apple frame sizes to show that size alone sets no flag.
    const DeviceCase cases[] = {
        // A notched phone: 1125 is neither 640 nor at least 1242.
        {Platform::OS_IPHONE, 1, 1125, 2436, false, false, false, true, 2.0f},
        {Platform::OS_IPHONE, 0, 2436, 1125, false, false, false, true, 2.0f},
        {Platform::OS_IPHONE, 1, 640, 1136, true, true, false, false, 2.0f},
        {Platform::OS_IPHONE, 0, 1136, 640, true, true, false, false, 2.0f},
        {Platform::OS_IPHONE, 1, 1242, 2208, true, false, true, false, 2.0f},
        {Platform::OS_IPHONE, 1, 320, 480, false, false, false, false, 1.0f},  // 480 is not > 480
        {Platform::OS_IPAD, 1, 1536, 2048, true, false, false, false, 2.0f},
        {Platform::OS_IPAD, 0, 2048, 1536, true, false, false, false, 2.0f},
        {Platform::OS_IPAD, 1, 768, 1024, false, false, false, false, 1.0f},
        // Orientations other than 0 and 1 keep the scale at 1.
        {Platform::OS_IPAD, 2, 1536, 2048, true, false, false, false, 1.0f},
        {Platform::OS_ANDROID, 1, 1125, 2436, false, false, false, false, 1.0f},
        {Platform::OS_ANDROID, 1, 1536, 2048, false, false, false, false, 1.0f},
        {Platform::OS_LINUX, 1, 1242, 2208, false, false, false, false, 1.0f},
    };
    for (const DeviceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.platform) << " o=" << c.orientation
                                        << " " << c.w << "x" << c.h);
        // Platform and frame must be in place before PreInit and Init, which derive the flags from
        // them.
        eng::Application::setTargetPlatform(c.platform);
        eng::Director::getInstance().setFrameSize(eng::Size(c.w, c.h));
        // A new manager for each row, so no flag can carry over from the row before.
        TestGameManager m;
        m.orientation = c.orientation;
        m.PreInit();
        EXPECT_TRUE(m.Init());
        EXPECT_EQ(m.hdDevice, c.hd);
        EXPECT_EQ(m.tallPhone, c.tall);
        EXPECT_EQ(m.largePhone, c.large);
        EXPECT_EQ(m.notchedPhone, c.notched);
        EXPECT_FLOAT_EQ(m.deviceScaleFactor, c.scale);
        EXPECT_FLOAT_EQ(m.DeprecatedGetDeviceUnitScaleFactor(), c.scale);
    }
}

TEST_F(GameManagerBaseTest, ConstructionDefaults) {
    // Constructing the manager in the fixture is what registered it as the instance.
    EXPECT_EQ(GameManagerBase::Instance(), manager_);
    EXPECT_FALSE(manager_->initDone);
    EXPECT_TRUE(manager_->musicOn);
    EXPECT_TRUE(manager_->soundsOn);
    EXPECT_EQ(manager_->orientation, 0);
    EXPECT_EQ(manager_->designMode, 3);
    EXPECT_EQ(manager_->soundExtension, ".mp3");
    EXPECT_EQ(manager_->musicExtension, ".mp3");
    EXPECT_EQ(manager_->nextGameObjectId, -1);
    EXPECT_EQ(manager_->androidPlatform, 0);
    EXPECT_FALSE(manager_->useSpriteFrameMapping);
    EXPECT_EQ(manager_->crossPromotionLayer, nullptr);
    EXPECT_FLOAT_EQ(manager_->DeprecatedGetUnitScaleFactor(), 1.0f);
    EXPECT_EQ(manager_->GetInvalidAudioId(), -1);
    // Neither the constructor nor the fixture marks the manager as ready; this call does.
    manager_->OnInitDone();
    EXPECT_TRUE(manager_->initDone);
}

TEST_F(GameManagerBaseTest, InitReadsTheSwitchesFromTheStore) {
    manager_->Init();  // empty store: both on
    EXPECT_TRUE(manager_->musicOn);
    EXPECT_TRUE(manager_->soundsOn);

    // Only one key is written, so the missing SoundsOn must still read as on.
    eng::UserDefault::getInstance()->setBoolForKey("MusicOn", false);
    manager_->Init();
    EXPECT_FALSE(manager_->musicOn);
    EXPECT_TRUE(manager_->soundsOn);
    // The mirror image of the case above: with both cases checked, an Init that swapped the two
    // keys would fail.
    eng::UserDefault::getInstance()->setBoolForKey("SoundsOn", false);
    eng::UserDefault::getInstance()->setBoolForKey("MusicOn", true);
    manager_->Init();
    EXPECT_TRUE(manager_->musicOn);
    EXPECT_FALSE(manager_->soundsOn);
}

TEST_F(GameManagerBaseTest, AdManagerStartsOnlyWhenAnAdKindIsOn) {
    manager_->Init();
    EXPECT_EQ(AdManager::Instance()->GetInitCount(), 0);

    // Each round resets the configuration and turns on a single switch, so each ad kind must be
    // enough by itself. The count goes 1, 2, 3, 4, since every such Init starts the ad manager
    // again.
    void (AppConfig::*switches[])(bool) = {
        &AppConfig::setEnableVideoAds, &AppConfig::setEnableInterstitialAds,
        &AppConfig::setEnableBannerAds, &AppConfig::setEnableTappxInterstitialAds};
    int expected = 0;
    for (auto setter : switches) {
        AppConfig::Instance()->ResetToDefaults();
        (AppConfig::Instance()->*setter)(true);
        manager_->Init();
        EXPECT_EQ(AdManager::Instance()->GetInitCount(), ++expected);
    }
    // The cross-promotion and social switches are not ad kinds.
    AppConfig::Instance()->ResetToDefaults();
    AppConfig::Instance()->setEnableEWGAds(true);
    AppConfig::Instance()->setEnableFacebook(true);
    manager_->Init();
    // Still 4 from the loop: this Init must not have started the ad manager.
    EXPECT_EQ(AdManager::Instance()->GetInitCount(), expected);
}

TEST_F(GameManagerBaseTest, AdManagerSplitsTheProviderLists) {
    AppConfig::Instance()->setEnableVideoAds(true);
    // The list is split at the commas and keeps its order. A name without a comma gives a list of
    // one, and a list that was not set gives an empty vector, not one holding an empty string.
    AppConfig::Instance()->setVideoAdProviders("UnityAds,AdMob,Chartboost,AdColony");
    AppConfig::Instance()->setBannerAdProviders("AdMob");
    manager_->Init();
    EXPECT_EQ(AdManager::Instance()->GetVideoAdProviders(),
              (std::vector<std::string>{"UnityAds", "AdMob", "Chartboost", "AdColony"}));
    EXPECT_EQ(AdManager::Instance()->GetBannerAdProviders(), std::vector<std::string>{"AdMob"});
    EXPECT_TRUE(AdManager::Instance()->GetInterstitialAdProviders().empty());
    EXPECT_EQ(AdManager::Instance()->videoAdSelectionMode, 0);
    EXPECT_EQ(AdManager::Instance()->interstitialAdSelectionMode, 0);
}

TEST_F(GameManagerBaseTest, PreInitMakesTheCrossPromotionLayerAndStartsTheSocialNetwork) {
    // Both switches are off after the fixture's reset, so this first call must create and start
    // nothing.
    manager_->PreInit();
    EXPECT_EQ(manager_->crossPromotionLayer, nullptr);
    EXPECT_EQ(FacebookManager::Instance()->GetInitCount(), 0);

    AppConfig::Instance()->setEnableEWGAds(true);
    AppConfig::Instance()->setEnableFacebook(true);
    manager_->androidPlatform = 1;  // a store with games to advertise
    manager_->PreInit();
    // ASSERT and not EXPECT, because the lines below dereference the layer.
    ASSERT_NE(manager_->crossPromotionLayer, nullptr);
    EXPECT_EQ(FacebookManager::Instance()->GetInitCount(), 1);
    Step();  // the factory's autorelease drains: the manager's reference remains
    EXPECT_EQ(manager_->crossPromotionLayer->getReferenceCount(), 1u);
    // The layer would be on screen only if it were both visible and attached, so either one
    // missing is enough.
    EXPECT_FALSE(manager_->crossPromotionLayer->isVisible() &&
                 manager_->crossPromotionLayer->getParent());
}

TEST_F(GameManagerBaseTest, SaveUserDefaultFlushesOnlyWhenAsked) {
    struct stat st;
    const std::string path = eng::UserDefault::getInstance()->getStorePath();
    // The value is in memory only at this point. The store path lies in the test's own folder, so
    // no file may exist until a flush writes it.
    eng::UserDefault::getInstance()->setIntegerForKey("k", 1);
    manager_->SaveUserDefault(false);
    EXPECT_NE(stat(path.c_str(), &st), 0);
    // Quitting saves with the flush flag set, which the recorded calls below show as false, then
    // true.
    manager_->OnApplicationQuit();
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(manager_->saves, (std::vector<bool>{false, true}));
    // What was flushed survives a restart of the store.
    eng::UserDefault::getInstance()->reload();
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("k", 0), 1);
}

TEST_F(GameManagerBaseTest, ClockIsWallTimeUnlessFixed) {
    // time() counts whole seconds, so a later reading cannot be below it unless the system clock
    // is set back. The 5 seconds leave room for a slow machine.
    const double before = static_cast<double>(time(nullptr));
    const double now = GameManagerBase::GetTimeIntervalSinceOSRefDate();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 5.0);
    GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(1234.5);
    EXPECT_DOUBLE_EQ(GameManagerBase::GetTimeIntervalSinceOSRefDate(), 1234.5);
    // A negative value lifts the fixed time. The check compares with the earlier real reading,
    // which a clock stuck at 1234.5 would fail.
    GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(-1.0);
    EXPECT_GE(GameManagerBase::GetTimeIntervalSinceOSRefDate(), now);
}

// The manager has no clock of its own: it reads the platform's, in both directions.
TEST_F(GameManagerBaseTest, ClockIsThePlatformWallClock) {
    // Fixed once through the platform clock and once through the manager, each time read from the
    // other side.
    eng::Clock::setForTesting(86400.25);
    EXPECT_DOUBLE_EQ(GameManagerBase::GetTimeIntervalSinceOSRefDate(), 86400.25);
    GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(12.5);
    EXPECT_DOUBLE_EQ(eng::Clock::now(), 12.5);
    // The fixed time is process-wide, so it must be lifted before the test ends or later tests
    // would read 12.5.
    eng::Clock::resetForTesting();
    const double before = static_cast<double>(time(nullptr));
    EXPECT_GE(GameManagerBase::GetTimeIntervalSinceOSRefDate(), before);
    EXPECT_LT(eng::Clock::now(), before + 5.0);
}

TEST_F(GameManagerBaseTest, EventsFromOtherThreadsWaitForTheMainThread) {
    // Makes the test's own thread the main one; the at-once call below and the check inside the
    // queued call depend on it.
    eng::MainThreadQueue::instance().bindToCurrentThread();
    std::vector<std::string> seen;
    GameManagerBase::PerformOnMainThread([&](GameManagerBase&) { seen.push_back("main"); });
    EXPECT_EQ(seen, std::vector<std::string>{"main"});  // on the main thread: at once

    // The inner call runs after this thread has ended. What it refers to, `seen` and the fixture,
    // belongs to the test and still exists when the queue is drained.
    std::thread other([&] {
        GameManagerBase::PerformOnMainThread([&](GameManagerBase& m) {
            EXPECT_EQ(&m, manager_);
            EXPECT_TRUE(eng::MainThreadQueue::instance().isMainThread());
            seen.push_back("other");
        });
    });
    // Joining first means that the call is surely queued and that no other thread is running when
    // `seen` is read.
    other.join();
    EXPECT_EQ(seen.size(), 1u);  // queued
    // One frame of the director drains the queue, on this thread.
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"main", "other"}));
}

}  // namespace
}  // namespace fwtest
