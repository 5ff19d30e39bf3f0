/*
 * Owns the one application object and runs the game's launch. The entry point makes the object,
 * whose constructor publishes it through g_instance; Owner keeps it alive until it is reset,
 * replaced or the process exits. At launch the platform services come first, then the director
 * with its view and resolution, the search paths, the random seed and the configuration, and last
 * the game manager's PreInit. Later background and foreground calls go to both the director and
 * the game manager.
 */
#include "app/GameApplication.h"

#include <stdlib.h>

#include <ctime>
#include <memory>

#include "framework/AppConfig.h"
#include "game/manager/GameManager.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/GLView.h"
#include "platform/kit/GameServices.h"
#include "platform/kit/Push.h"
#include "platform/kit/Review.h"
#include "platform/kit/Share.h"
#include "platform/log/AndroidLog.h"
#include "platform/scene/Director.h"
#include "services/AdManager.h"
#include "services/FacebookManager.h"

const eng::Size GameApplication::designResolutionSize(768.0f, 1024.0f);
const eng::Size GameApplication::resourceResolutionSize(768.0f, 1024.0f);

namespace {

GameApplication* g_instance = nullptr;

// Holds the object the entry point made; destroys it at process exit.
std::unique_ptr<GameApplication>& Owner() {
    static std::unique_ptr<GameApplication> owner;
    return owner;
}

constexpr const char* kSearchPaths[] = {
    "graphics", "particle systems", "psys", "fx", "fxtextures", "music", "sounds"};

}  // namespace

GameApplication::GameApplication() {
    // The newest object becomes the shared one, whether or not Owner holds it.
    g_instance = this;
    desktopPortraitMode = false;
}

GameApplication::~GameApplication() {
    GameManager::Instance()->EndAudio();
    // Only the published object clears the pointer: when a second one replaces the first, the
    // pointer already names the second by the time the first is destroyed.
    if (g_instance == this) g_instance = nullptr;
}

GameApplication* GameApplication::sharedGameApplication() { return g_instance; }

GameManager* GameApplication::sharedGameManager() { return GameManager::Instance(); }

// After this the shared pointer is null until another object is made; a repeated call does
// nothing.
void GameApplication::DestroySharedApplication() { Owner().reset(); }

void GameApplication::initGLContextAttrs() {
    eng::GLView::setGLContextAttrs(eng::GLContextAttrs{8, 8, 8, 8, 24, 8});
}

bool GameApplication::applicationDidFinishLaunching() {
    eng::kit::Share::init();
    eng::kit::GameServices::init();
    eng::kit::Review::init();
    eng::kit::Push::init();

    eng::Director& director = eng::Director::getInstance();
    // A view that is already attached is kept, and no second one is made.
    if (!director.getOpenGLView()) {
        // Kept for the life of the process, as the director's view.
        if (eng::GLView* view = eng::GLView::create(kTitle)) {
            view->retain();
            view->attachToDirector();
        }
    }
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    director.setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                     eng::ResolutionPolicy::FIXED_WIDTH);
    // Both widths are 768, so the factor is 768 / 768 = 1; art made at 1536 would give 2.
    director.setContentScaleFactor(resourceResolutionSize.width / designResolutionSize.width);

    eng::FileUtils* files = eng::FileUtils::getInstance();
    for (const char* path : kSearchPaths) files->addSearchPath(path);

    // Zero counts as a fixed seed; only a negative value, such as the default -1, takes the clock.
    // The clock counts whole seconds, so two launches within one second draw the same sequence.
    srand48(randomSeed >= 0 ? randomSeed : static_cast<long>(std::time(nullptr)));
    // The provider lists and accounts must be in place before PreInit starts the game.
    FillConfiguration();
    GameManager::Instance()->PreInit();
    return true;
}

// Reads networkIds, so values that replace the defaults have to be set between construction and
// launch.
void GameApplication::FillConfiguration() {
    AppConfig* config = AppConfig::Instance();
    config->setGameID(2);
    config->setEnablePushNotificationTypeBadge(true);
    config->setEnablePushNotificationTypeSound(true);
    config->setEnablePushNotificationTypeAlert(true);
    config->setEnableVideoAds(true);
    config->setEnableInterstitialAds(true);
    config->setEnableBannerAds(true);
    config->setEnableSocialGaming(true);

    AdManager* ads = AdManager::Instance();
    // The platform number picks the ad set: 2 gets the Vungle and Amazon accounts, any other value
    // the Tappx one.
    if (GameManager::Instance()->GetAndroidPlatform() == 2) {
        config->setVideoAdProviders("Chartboost,AdColony");
        ads->videoAdSelectionMode = 1;
        config->setInterstitialAdProviders("Chartboost,Amazon");
        config->setBannerAdProviders("Amazon");
        config->setVungleAppID(networkIds.vungleAppId);
        config->setVungleDefaultPlacementID(networkIds.vungleDefaultPlacementId);
        config->setVungleInterstitialPlacementID(networkIds.vungleInterstitialPlacementId);
        config->setAmazonAdsAppID(networkIds.amazonAdsAppKey);
    } else {
        config->setVideoAdProviders("UnityAds,AdMob,Chartboost,AdColony");
        config->setInterstitialAdProviders("AdMob,Chartboost");
        config->setBannerAdProviders("AdMob");
        config->setEnableTappxInterstitialAds(true);
        config->setTappxAppID(networkIds.tappxKey);
        ads->videoAdSelectionMode = 1;
        ads->interstitialAdSelectionMode = 1;
    }
    // Switches Facebook on when it is available and otherwise leaves the setting as it was.
    if (FacebookManager::Instance()->IsAvailable()) config->setEnableFacebook(true);
}

void GameApplication::applicationDidEnterBackground() {
    eng::Director::getInstance().stopAnimation();
    GameManager::Instance()->OnApplicationEnterBackground();
}

void GameApplication::applicationWillEnterForeground() {
    eng::Director::getInstance().startAnimation();
    GameManager::Instance()->OnApplicationEnterForeground();
}

extern "C" void game_android_app_init(JNIEnv* env) {
    (void)env;
    eng::androidLog(eng::ANDROID_LOG_DEBUG, "main", "%s", __func__);
    // The new object is fully built before the assignment destroys the earlier one.
    Owner() = std::make_unique<GameApplication>();
}
