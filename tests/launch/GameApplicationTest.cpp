// The application object and the launch: engine settings, the configuration for a store
// that cannot be told (no JVM here: store 0), the hand-over to the loading scene and on to
// the menu, background and foreground, and the entry point.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "framework/LoadingScene.h"
#include "framework/MenuScene.h"
#include "game/objects/BackgroundLayer.h"
#include "platform/gl/Capture.h"
#include "tests/launch/LaunchTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace launchtest {
namespace {

class GameApplicationTest : public LaunchTest {
  protected:
    void SetUp() override {
        Prepare(true);
        if (HasFatalFailure()) return;
        assets_ = AssetDir();
        if (assets_.empty()) GTEST_SKIP() << "generated assets not found";
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(assets_);
        NewManager();
    }
    void TearDown() override {
        GameApplication::DestroySharedApplication();
        LaunchTest::TearDown();
    }
    std::string assets_;
};

TEST_F(GameApplicationTest, TheEntryPointMakesAndReplacesTheApplication) {
    EXPECT_EQ(GameApplication::sharedGameApplication(), nullptr);
    EXPECT_EQ(GameApplication::sharedGameManager(), manager_);
    testing::internal::CaptureStdout();
    game_android_app_init(nullptr);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("D/main: game_android_app_init"), std::string::npos) << log;
    GameApplication* first = GameApplication::sharedGameApplication();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->desktopPortraitMode);
    EXPECT_EQ(eng::Application::getInstance(), first);

    eng::AudioEngine::getInstance()->clearCallLog();
    game_android_app_init(nullptr);  // the old one is destroyed and ends the audio
    GameApplication* second = GameApplication::sharedGameApplication();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(eng::Application::getInstance(), second);
    const auto calls = AudioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "end"), calls.end());
    EXPECT_EQ(GameApplication::designResolutionSize, eng::Size(768, 1024));
    EXPECT_EQ(GameApplication::resourceResolutionSize, eng::Size(768, 1024));
}

TEST_F(GameApplicationTest, TheLaunchConfiguresTheEngineAndHandsOverToTheLoadingScene) {
    game_android_app_init(nullptr);
    GameApplication* app = GameApplication::sharedGameApplication();
    app->initGLContextAttrs();
    const eng::GLContextAttrs attrs = eng::GLContextAttrs::get();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);

    eng::Director& director = eng::Director::getInstance();
    director.setDisplayStats(true);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(director.getOpenGLView(), view_);  // the existing view is kept
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director.getDesignResolutionSize(), eng::Size(768, 1024));
    EXPECT_EQ(director.getResolutionPolicy(), eng::ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(director.getContentScaleFactor(), 1.0f);
    EXPECT_EQ(eng::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"graphics", "particle systems", "psys", "fx", "fxtextures",
                                        "music", "sounds"}));

    // The kit's modules first, in order, then the listeners PreInit registers.
    const std::vector<std::string> kit = eng::kit::CallLog::entries();
    ASSERT_GE(kit.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(kit.begin(), kit.begin() + 4),
              (std::vector<std::string>{"Share.init()", "GameServices.init()", "Review.init()",
                                        "Push.init()"}));
    EXPECT_EQ(eng::kit::Push::getListener(), manager_);

    AppConfig* config = AppConfig::Instance();
    EXPECT_EQ(config->getGameID(), 2);
    EXPECT_TRUE(config->getEnablePushNotificationTypeBadge());
    EXPECT_TRUE(config->getEnablePushNotificationTypeSound());
    EXPECT_TRUE(config->getEnablePushNotificationTypeAlert());
    EXPECT_TRUE(config->getEnableVideoAds() && config->getEnableInterstitialAds() &&
                config->getEnableBannerAds());
    EXPECT_TRUE(config->getEnableSocialGaming());
    EXPECT_TRUE(config->getEnableFacebook());
    EXPECT_FALSE(config->getEnableEWGAds());  // not written by the launch
    // Store 0 takes the settings of every store but Amazon.
    EXPECT_EQ(config->getVideoAdProviders(), "UnityAds,AdMob,Chartboost,AdColony");
    EXPECT_EQ(config->getInterstitialAdProviders(), "AdMob,Chartboost");
    EXPECT_EQ(config->getBannerAdProviders(), "AdMob");
    EXPECT_TRUE(config->getEnableTappxInterstitialAds());
    EXPECT_EQ(config->getTappxAppID(), app->networkIds.tappxKey);
    EXPECT_EQ(config->getVungleAppID(), "");
    EXPECT_EQ(config->getAmazonAdsAppID(), "");
    EXPECT_EQ(AdManager::Instance()->videoAdSelectionMode, 1);
    EXPECT_EQ(AdManager::Instance()->interstitialAdSelectionMode, 1);

    // The loading scene runs first; Init comes from its second frame, then the menu.
    ASSERT_NE(dynamic_cast<LoadingScene*>(manager_->loadingScene), nullptr);
    Step();
    EXPECT_EQ(director.getRunningScene(), manager_->loadingScene);
    Step();
    EXPECT_FALSE(manager_->initDone);
    Step();
    EXPECT_TRUE(manager_->initDone);
    EXPECT_EQ(director.getRunningScene(), manager_->menuScene);
    EXPECT_EQ(manager_->backgroundLayer->getParent(), manager_->menuScene);
    EXPECT_EQ(manager_->musicAudioId, GameManagerBase::kMusicAudioId);  // the menu music
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("ImpSC").size(), 40u);
}

// Without a view the launch makes a window of its own, titled with the game's name.
class GameApplicationWithoutViewTest : public LaunchTest {
  protected:
    void SetUp() override {
        Prepare(false);
        assets_ = AssetDir();
        if (assets_.empty()) GTEST_SKIP() << "generated assets not found";
        eng::FileUtils::getInstance()->setDefaultResourceRootPath(assets_);
        NewManager();
    }
    void TearDown() override {
        eng::Director& director = eng::Director::getInstance();
        // The launch keeps its view for the life of the process; the test ends it here.
        eng::GLView* made = director.getOpenGLView();
        GameApplication::DestroySharedApplication();
        LaunchTest::TearDown();
        if (made) {
            director.setOpenGLView(nullptr);
            made->end();
            made->release();
        }
    }
    std::string assets_;
};

TEST_F(GameApplicationWithoutViewTest, TheLaunchMakesATitledWindow) {
    ASSERT_EQ(eng::Director::getInstance().getOpenGLView(), nullptr);
    game_android_app_init(nullptr);
    ASSERT_TRUE(GameApplication::sharedGameApplication()->applicationDidFinishLaunching());
    eng::GLView* view = eng::Director::getInstance().getOpenGLView();
    if (!view) GTEST_SKIP() << "no window can be made here";
    EXPECT_FALSE(view->isHeadless());
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Nebula Lynx Unbound");
    EXPECT_EQ(view->getDesignResolutionSize(), eng::Size(768, 1024));
}

TEST_F(GameApplicationTest, NetworkIdsHaveTheirFormats) {
    const AdNetworkIds ids = AdNetworkIds::BuildDefaults();
    auto hex = [](const std::string& s) {
        return s.find_first_not_of("0123456789abcdef") == std::string::npos;
    };
    EXPECT_EQ(ids.vungleAppId.size(), 24u);
    EXPECT_TRUE(hex(ids.vungleAppId));
    EXPECT_EQ(ids.vungleDefaultPlacementId.size(), 15u);
    EXPECT_EQ(ids.vungleInterstitialPlacementId.size(), 20u);
    for (const std::string& p : {ids.vungleDefaultPlacementId, ids.vungleInterstitialPlacementId}) {
        const std::size_t dash = p.find('-');
        ASSERT_NE(dash, std::string::npos);
        EXPECT_EQ(p.size() - dash - 1, 7u);
        EXPECT_EQ(p.substr(dash + 1).find_first_not_of("0123456789"), std::string::npos);
    }
    EXPECT_EQ(ids.amazonAdsAppKey.size(), 32u);
    EXPECT_TRUE(hex(ids.amazonAdsAppKey));
    EXPECT_EQ(ids.tappxKey.size(), 22u);
}

TEST_F(GameApplicationTest, BackgroundStopsTheFrameLoopAndForegroundStartsIt) {
    game_android_app_init(nullptr);
    GameApplication* app = GameApplication::sharedGameApplication();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    Step(3);
    testing::internal::CaptureStdout();
    app->applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::getInstance().isAnimating());
    EXPECT_TRUE(manager_->inBackground);
    app->applicationWillEnterForeground();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(eng::Director::getInstance().isAnimating());
    EXPECT_FALSE(manager_->inBackground);
    EXPECT_LT(out.find("OnApplicationEnterBackground"), out.find("OnApplicationEnterForeground"));
}

// What a player sees: the first frame is the loading picture, pixel for pixel as the
// picture file decodes (libpng, independently of the engine's loaders); a few frames later
// the menu with its play button has replaced it.
TEST_F(GameApplicationTest, TheScreenShowsTheLoadingPictureThenTheMenu) {
    int w = 0, h = 0;
    std::vector<unsigned char> picture;
    ASSERT_TRUE(rendertest::readPng(assets_ + "/graphics/loading.png", w, h, picture));
    ASSERT_EQ(w, 768);
    ASSERT_EQ(h, 1024);
    game_android_app_init(nullptr);
    ASSERT_TRUE(GameApplication::sharedGameApplication()->applicationDidFinishLaunching());

    // Frame pixels at design points (x, y up) against the picture's row-major top-down bytes.
    auto differences = [&](int tolerance) {
        int off = 0;
        for (int y = 32; y < 1024; y += 96)
            for (int x = 24; x < 768; x += 72) {
                const std::vector<unsigned char> px = eng::readPixels(x, y, 1, 1);
                const unsigned char* ref = &picture[((1023 - y) * 768 + x) * 4];
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(px[c]) - int(ref[c])) > tolerance) {
                        ++off;
                        break;
                    }
            }
        return off;
    };
    Step();
    EXPECT_EQ(differences(8), 0);  // the .pvr shows: the same painting as the .png
    Step(4);
    ASSERT_EQ(eng::Director::getInstance().getRunningScene(), manager_->menuScene);
    EXPECT_GT(differences(8), 20);
    // After the welcome pause and the slide, the play button's green left of its text, in
    // the top button row of the left column.
    Step(110);
    const std::vector<unsigned char> button = eng::readPixels(100, 286, 1, 1);
    EXPECT_GT(button[1], button[0] + 40) << int(button[0]) << "," << int(button[1]);
}

}  // namespace
}  // namespace launchtest
