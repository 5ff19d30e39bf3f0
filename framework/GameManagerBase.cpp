/*
 * Registers the manager object, sets up device state in PreInit and Init, and passes ad, share and
 * window events on to the scenes. PreInit turns the frame size and orientation into device flags
 * and creates the cross-promotion layer; Init loads the sound switches, picks the scale factor and
 * starts the ads. An event goes either to both the menu and the game scene or just to the running
 * one, found through GetRunningEventScene. Interstitial and video ads pause the director and the
 * audio when shown, and the matching close or hide event must arrive to resume them.
 */
#include "framework/GameManagerBase.h"

#include "framework/AppConfig.h"
#include "framework/CommonScene.h"
#include "framework/GameScene.h"
#include "framework/MenuScene.h"
#include "framework/TextMessage.h"
#include "platform/app/Application.h"
#include "platform/app/Clock.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/storage/UserDefault.h"
#include "platform/thread/MainThreadQueue.h"
#include "services/AdManager.h"
#include "services/EWGAdLayer.h"
#include "services/FacebookManager.h"

GameManagerBase* GameManagerBase::instance_ = nullptr;

// The object constructed last becomes the one Instance() returns.
GameManagerBase::GameManagerBase() { instance_ = this; }

GameManagerBase::~GameManagerBase() {
    // Sprites still waiting for a texture hold a reference of ours.
    for (auto& entry : backgroundLoadedSprites) entry.first->release();
    backgroundLoadedSprites.clear();
    ClearMappedSpriteFramesByName();
    DestroyBox2DWorld();
    // Cleared last, so Instance() still finds this object during the teardown above. The test
    // keeps a manager registered later in place.
    if (instance_ == this) instance_ = nullptr;
}

void GameManagerBase::PerformOnMainThread(std::function<void(GameManagerBase&)> call) {
    // The lambda looks the manager up when it runs and not when it is queued, so a manager
    // destroyed in between is never called through a stale pointer.
    eng::MainThreadQueue::instance().perform([call = std::move(call)] {
        if (GameManagerBase* manager = Instance()) call(*manager);
    });
}

int GameManagerBase::GetTargetPlatform() {
    return static_cast<int>(eng::Application::getTargetPlatform());
}

double GameManagerBase::GetTimeIntervalSinceOSRefDate() { return eng::Clock::now(); }

void GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(double seconds) {
    eng::Clock::setForTesting(seconds);
}

// Set `orientation` before this runs, as it decides which frame edge counts as the long one. Flags
// are only ever switched on here, never reset.
void GameManagerBase::PreInit() {
    const int platform = GetTargetPlatform();
    const eng::Size frame = eng::Director::getInstance().getFrameSize();
    const int w = static_cast<int>(frame.width);
    const int h = static_cast<int>(frame.height);

    if (platform == kPlatformIPad) {
        const int side = orientation != 0 ? w : h;
        if (side == 1536 || side == 2048) hdDevice = true;
    } else if (platform == kPlatformIPhone) {
        // A portrait frame of 640 x 1136 gives longSide 1136 and shortSide 640, which sets
        // tallPhone and hdDevice; 1242 x 2208 sets hdDevice and largePhone.
        const int longSide = orientation != 0 ? h : w;
        const int shortSide = orientation != 0 ? w : h;
        if (longSide == 1136) tallPhone = true;
        if (shortSide == 640) hdDevice = true;
        if (shortSide >= 1242) {
            hdDevice = true;
            largePhone = true;
        }
        if ((w == 2436 && h == 1125) || (w == 1125 && h == 2436)) notchedPhone = true;
    }

    AppConfig* config = AppConfig::Instance();
    // The null test keeps a repeated PreInit from replacing the layer and losing the reference
    // held on it.
    if (config->getEnableEWGAds() && !crossPromotionLayer) {
        crossPromotionLayer = EWGAdLayer::create();
        // This reference keeps the layer alive while it has no parent, as between HideEWGAd and
        // the next ShowEWGAd.
        if (crossPromotionLayer) crossPromotionLayer->retain();
    }
    if (config->getEnableFacebook()) FacebookManager::Instance()->Init();
}

bool GameManagerBase::Init() {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    // Both switches default to on, so a store without these keys starts with music and sounds.
    musicOn = store->getBoolForKey("MusicOn", true);
    soundsOn = store->getBoolForKey("SoundsOn", true);

    deviceScaleFactor = 1.0f;
    const int platform = GetTargetPlatform();
    // Zero means no rule applies: other platforms and other orientation values keep the factor at
    // 1.
    float threshold = 0.0f;
    if (platform == kPlatformIPad) {
        if (orientation == 1) threshold = 1024.0f;
        if (orientation == 0) threshold = 768.0f;
    } else if (platform == kPlatformIPhone) {
        if (orientation == 1) threshold = 480.0f;
        if (orientation == 0) threshold = 320.0f;
    }
    // The comparison is strict. On a landscape iPhone a frame height of 320 stays at 1, while 640
    // gives 2.
    if (threshold > 0.0f && eng::Director::getInstance().getFrameSize().height > threshold)
        deviceScaleFactor = 2.0f;

    AppConfig* config = AppConfig::Instance();
    if (config->getEnableVideoAds() || config->getEnableInterstitialAds() ||
        config->getEnableBannerAds() || config->getEnableTappxInterstitialAds())
        AdManager::Instance()->Init();
    return true;
}

void GameManagerBase::SaveUserDefault(bool flush) {
    if (flush) eng::UserDefault::getInstance()->flush();
}

// ---- Cross-promotion layer.

void GameManagerBase::ShowEWGAd(int z) {
    if (!crossPromotionLayer) return;
    eng::Scene* running = eng::Director::getInstance().getRunningScene();
    CommonScene* target = nullptr;
    // Each pointer is tested before the comparison, so a missing running scene cannot match a
    // scene that was never set.
    if (menuScene && running == menuScene)
        target = menuScene;
    else if (gameScene && running == gameScene)
        target = gameScene;
    // A layer still shown in another scene moves over; one already here stays.
    if (target && crossPromotionLayer->getParent() != target) {
        // Removal drops the old parent's reference, so this one holds the layer until addChild has
        // taken its own.
        crossPromotionLayer->retain();
        crossPromotionLayer->removeFromParentAndCleanup(false);
        target->addChild(crossPromotionLayer, z);
        crossPromotionLayer->release();
    }
    // Also reached when neither scene is running; the layer is then told to show without being
    // attached.
    crossPromotionLayer->OnShow();
}

void GameManagerBase::HideEWGAd() {
    if (!crossPromotionLayer) return;
    // Detached first, so the layer is already out of the scene when OnHide and the scene's close
    // handler run.
    crossPromotionLayer->removeFromParentAndCleanup(false);
    crossPromotionLayer->OnHide();
    OnCloseEWGAd();
}

void GameManagerBase::OnCloseEWGAd() {
    eng::Scene* running = eng::Director::getInstance().getRunningScene();
    if (menuScene && running == menuScene) {
        // The field is a CommonScene pointer, and a scene that is not a MenuScene is skipped
        // without an error.
        if (auto* menu = dynamic_cast<MenuScene*>(menuScene)) menu->OnCloseEWGAd();
    } else if (gameScene && running == gameScene) {
        if (auto* game = dynamic_cast<GameScene*>(gameScene)) game->OnCloseEWGAd();
    }
}

// ---- Events handed on to the scenes.

CommonScene* GameManagerBase::GetRunningEventScene() const {
    // The loading scene is not compared, so events routed through here are dropped while it runs.
    eng::Scene* running = eng::Director::getInstance().getRunningScene();
    if (!running) return nullptr;
    if (menuScene && running == menuScene) return menuScene;
    if (gameScene && running == gameScene) return gameScene;
    return nullptr;
}

void GameManagerBase::OnSocialShareDone(int result) {
    // Both scenes hear this, whether running or not, so their handlers must not assume they are on
    // screen.
    if (menuScene) menuScene->OnSocialShareDone(result);
    if (gameScene) gameScene->OnSocialShareDone(result);
}

void GameManagerBase::OnFullscreenStateChanged(bool fullscreen) {
    if (menuScene) menuScene->OnFullscreenStateChanged(fullscreen);
    if (gameScene) gameScene->OnFullscreenStateChanged(fullscreen);
}

void GameManagerBase::OnBannerAdLoaded() {
    if (CommonScene* scene = GetRunningEventScene()) scene->OnBannerAdLoaded();
}

void GameManagerBase::OnBannerAdExpanded() {
    if (CommonScene* scene = GetRunningEventScene()) scene->OnBannerAdExpanded();
}

void GameManagerBase::OnBannerAdCollapsed() {
    if (CommonScene* scene = GetRunningEventScene()) scene->OnBannerAdCollapsed();
}

void GameManagerBase::OnInterstitialAdLoaded() {
    if (CommonScene* scene = GetRunningEventScene()) scene->OnInterstitialAdLoaded();
}

void GameManagerBase::OnInterstitialAdShow() {
    eng::Director::getInstance().pause();
    PauseAllAudio();
}

void GameManagerBase::OnInterstitialAdClosed() {
    // Audio and director resume before the scene is told, so its handler can start sounds or
    // change scenes on a running director.
    ResumeAllAudio();
    eng::Director::getInstance().resume();
    if (CommonScene* scene = GetRunningEventScene()) scene->OnInterstitialAdClosed();
}

void GameManagerBase::OnVideoAdLoaded() {
    if (menuScene) menuScene->OnVideoAdLoaded();
    if (gameScene) gameScene->OnVideoAdLoaded();
}

void GameManagerBase::OnVideoAdLoadFailed() {
    if (menuScene) menuScene->OnVideoAdLoadFailed();
    if (gameScene) gameScene->OnVideoAdLoadFailed();
}

void GameManagerBase::OnVideoAdDidShow() {
    PauseAllAudio();
    eng::Director::getInstance().pause();
}

void GameManagerBase::OnVideoAdDidHide() {
    eng::Director::getInstance().resume();
    ResumeAllAudio();
    // Told last, once the director and audio are running again.
    if (CommonScene* scene = GetRunningEventScene()) scene->OnVideoAdDidHide();
}

void GameManagerBase::OnVideoAdVideoCompleted(bool notRewarded) {
    // Leaves the pause alone; OnVideoAdDidHide is what ends it.
    if (CommonScene* scene = GetRunningEventScene()) scene->OnVideoAdVideoCompleted(notRewarded);
}
