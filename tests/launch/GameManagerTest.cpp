// The game manager: what Init builds, the background layer moving with the scenes, the
// music table, achievements during play, and the calls that are safe before Init.
#include <string>
#include <vector>

#include "framework/GameScene.h"
#include "framework/InGameUILayer.h"
#include "framework/LoadingScene.h"
#include "framework/MenuScene.h"
#include "game/menu/MainMenuLayer.h"
#include "game/objects/BackgroundLayer.h"
#include "game/objects/Bullet.h"
#include "game/objects/CollisionBox.h"
#include "game/objects/GameObject.h"
#include "game/play/PlayLayer.h"
#include "tests/launch/LaunchTestSupport.h"

namespace launchtest {
namespace {

// Drives a real GameManager through launch, scene switches, music, achievements and play queries,
// stepping the director's frames by hand. SetUp gives each test a fresh manager that has not run
// PreInit or Init. A test then calls Init alone, which builds the scenes without running them, or
// PreInit plus three frames, in which the loading scene calls Init itself and switches to the
// menu. Results are read from the manager's public fields and from process-wide objects such as
// the director, the audio call log and the user store, which the base fixture resets around each
// test.
class GameManagerTest : public LaunchTest {
  protected:
    void SetUp() override {
        Prepare(true);
        // The ASSERT inside Prepare returns from Prepare only, so SetUp has to check for itself;
        // otherwise it would go on without a GL view, which textures need to load.
        if (HasFatalFailure()) return;
        const std::string assets = AssetDir();
        if (assets.empty()) GTEST_SKIP() << "generated assets not found";
        UseAssets(assets);
        NewManager();
    }
    eng::Scene* Running() const { return eng::Director::getInstance().getRunningScene(); }
    // PreInit and frames until the menu scene runs.
    void LaunchToMenu() {
        manager_->PreInit();
        // The first frame puts the loading scene on, the second only brings its update count to 1,
        // and the third calls Init and asks for the menu, which the director puts in place at the
        // end of that same frame. After two frames the loading scene would still be running.
        Step(3);
        ASSERT_EQ(Running(), manager_->menuScene);
    }
};

TEST_F(GameManagerTest, ConstructionSetsPortraitAndNoMusic) {
    EXPECT_EQ(GameManager::Singleton, manager_);
    EXPECT_EQ(GameManager::Instance(), manager_);
    EXPECT_EQ(manager_->orientation, 1);
    EXPECT_TRUE(manager_->IsPortrait());
    EXPECT_EQ(manager_->designMode, 3);
    // -1 stands for "no music"; StopMusic brings the id back to the same value.
    EXPECT_EQ(manager_->musicAudioId, -1);
    EXPECT_FALSE(manager_->sharePending);
}

TEST_F(GameManagerTest, CallsBeforeInitAreSafe) {
    EXPECT_EQ(manager_->GetPlayLayer(), nullptr);
    // With no play layer to ask, the manager answers as if paused and with a score of 0.
    EXPECT_TRUE(manager_->IsGamePaused());
    EXPECT_EQ(manager_->GetCurrentScore(), 0);
    GameObject* object = GameObject::create();
    manager_->MoveToTrash(object);
    manager_->AddCollisionBox(CollisionBox::create());
    manager_->OnAchievementReported("first", 100.0f);
    manager_->RunSceneWithId(1, -1);  // no menu scene yet: nothing
    // RunSceneWithId must not hand the director a null scene, so the request is dropped and
    // nothing is queued.
    EXPECT_EQ(eng::Director::getInstance().getNextScene(), nullptr);
}

TEST_F(GameManagerTest, InitBuildsTheScenesOnceAndReadsTheSavedDataOnce) {
    manager_->PreInit();
    EXPECT_NE(dynamic_cast<LoadingScene*>(manager_->loadingScene), nullptr);
    // The three listeners are registered by PreInit alone, before Init has built any scene.
    EXPECT_EQ(eng::kit::GameServices::getListener(), manager_);
    EXPECT_EQ(eng::kit::Share::getListener(), manager_);
    EXPECT_EQ(eng::kit::Push::getListener(), manager_);

    // The stored count and the test clock must both be set before Init, because Init copies them
    // into the manager: 5 and 4321.5 come back from its own fields below.
    eng::UserDefault::getInstance()->setIntegerForKey("MoveTutorialShowCount", 5);
    GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(4321.5);
    ASSERT_TRUE(manager_->Init());
    EXPECT_TRUE(manager_->initDone);
    EXPECT_EQ(manager_->soundExtension, ".wav");
    EXPECT_EQ(manager_->musicExtension, ".mp3");
    EXPECT_EQ(manager_->initTime, 4321.5);
    EXPECT_EQ(manager_->getMoveTutorialShowCount(), 5);
    // Init leaves the hash in the store, and it must equal the one worked out from the manager's
    // present data.
    EXPECT_EQ(eng::UserDefault::getInstance()->getStringForKey("ImpSC"),
              manager_->GetImportantDataHash());
    // The frame can be found by name only once Init has loaded the sprite sheet that holds it.
    EXPECT_NE(eng::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_play.psd"), nullptr);

    auto* menu = dynamic_cast<MenuScene*>(manager_->menuScene);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->defaultLayerTag, 0);
    auto* mainMenu = dynamic_cast<MainMenuLayer*>(menu->GetMenuLayer(0));
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_EQ(mainMenu->getLocalZOrder(), 0);
    auto* game = dynamic_cast<GameScene*>(manager_->gameScene);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->defaultLayerTag, 0);
    // Tag 1 is how the UI layer is found in the game scene. Its z-order of 1 draws it over the
    // play layer, which sits at 0.
    auto* ui = dynamic_cast<InGameUILayer*>(game->getChildByTag(1));
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->getLocalZOrder(), 1);
    PlayLayer* play = manager_->GetPlayLayer();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->getLocalZOrder(), 0);
    EXPECT_EQ(AppConfig::Instance()->getAdParentNode(), play);
    ASSERT_NE(manager_->backgroundLayer, nullptr);
    // Init builds the background hidden and outside both scenes. RunSceneWithId is what later
    // gives it a parent and shows it.
    EXPECT_FALSE(manager_->backgroundLayer->isVisible());
    EXPECT_EQ(manager_->backgroundLayer->getParent(), nullptr);

    // A second call does nothing: the store is not read again, nothing is rebuilt.
    eng::UserDefault::getInstance()->setIntegerForKey("MoveTutorialShowCount", 9);
    EXPECT_TRUE(manager_->Init());
    EXPECT_EQ(manager_->getMoveTutorialShowCount(), 5);
    EXPECT_EQ(manager_->menuScene, menu);
}

TEST_F(GameManagerTest, ANullFactoryMakesInitFail) {
    using Maker = GameManager::Factories;
    // Each entry replaces one factory with one that returns null. The lambdas capture nothing, so
    // they convert to plain function pointers and fit in one vector.
    const std::vector<void (*)(Maker&)> breaks = {
        [](Maker& f) { f.menuScene = [] { return static_cast<MenuScene*>(nullptr); }; },
        [](Maker& f) { f.mainMenuLayer = [] { return static_cast<MainMenuLayer*>(nullptr); }; },
        [](Maker& f) { f.gameScene = [] { return static_cast<GameScene*>(nullptr); }; },
        [](Maker& f) { f.inGameUILayer = [] { return static_cast<InGameUILayer*>(nullptr); }; },
        [](Maker& f) { f.playLayer = [] { return static_cast<PlayLayer*>(nullptr); }; },
        [](Maker& f) { f.backgroundLayer = [] { return static_cast<BackgroundLayer*>(nullptr); }; },
    };
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        // A new manager each round brings back the working factories, so round i fails because of
        // entry i alone.
        NewManager();
        breaks[i](manager_->factories);
        EXPECT_FALSE(manager_->Init()) << i;
        EXPECT_FALSE(manager_->initDone) << i;
        // The same null checks hold for every index, so a failed Init must also let go of what the
        // working factories made: with only backgroundLayer broken (i = 5), menuScene and
        // gameScene still have to read null.
        EXPECT_EQ(manager_->menuScene, nullptr) << i;
        EXPECT_EQ(manager_->gameScene, nullptr) << i;
        EXPECT_EQ(manager_->backgroundLayer, nullptr) << i;
        EXPECT_EQ(manager_->GetPlayLayer(), nullptr) << i;
    }
}

TEST_F(GameManagerTest, TheBackgroundLayerMovesWithEverySceneSwitch) {
    manager_->PreInit();
    Step();  // the loading scene runs; nothing to move
    EXPECT_EQ(manager_->loadingScene->GetBackgroundLayer(), nullptr);
    Step(2);  // Init and the switch to the menu
    ASSERT_EQ(Running(), manager_->menuScene);
    // This one pointer is compared through the whole test: the layer is moved between the scenes
    // and not built again for each.
    BackgroundLayer* bg = manager_->backgroundLayer;
    EXPECT_EQ(bg->getParent(), manager_->menuScene);
    // -1 keeps the background behind the scenes' own layers, which start at 0.
    EXPECT_EQ(bg->getLocalZOrder(), -1);
    EXPECT_TRUE(bg->isVisible());
    EXPECT_EQ(manager_->menuScene->GetBackgroundLayer(), bg);
    Step(2);
    EXPECT_LT(bg->menuOffset, 0.0f);  // its update runs: the menu strip scrolls

    manager_->RunSceneWithId(2, -1);
    // The layer changes parent inside RunSceneWithId itself, before any frame has passed, while
    // the director's running scene changes only in the Step below.
    EXPECT_EQ(bg->getParent(), manager_->gameScene);
    EXPECT_EQ(manager_->menuScene->GetBackgroundLayer(), nullptr);
    EXPECT_EQ(bg->getLocalZOrder(), -1);
    EXPECT_TRUE(bg->isVisible());
    Step();
    EXPECT_EQ(Running(), manager_->gameScene);
    EXPECT_FALSE(manager_->IsGamePaused());  // the play layer is shown

    manager_->RunSceneWithId(1, -1);
    EXPECT_EQ(bg->getParent(), manager_->menuScene);
    EXPECT_EQ(manager_->gameScene->GetBackgroundLayer(), nullptr);
    Step();
    EXPECT_EQ(Running(), manager_->menuScene);
    EXPECT_TRUE(manager_->IsGamePaused());
}

// The director changes scenes only at the end of a frame: a second switch in the same
// frame must still find the layer where the first one put it.
TEST_F(GameManagerTest, TwoSwitchesInOneFrameLeaveTheBackgroundInTheLastScene) {
    LaunchToMenu();
    BackgroundLayer* bg = manager_->backgroundLayer;
    manager_->RunSceneWithId(2, -1);
    manager_->RunSceneWithId(1, -1);
    EXPECT_EQ(bg->getParent(), manager_->menuScene);
    EXPECT_EQ(manager_->menuScene->GetBackgroundLayer(), bg);
    EXPECT_EQ(manager_->gameScene->GetBackgroundLayer(), nullptr);
    // One frame settles both requests and the last one wins, so the menu runs and its background
    // must be with it.
    Step();
    ASSERT_EQ(Running(), manager_->menuScene);
    EXPECT_EQ(bg->getParent(), manager_->menuScene);
    EXPECT_TRUE(bg->isVisible());

    // In this order the first call names the scene that is already running. It must leave the
    // layer in a state from which the second call can still move it.
    manager_->RunSceneWithId(1, -1);
    manager_->RunSceneWithId(2, -1);
    Step();
    ASSERT_EQ(Running(), manager_->gameScene);
    EXPECT_EQ(bg->getParent(), manager_->gameScene);
    EXPECT_EQ(manager_->gameScene->GetBackgroundLayer(), bg);
    EXPECT_EQ(manager_->menuScene->GetBackgroundLayer(), nullptr);
    EXPECT_TRUE(bg->isVisible());
}

// An unknown id changes nothing: the running menu keeps its shown background.
TEST_F(GameManagerTest, AnUnknownSceneIdLeavesTheBackgroundInPlace) {
    LaunchToMenu();
    BackgroundLayer* bg = manager_->backgroundLayer;
    for (int id : {3, -1, 99}) {
        // The offset is read anew for each id, so each one has to show scrolling of its own.
        const float offset = bg->menuOffset;
        manager_->RunSceneWithId(id, -1);
        Step();
        EXPECT_LT(bg->menuOffset, offset) << id;  // never hidden: it keeps scrolling
        EXPECT_EQ(Running(), manager_->menuScene) << id;
        EXPECT_EQ(bg->getParent(), manager_->menuScene) << id;
        EXPECT_EQ(manager_->menuScene->GetBackgroundLayer(), bg) << id;
        EXPECT_TRUE(bg->isVisible()) << id;
    }
}

TEST_F(GameManagerTest, TheMusicTable) {
    // Music needs neither PreInit nor Init; the manager is used here just as it was constructed.
    manager_->PlayMenuMusic();
    EXPECT_EQ(manager_->musicAudioId, GameManagerBase::kMusicAudioId);
    auto calls = eng::AudioEngine::getInstance()->getCallLog();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "playBackgroundMusic");
    EXPECT_NE(calls[0].path.find("music_menu"), std::string::npos);
    // The flag is the repeat switch: true for the menu and game music, false for the story music,
    // which plays once.
    EXPECT_TRUE(calls[0].flag);
    EXPECT_FLOAT_EQ(calls[1].value, 1.0f);

    eng::AudioEngine::getInstance()->clearCallLog();
    manager_->PlayGameMusic();  // stops the menu music first
    calls = eng::AudioEngine::getInstance()->getCallLog();
    // With music already on, the stop call comes first and the play call moves from index 0 to
    // index 1. The menu music above started from silence and logged two calls.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "stopBackgroundMusic");
    EXPECT_NE(calls[1].path.find("music_game"), std::string::npos);
    EXPECT_TRUE(calls[1].flag);
    EXPECT_FLOAT_EQ(calls[2].value, 0.45f);

    eng::AudioEngine::getInstance()->clearCallLog();
    manager_->PlayStoryMusic();
    calls = eng::AudioEngine::getInstance()->getCallLog();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_NE(calls[1].path.find("music_story"), std::string::npos);
    EXPECT_FALSE(calls[1].flag);  // once

    eng::AudioEngine::getInstance()->clearCallLog();
    manager_->PauseMusic();
    manager_->ResumeMusic();
    manager_->StopMusic();
    manager_->StopMusic();  // the second finds no music
    manager_->PauseMusic();
    manager_->ResumeMusic();
    // Six requests leave three log entries: the first StopMusic clears the id, and without an id
    // the later stop, pause and resume never reach the audio engine.
    EXPECT_EQ(AudioCalls(),
              (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic",
                                        "stopBackgroundMusic"}));
    EXPECT_EQ(manager_->musicAudioId, -1);

    // Music switched off: no id to remember.
    manager_->musicOn = false;
    // The id is already -1 here, so this shows that PlayMenuMusic does not set it while musicOn is
    // false.
    manager_->PlayMenuMusic();
    EXPECT_EQ(manager_->musicAudioId, -1);
}

TEST_F(GameManagerTest, ACompletedAchievementDuringPlayUnlocksOnce) {
    LaunchToMenu();
    // Counts over the whole log since it was last cleared, matching on part of the path so that
    // folder and extension do not matter.
    auto unlockSounds = [] {
        int n = 0;
        for (const auto& c : eng::AudioEngine::getInstance()->getCallLog())
            if (c.path.find("achievement_unlocked") != std::string::npos) ++n;
        return n;
    };
    // A report outside play makes no sound and does not use the achievement up: the same id can
    // still unlock in the game scene below.
    manager_->OnAchievementReported("ace", 100.0f);  // the menu runs
    EXPECT_EQ(unlockSounds(), 0);
    manager_->RunSceneWithId(2, -1);
    Step();
    manager_->OnAchievementReported("ace", 99.9f);
    EXPECT_EQ(unlockSounds(), 0);
    eng::AudioEngine::getInstance()->clearCallLog();
    // A percentage worked out in floats that comes to a hair below 100 counts as complete.
    manager_->OnAchievementReported("ace", 99.9999924f);
    // Floats between 64 and 128 lie 2^-17, about 0.0000076, apart, so the value above is the last
    // float before 100. Both reports count as complete, but an id that is already unlocked makes
    // no second sound.
    manager_->OnAchievementReported("ace", 100.0f);
    EXPECT_EQ(unlockSounds(), 1);
    EXPECT_TRUE(manager_->GetAchievementAlreadyUnlocked("ace"));
}

TEST_F(GameManagerTest, PlayQueriesGoToThePlayLayer) {
    // Init alone is enough here: the play layer answers these calls although its scene never runs.
    ASSERT_TRUE(manager_->Init());
    PlayLayer* play = manager_->GetPlayLayer();
    play->score = 4200;
    EXPECT_EQ(manager_->GetCurrentScore(), 4200);
    manager_->MoveToTrash(GameObject::create());  // not a pooled class: ignored
    EXPECT_TRUE(play->freeBullets.IsEmpty());
    Bullet* bullet = play->CreateBullet(0, 1);
    ASSERT_NE(bullet, nullptr);
    // A bullet is pooled: it leaves the live list and is added at the tail of the free list.
    manager_->MoveToTrash(bullet);
    EXPECT_TRUE(play->liveBullets.IsEmpty());
    ASSERT_NE(play->freeBullets.tail, nullptr);
    EXPECT_EQ(play->freeBullets.tail->value, bullet);
    CollisionBox* box = CollisionBox::create();
    manager_->AddCollisionBox(box);
    EXPECT_EQ(box->getParent(), play);
    EXPECT_EQ(box->getLocalZOrder(), 16);
    // The manager reads the time through this test clock, so the stored value can be compared
    // exactly.
    GameManagerBase::SetTimeIntervalSinceOSRefDateForTesting(777.25);
    manager_->VideoAdWatchedNow();
    EXPECT_EQ(manager_->getVideoAdWatchedLastTime(), 777.25);
    EXPECT_EQ(manager_->GetAppLinkToShare().rfind("https://", 0), 0u);
    play->Share();
    EXPECT_TRUE(manager_->sharePending);
    EXPECT_EQ(eng::kit::Share::lastRequest().link, manager_->GetAppLinkToShare());
    EXPECT_EQ(manager_->GetUnitScaleFactor(), 1.0f);
}

TEST_F(GameManagerTest, SafeAreaInsetsOnlyOnANotchedPhone) {
    eng::Director& director = eng::Director::getInstance();
    director.setFrameSize(eng::Size(1125, 2436));
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::FIXED_WIDTH);
    // The frame size alone gives no insets; notchedPhone has to be set as well.
    EXPECT_EQ(manager_->GetContentDeltaTopY(), 0.0f);
    EXPECT_EQ(manager_->GetContentDeltaBottomY(), 0.0f);
    manager_->notchedPhone = true;
    // The insets are pixel counts turned into design points. With fixed width the scale is 768 /
    // 1125, about 0.683, so 132 pixels at the top become about 90.1 points and 102 at the bottom
    // about 69.6.
    EXPECT_FLOAT_EQ(manager_->GetContentDeltaTopY(), 768.0f / 1125.0f * 132.0f);
    EXPECT_FLOAT_EQ(manager_->GetContentDeltaBottomY(), 768.0f / 1125.0f * 102.0f);
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::FIXED_HEIGHT);
    // With fixed height the scale comes from the other axis, 1024 / 2436 or about 0.42, and the
    // same 132 pixels become about 55.5 points.
    EXPECT_FLOAT_EQ(manager_->GetContentDeltaTopY(), 1024.0f / 2436.0f * 132.0f);
}

}  // namespace
}  // namespace launchtest
