/*
 * Holds the game's scenes and shared background layer, and ties them to scene switching, play
 * queries and music. PreInit makes and runs the loading scene; Init then builds the menu and game
 * scenes, which RunSceneWithId can reach from then on, carrying the background layer along. The
 * manager keeps its own reference to each of these and releases it in DropScenes or the
 * destructor. Play queries look up the play layer in the game scene each time and fall back to a
 * neutral answer without one. A single audio id tracks the current music.
 */
#include "game/manager/GameManager.h"

#include <cstdio>

#include "framework/GameScene.h"
#include "framework/InGameUILayer.h"
#include "framework/LoadingScene.h"
#include "framework/MenuScene.h"
#include "fx/particles/ParticleBuffers.h"
#include "game/menu/MainMenuLayer.h"
#include "game/objects/BackgroundLayer.h"
#include "game/objects/CollisionBox.h"
#include "game/play/PlayLayer.h"
#include "platform/scene/Director.h"
#include "platform/sprites/SpriteFrameCache.h"

GameManager* GameManager::Singleton = nullptr;

namespace {

constexpr const char* kSpriteSheets[] = {"fx_colorblend.plist", "game.plist", "enemies.plist",
                                         "ui.plist"};
constexpr const char* kShareLink = "https://www.emberwombatgames.com/nebulalynxunbound";

// Design points per frame pixel along the axis the resolution policy keeps whole.
float DesignPointsPerFramePixel() {
    // With a design height of 1080 and a frame height of 2160, FIXED_HEIGHT gives 0.5 points per
    // pixel. Other policies compare the widths.
    const eng::Director& director = eng::Director::getInstance();
    const eng::Size& design = director.getDesignResolutionSize();
    const eng::Size& frame = director.getFrameSize();
    return director.getResolutionPolicy() == eng::ResolutionPolicy::FIXED_HEIGHT
               ? design.height / frame.height
               : design.width / frame.width;
}

}  // namespace

// PreInit and Init build through these pointers, so replacing one before those calls changes what
// gets built.
GameManager::Factories GameManager::Factories::Defaults() {
    Factories f;
    f.loadingScene = &LoadingScene::create;
    f.menuScene = &MenuScene::create;
    f.mainMenuLayer = &MainMenuLayer::create;
    f.gameScene = &GameScene::create;
    f.inGameUILayer = &InGameUILayer::create;
    f.playLayer = &PlayLayer::create;
    f.backgroundLayer = &BackgroundLayer::create;
    return f;
}

GameManager* GameManager::Instance() {
    if (!Singleton) new GameManager();  // stores itself
    return Singleton;
}

GameManager::GameManager() : factories(Factories::Defaults()) {
    Singleton = this;
    orientation = 1;
    designMode = 3;
    // The invalid id stands for no music; the music methods test for it before they touch the
    // audio.
    musicAudioId = GetInvalidAudioId();
    sharePending = false;
}

GameManager::~GameManager() {
    using namespace eng::kit;
    // Each listener is removed only while it is still this manager, so one registered by someone
    // else in the meantime stays in place.
    if (GameServices::getListener() == this) GameServices::removeListener();
    if (Share::getListener() == this) Share::removeListener();
    if (Push::getListener() == this) Push::removeListener();
    if (backgroundLayer) backgroundLayer->release();
    // Each pointer is cleared before its scene goes: layers torn down with the scene (the
    // play layer hands its objects back through MoveToTrash) then find no scene to search.
    for (CommonScene** scene : {&loadingScene, &menuScene, &gameScene}) {
        CommonScene* gone = *scene;
        *scene = nullptr;
        if (gone) gone->release();
    }
    // The constructor always takes over Singleton, so an older manager destroyed later must not
    // clear the pointer to a newer one.
    if (Singleton == this) Singleton = nullptr;
}

// ---- Life cycle.

void GameManager::PreInit() {
    GameManagerBase::PreInit();
    // A repeated call keeps the scene already made instead of losing the reference to it.
    if (!loadingScene) {
        loadingScene = factories.loadingScene();
        if (loadingScene)
            loadingScene->retain();
        else
            std::fprintf(stderr, "GameManager: the loading scene could not be made\n");
    }
    RunSceneWithId(0, -1);
    eng::kit::GameServices::setListener(this);
    eng::kit::Share::setListener(this);
    eng::kit::Push::setListener(this);
}

// Undoes a partly finished Init. The loading scene is kept, as it was made in PreInit and may
// still be running.
void GameManager::DropScenes() {
    // Cleared before the release, as in the destructor.
    CommonScene* menu = menuScene;
    CommonScene* game = gameScene;
    BackgroundLayer* background = backgroundLayer;
    menuScene = nullptr;
    gameScene = nullptr;
    backgroundLayer = nullptr;
    if (menu) menu->release();
    if (game) game->release();
    if (background) background->release();
}

bool GameManager::Init() {
    if (initDone) return true;
    GameManagerBase::Init();
    InitParticleBuffers();
    soundExtension = ".wav";
    LoadUserDefault();
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    // The sheets are loaded before any menu or play layer is made, so their frames are in the
    // cache when those layers are built.
    for (const char* sheet : kSpriteSheets) frames->addSpriteFramesWithFile(sheet);

    MenuScene* menu = factories.menuScene();
    if (!menu) return false;
    // This reference is the manager's own and is paired with the release in DropScenes or the
    // destructor. The pointer is stored right after it, so the failure paths below can let the
    // scene go.
    menu->retain();
    menuScene = menu;
    MainMenuLayer* mainMenu = factories.mainMenuLayer();
    if (!mainMenu) {
        DropScenes();
        return false;
    }
    menu->AddMenuLayer(mainMenu, 0, false);
    menu->defaultLayerTag = 0;

    GameScene* game = factories.gameScene();
    if (!game) {
        DropScenes();
        return false;
    }
    game->retain();
    gameScene = game;
    // The UI layer goes in first: the play layer's initialisation puts its menus and buttons
    // into it.
    InGameUILayer* ui = factories.inGameUILayer();
    if (!ui) {
        DropScenes();
        return false;
    }
    game->AddGameLayer(ui, 1, 1);
    PlayLayer* play = factories.playLayer();
    if (!play) {
        DropScenes();
        return false;
    }
    // GetPlayLayer looks in this scene for tag 0, so the play layer has to be the child found
    // there.
    game->AddGameLayer(play, 0, 0);
    game->defaultLayerTag = 0;

    BackgroundLayer* background = factories.backgroundLayer();
    if (!background) {
        DropScenes();
        return false;
    }
    // Hidden and without a parent until RunSceneWithId puts it into the menu or game scene and
    // shows it.
    background->setVisible(false);
    background->retain();
    backgroundLayer = background;

    initTime = GetTimeIntervalSinceOSRefDate();
    OnInitDone();
    return true;
}

void GameManager::RunSceneWithId(int id, int menuTag) {
    if (!GetSceneWithId(id)) return;  // unknown id, or a scene not built yet: nothing moves
    // The layer leaves the scene that holds it. That is the running scene, unless a switch
    // earlier in this frame already moved it: the director changes scenes at frame end.
    auto* holder =
        backgroundLayer ? dynamic_cast<CommonScene*>(backgroundLayer->getParent()) : nullptr;
    if (holder && holder->GetBackgroundLayer() == backgroundLayer) {
        holder->HideBackgroundLayer();
        holder->RemoveBackgroundLayer();
    }
    // The switch happens between taking the layer out and putting it back, so the layer is never a
    // child of two scenes.
    GameManagerBase::RunSceneWithId(id, menuTag);
    // For any other id, such as 0 for the loading scene, the background layer stays out of every
    // scene, kept alive by the manager's reference.
    CommonScene* target = id == 1 ? menuScene : id == 2 ? gameScene : nullptr;
    if (target && backgroundLayer) {
        target->AddBackgroundLayer(backgroundLayer, -1);
        target->ShowBackgroundLayer();
    }
}

void GameManager::OnApplicationEnterForeground() {
    GameManagerBase::OnApplicationEnterForeground();
}

void GameManager::OnSceneFirstRun(CommonScene* scene) {
    // menuScene is null until Init has made it; without the first test a null scene would compare
    // equal to it and show the ad.
    if (scene && scene == menuScene) ShowEWGAd(31);
}

// ---- Play.

PlayLayer* GameManager::GetPlayLayer() const {
    if (!gameScene) return nullptr;
    // The cast gives null both for a missing child and for one of another type, so callers need
    // only one test.
    return dynamic_cast<PlayLayer*>(gameScene->getChildByTag(0));
}

bool GameManager::IsGamePaused() {
    // Anything other than a running game scene counts as paused. As the director changes scenes at
    // frame end, this still holds just after a switch to the game was requested.
    if (!gameScene || eng::Director::getInstance().getRunningScene() != gameScene) return true;
    PlayLayer* play = GetPlayLayer();
    return play ? play->IsGamePaused() : true;
}

void GameManager::MoveToTrash(GameObject* object) {
    // Without a play layer, as during teardown when gameScene is already cleared, the object is
    // left as it is.
    if (PlayLayer* play = GetPlayLayer()) play->MoveToTrash(object);
}

void GameManager::AddCollisionBox(CollisionBox* box) {
    PlayLayer* play = GetPlayLayer();
    if (play && box) play->addChild(box, 16);
}

int GameManager::GetCurrentScore() const {
    const PlayLayer* play = GetPlayLayer();
    return play ? play->score : 0;
}

void GameManager::OnAchievementReported(const char* name, float percent) {
    // A completed achievement's percentage is worked out in floats and can come to a hair
    // below 100 (99.9999924); anything within a thousandth of a percent is complete.
    if (!name || percent < 99.999f) return;
    // A report outside the running game is dropped without being recorded, so a later report of
    // the same achievement can still be shown.
    if (!gameScene || eng::Director::getInstance().getRunningScene() != gameScene) return;
    if (GetAchievementAlreadyUnlocked(name)) return;
    PlayLayer* play = GetPlayLayer();
    if (!play) return;
    play->OnAchievementUnlocked(name);
    // Recorded only once the play layer has been told; from then on the test above stops repeats.
    SetAchievementAlreadyUnlocked(name);
}

void GameManager::VideoAdWatchedNow() { VideoAdWatchedLastTime = GetTimeIntervalSinceOSRefDate(); }

std::string GameManager::GetAppLinkToShare() const { return kShareLink; }

float GameManager::GetContentDeltaTopY() const {
    // At 0.5 design points per frame pixel this comes to 66, and the bottom value below to 51.
    return notchedPhone ? DesignPointsPerFramePixel() * 132.0f : 0.0f;
}

float GameManager::GetContentDeltaBottomY() const {
    return notchedPhone ? DesignPointsPerFramePixel() * 102.0f : 0.0f;
}

// ---- Music.

void GameManager::PlayMenuMusic() {
    // Only one id is remembered, so the old track must stop before it is overwritten; otherwise it
    // would play on out of reach of PauseMusic and StopMusic.
    if (musicAudioId != GetInvalidAudioId()) StopAudio(musicAudioId);
    musicAudioId = PlayAudio("music_menu", true, 1.0f, true);
}

void GameManager::PlayGameMusic() {
    if (musicAudioId != GetInvalidAudioId()) StopAudio(musicAudioId);
    musicAudioId = PlayAudio("music_game", true, 0.45f, true);
}

void GameManager::PlayStoryMusic() {
    if (musicAudioId != GetInvalidAudioId()) StopAudio(musicAudioId);
    musicAudioId = PlayAudio("music_story", false, 1.0f, true);
}

void GameManager::PauseMusic() {
    // The id is kept, so ResumeMusic can find the same track again.
    if (musicAudioId != GetInvalidAudioId()) PauseAudio(musicAudioId);
}

void GameManager::ResumeMusic() {
    if (musicAudioId != GetInvalidAudioId()) ResumeAudio(musicAudioId);
}

void GameManager::StopMusic() {
    if (musicAudioId != GetInvalidAudioId()) StopAudio(musicAudioId);
    // Forgetting the id turns later pause, resume and stop calls into no-ops until a new track
    // starts.
    musicAudioId = GetInvalidAudioId();
}
