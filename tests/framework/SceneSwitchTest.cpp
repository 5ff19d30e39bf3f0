#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "platform/sprites/Sprite.h"
#include "tests/framework/ThreeScenesFixture.h"

namespace fwtest {
namespace {

// The three scenes with a background layer "bg" in the menu scene; every hook also notes
// which scene was running when it ran.
class SceneSwitchTest : public ThreeScenesTest {
  protected:
    void SetUp() override {
        ThreeScenesTest::SetUp();
        bg_ = RecordingCommonLayer::make("bg", &log_);
        bg_->wantTouch = false;
        menu_->AddBackgroundLayer(bg_, -1);
        for (auto* l : {mainMenu_, bg_}) l->onNote = [this](const std::string&) { NoteRunning(); };
        play_->onNote = [this](const std::string&) { NoteRunning(); };
    }

    void NoteRunning() {
        eng::Scene* r = eng::Director::getInstance().getRunningScene();
        running_.push_back(r == loading_ ? 0 : r == menu_ ? 1 : r == game_ ? 2 : -1);
    }
    eng::Scene* Running() const { return eng::Director::getInstance().getRunningScene(); }

    RecordingCommonLayer* bg_ = nullptr;
    std::vector<int> running_;  // scene id running at each noted hook
};

TEST_F(SceneSwitchTest, LoadingThenMenuThenGameThenMenu) {
    manager_->RunSceneWithId(0, -1);  // no scene yet: runs the first one
    EXPECT_EQ(Running(), nullptr);
    Step();
    EXPECT_EQ(Running(), loading_);
    EXPECT_TRUE(manager_->IsSceneRunning(0));
    EXPECT_TRUE(log_.empty());

    // From loading: no OnHide; the menu is shown before the replacement happens.
    manager_->RunSceneWithId(1, -1);
    EXPECT_EQ(log_, (std::vector<std::string>{"menu:OnShow", "bg:OnShow"}));
    EXPECT_EQ(running_, (std::vector<int>{0, 0}));
    Step();
    EXPECT_TRUE(manager_->IsSceneRunning(1));
    EXPECT_FALSE(manager_->IsSceneRunning(0));

    // Menu to game: the menu scene hides first, the game scene runs before the switch.
    log_.clear();
    running_.clear();
    manager_->RunSceneWithId(2, -1);
    EXPECT_EQ(log_, (std::vector<std::string>{"menu:OnHide", "bg:OnHide", "play:OnShow"}));
    EXPECT_EQ(running_, (std::vector<int>{1, 1, 1}));
    Step();
    EXPECT_TRUE(manager_->IsSceneRunning(2));
    EXPECT_EQ(manager_->firstRuns, (std::vector<CommonScene*>{loading_, menu_, game_}));

    // Back to the menu: the game scene's OnHide, then its leaving hides the play layer.
    log_.clear();
    manager_->RunSceneWithId(1, -1);
    Step();
    EXPECT_EQ(log_, (std::vector<std::string>{"menu:OnShow", "bg:OnShow", "play:OnHide"}));
    EXPECT_EQ(manager_->firstRuns.size(), 3u);
}

TEST_F(SceneSwitchTest, UnknownIdsAndMissingScenesAreIgnored) {
    manager_->RunSceneWithId(1, -1);
    Step();
    log_.clear();
    for (int id : {-1, 3, 42}) manager_->RunSceneWithId(id, -1);
    manager_->gameScene = nullptr;
    manager_->RunSceneWithId(2, -1);
    Step();
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(Running(), menu_);
    EXPECT_FALSE(manager_->IsSceneRunning(3));
    EXPECT_FALSE(manager_->IsSceneRunning(2));
    manager_->gameScene = game_;
}

TEST_F(SceneSwitchTest, BackgroundPausesAudioAndTellsTheRunningScene) {
    manager_->RunSceneWithId(1, -1);
    Step();
    log_.clear();
    eng::AudioEngine::getInstance()->clearCallLog();

    manager_->OnApplicationEnterBackground();
    EXPECT_TRUE(manager_->inBackground);
    EXPECT_EQ(AudioCalls(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));
    // Only the visible layers of the running scene.
    EXPECT_EQ(log_, (std::vector<std::string>{"bg:OnApplicationEnterBackground",
                                              "menu:OnApplicationEnterBackground"}));

    eng::Director::getInstance().pause();  // as an ad would
    log_.clear();
    eng::AudioEngine::getInstance()->clearCallLog();
    manager_->OnApplicationEnterForeground();
    manager_->OnApplicationEnterForeground();  // the second does nothing more
    EXPECT_FALSE(manager_->inBackground);
    EXPECT_EQ(AudioCalls(),
              (std::vector<std::string>{"resumeBackgroundMusic", "resumeAllEffects"}));
    EXPECT_EQ(log_, (std::vector<std::string>{"bg:OnApplicationEnterForeground",
                                              "menu:OnApplicationEnterForeground"}));
    EXPECT_FALSE(eng::Director::getInstance().isPaused());

    // A foreground without a background leaves a paused director paused.
    eng::Director::getInstance().pause();
    manager_->OnApplicationEnterForeground();
    EXPECT_TRUE(eng::Director::getInstance().isPaused());
}

TEST_F(SceneSwitchTest, UpdatesStopWhilePausedAndResumeInTheForeground) {
    manager_->RunSceneWithId(1, -1);
    Step();
    Step(2);
    const int before = mainMenu_->updates;
    EXPECT_EQ(before, 2);
    manager_->OnApplicationEnterBackground();
    eng::Director::getInstance().pause();
    Step(5);
    EXPECT_EQ(mainMenu_->updates, before);
    manager_->OnApplicationEnterForeground();
    Step(3);
    EXPECT_EQ(mainMenu_->updates, before + 3);
}

TEST_F(SceneSwitchTest, TexturesRequestedInTheBackgroundWaitForTheForeground) {
    eng::Sprite* kept = eng::Sprite::create();
    kept->retain();
    eng::Sprite* dropped = eng::Sprite::create();
    dropped->retain();
    Step();  // only the test's references remain

    manager_->OnApplicationEnterBackground();
    manager_->SpriteSetTexture(kept, "first.png");
    manager_->SpriteSetTexture(kept, "second.png");
    manager_->SpriteSetTexture(dropped, "third.png");
    eng::Sprite* made = manager_->SpriteCreate("fourth.png");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(manager_->backgroundLoadedSprites.size(), 3u);
    EXPECT_EQ(manager_->backgroundLoadedSprites[kept], "second.png");
    EXPECT_EQ(manager_->backgroundLoadedSprites[made], "fourth.png");
    EXPECT_EQ(kept->getReferenceCount(), 2u);  // the map holds the sprite it waits for
    dropped->release();                        // its owner lets it go while it waits

    manager_->OnApplicationEnterForeground();
    EXPECT_TRUE(manager_->backgroundLoadedSprites.empty());
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    Step();

    // In the foreground the calls act at once and record nothing.
    eng::Sprite* now = eng::Sprite::create();
    manager_->SpriteSetTexture(now, "first.png");
    EXPECT_EQ(manager_->SpriteCreate("missing.png"), nullptr);
    EXPECT_TRUE(manager_->backgroundLoadedSprites.empty());
}

TEST_F(SceneSwitchTest, ChangeLanguageTellsMenuThenGameAndDropsTextMessages) {
    menu_->removeChild(bg_);  // keep the log to the two menus
    menu_->backgroundLayer = nullptr;
    manager_->CreateTextMessage("hi", eng::Vec2(1, 1), 2.0f, play_, 1);
    manager_->CreateTextMessage("yo", eng::Vec2(1, 1), 2.0f, play_, 1);
    manager_->ChangeLanguage(eng::LanguageType::GERMAN);
    EXPECT_EQ(LocalizationManager::Instance()->currentLanguage, eng::LanguageType::GERMAN);
    EXPECT_EQ(log_, (std::vector<std::string>{"menu:OnLanguageChanged(0,4)",
                                              "play:OnLanguageChanged(0,4)"}));
    EXPECT_EQ(manager_->activeTextMessages.head, nullptr);
    EXPECT_EQ(manager_->freeTextMessages.head, nullptr);
}

TEST_F(SceneSwitchTest, AdEventsGoToTheRunningSceneOrToBoth) {
    manager_->RunSceneWithId(0, -1);
    Step();
    manager_->OnBannerAdLoaded();  // the loading scene takes no events
    EXPECT_TRUE(log_.empty());
    manager_->RunSceneWithId(1, -1);
    Step();
    log_.clear();

    manager_->OnBannerAdLoaded();
    manager_->OnVideoAdLoaded();  // both scenes, running or not
    manager_->OnVideoAdVideoCompleted(true);
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "bg:OnBannerAdLoaded", "menu:OnBannerAdLoaded", "bg:OnVideoAdLoaded",
                        "menu:OnVideoAdLoaded", "play:OnVideoAdLoaded",
                        "bg:OnVideoAdVideoCompleted(true)", "menu:OnVideoAdVideoCompleted(true)"}));

    log_.clear();
    eng::AudioEngine::getInstance()->clearCallLog();
    manager_->OnInterstitialAdShow();
    EXPECT_TRUE(eng::Director::getInstance().isPaused());
    EXPECT_TRUE(log_.empty());
    manager_->OnInterstitialAdClosed();
    EXPECT_FALSE(eng::Director::getInstance().isPaused());
    EXPECT_EQ(AudioCalls(),
              (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects",
                                        "resumeBackgroundMusic", "resumeAllEffects"}));
    EXPECT_EQ(log_, (std::vector<std::string>{"bg:OnInterstitialAdClosed",
                                              "menu:OnInterstitialAdClosed"}));
    manager_->OnVideoAdDidShow();
    EXPECT_TRUE(eng::Director::getInstance().isPaused());
    manager_->OnVideoAdDidHide();
    EXPECT_FALSE(eng::Director::getInstance().isPaused());
}

TEST_F(SceneSwitchTest, CrossPromotionLayerJoinsTheRunningSceneAndCloses) {
    manager_->ShowEWGAd(31);  // none made: nothing happens
    AppConfig::Instance()->setEnableEWGAds(true);
    manager_->androidPlatform = 1;  // a store with games to advertise
    manager_->PreInit();
    ASSERT_NE(manager_->crossPromotionLayer, nullptr);
    manager_->RunSceneWithId(1, -1);
    Step();
    log_.clear();

    mainMenu_->ShowEWGAd(31);
    EXPECT_TRUE(mainMenu_->crossPromotionShown);
    EWGAdLayer* ewg = manager_->crossPromotionLayer;
    EXPECT_EQ(ewg->getParent(), menu_);
    EXPECT_EQ(ewg->getLocalZOrder(), 31);
    EXPECT_TRUE(ewg->isVisible());
    const std::size_t children = menu_->getChildrenCount();
    manager_->ShowEWGAd(31);  // shown again: stays one child
    EXPECT_EQ(menu_->getChildrenCount(), children);
    manager_->HideEWGAd();
    EXPECT_EQ(ewg->getParent(), nullptr);
    EXPECT_FALSE(ewg->isVisible());
    EXPECT_EQ(log_, (std::vector<std::string>{"menu:OnCloseEWGAd"}));
    EXPECT_TRUE(mainMenu_->crossPromotionClosed);
    EXPECT_FALSE(mainMenu_->crossPromotionShown);
}

// ---- Audio by file name.

class AudioTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        manager_->soundExtension = ".wav";
        eng::FileUtils::getInstance()->purge();
    }
    void TearDown() override {
        eng::FileUtils::getInstance()->purge();
        FrameworkTest::TearDown();
    }
    const eng::AudioEngine::Call& Last() const {
        return eng::AudioEngine::getInstance()->getCallLog().back();
    }
};

TEST_F(AudioTest, EffectsGetTheSoundExtensionAndTheFullPath) {
    dir_.write("bullet_explo.wav", "RIFF");
    eng::FileUtils::getInstance()->addSearchPath(dir_.path());
    const int id = manager_->PlayAudio("bullet_explo", true, 0.25f, false);
    ASSERT_EQ(AudioCalls(), std::vector<std::string>{"playEffect"});
    EXPECT_EQ(Last().path, dir_.file("bullet_explo.wav"));
    EXPECT_EQ(static_cast<int>(Last().id), id);
    EXPECT_TRUE(Last().flag);             // looped
    EXPECT_FLOAT_EQ(Last().value, 1.0f);  // the volume argument is not applied to effects
    EXPECT_FLOAT_EQ(Last().pitch, 1.0f);
    EXPECT_FLOAT_EQ(Last().pan, 0.0f);
    EXPECT_GE(id, 0);
    EXPECT_NE(id, GameManagerBase::kMusicAudioId);

    // A dotted name is used unchanged (and an unknown file is the engine's concern).
    manager_->PlayAudio("theme.ogg", false, 1.0f, false);
    EXPECT_EQ(Last().path, "theme.ogg");
}

// Names are found again without searching once found, yet what plays is always what a new
// search would find: it follows files written and removed in any folder searched, the search
// paths and the extension.
TEST_F(AudioTest, ANameFoundBeforeFollowsTheFilesAndTheSearchPaths) {
    eng::FileUtils* files = eng::FileUtils::getInstance();
    files->setDefaultResourceRootPath(dir_.path());
    files->addSearchPath("a");
    files->addSearchPath("b");
    auto play = [&] {
        manager_->PlayAudio("shot", false, 1.0f, false);
        return std::string(Last().path);
    };
    EXPECT_EQ(play(), "shot.wav");  // not there yet
    EXPECT_FALSE(Last().found);
    const std::string inRoot = dir_.write("shot.wav", "RIFF");
    EXPECT_EQ(play(), inRoot);  // written since
    // Written in folders searched before the one it was found in.
    const std::string inB = dir_.write("b/shot.wav", "RIFF");
    EXPECT_EQ(play(), inB);
    const std::string inA = dir_.write("a/shot.wav", "RIFF");
    EXPECT_EQ(play(), inA);
    EXPECT_EQ(play(), inA);
    const std::string inC = dir_.write("c/shot.wav", "RIFF");
    files->addSearchPath("c", true);
    EXPECT_EQ(play(), inC);  // a search path put ahead
    std::remove(inC.c_str());
    EXPECT_EQ(play(), inA);  // its file gone
    manager_->soundExtension = ".ogg";
    EXPECT_EQ(play(), "shot.ogg");  // another extension
    manager_->soundExtension = ".wav";
    std::remove(inA.c_str());
    std::remove(inB.c_str());
    EXPECT_EQ(play(), inRoot);
    std::remove(inRoot.c_str());
    EXPECT_EQ(play(), "shot.wav");
    EXPECT_FALSE(Last().found);
}

TEST_F(AudioTest, MusicGetsItsExtensionVolumeAndTheFixedId) {
    EXPECT_EQ(manager_->PlayAudio("menu", true, 0.5f, true), 9999999);
    ASSERT_EQ(AudioCalls(),
              (std::vector<std::string>{"playBackgroundMusic", "setBackgroundMusicVolume"}));
    const auto& calls = eng::AudioEngine::getInstance()->getCallLog();
    EXPECT_EQ(calls[0].path, "menu.mp3");
    EXPECT_TRUE(calls[0].flag);
    EXPECT_FLOAT_EQ(calls[1].value, 0.5f);
}

TEST_F(AudioTest, SwitchedOffKindsPlayNothing) {
    manager_->musicOn = false;
    EXPECT_EQ(manager_->PlayAudio("menu", true, 1.0f, true), -1);
    EXPECT_TRUE(AudioCalls().empty());
    EXPECT_GE(manager_->PlayAudio("shot", false, 1.0f, false), 0);  // effects still play
    manager_->soundsOn = false;
    eng::AudioEngine::getInstance()->clearCallLog();
    const int id = manager_->PlayAudio("shot", false, 1.0f, false);
    EXPECT_EQ(id, manager_->GetInvalidAudioId());
    // The invalid id that callers keep goes no further.
    manager_->PauseAudio(id);
    manager_->ResumeAudio(id);
    manager_->StopAudio(id);
    EXPECT_TRUE(AudioCalls().empty());
}

TEST_F(AudioTest, RandomEffectsAreNumberedFromOne) {
    // The picks of lrand48() % 3 + 1 after srand48(11), worked out from the generator's
    // formula (x' = 0x5DEECE66D x + 11 mod 2^48 from x = 11 << 16 | 0x330E, 31 high bits).
    const char picks[] = "222122123113211321221322131131";
    srand48(11);
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        manager_->PlayRandomAudio("explo", 3, "");
        EXPECT_EQ(Last().path, std::string("explo") + picks[i] + ".wav") << i;
        EXPECT_FALSE(Last().flag);
        seen.insert(Last().path);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"explo1.wav", "explo2.wav", "explo3.wav"}));
    manager_->PlayRandomAudio("hit", 1, "_big");
    EXPECT_EQ(Last().path, "hit1_big.wav");

    eng::AudioEngine::getInstance()->clearCallLog();
    EXPECT_EQ(manager_->PlayRandomAudio("explo", 0, ""), -1);
    EXPECT_EQ(manager_->PlayRandomAudio("explo", -2, ""), -1);
    EXPECT_TRUE(AudioCalls().empty());
}

TEST_F(AudioTest, IdsChooseTheMusicOrAnEffect) {
    manager_->PauseAudio(9999999);
    manager_->ResumeAudio(9999999);
    manager_->StopAudio(9999999);
    manager_->PauseAudio(5);
    manager_->ResumeAudio(5);
    manager_->StopAudio(5);
    EXPECT_EQ(AudioCalls(),
              (std::vector<std::string>{"pauseBackgroundMusic", "resumeBackgroundMusic",
                                        "stopBackgroundMusic", "pauseEffect", "resumeEffect",
                                        "stopEffect"}));
    const auto& calls = eng::AudioEngine::getInstance()->getCallLog();
    EXPECT_FALSE(calls[2].flag);  // stopping keeps the music data
    EXPECT_EQ(calls[3].id, 5u);

    eng::AudioEngine::getInstance()->clearCallLog();
    manager_->PauseAllAudio();
    manager_->ResumeAllAudio();
    manager_->StopAllAudio();
    manager_->PreloadAudio("menu", true);
    manager_->PreloadAudio("shot", false);
    manager_->EndAudio();
    EXPECT_EQ(AudioCalls(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects",
                                                      "resumeBackgroundMusic", "resumeAllEffects",
                                                      "stopBackgroundMusic", "stopAllEffects",
                                                      "preloadEffect", "preloadEffect", "end"}));
    EXPECT_EQ(calls[6].path, "menu.mp3");
    EXPECT_EQ(calls[7].path, "shot.wav");
    EXPECT_FALSE(calls[4].flag);
}

TEST_F(AudioTest, SwitchesAreStoredOnlyWhenTheyChange) {
    eng::UserDefault* store = eng::UserDefault::getInstance();
    manager_->SetMusicOn(true);
    manager_->SetSoundsOn(true);
    EXPECT_FALSE(store->hasKey("MusicOn"));
    EXPECT_FALSE(store->hasKey("SoundsOn"));
    EXPECT_TRUE(manager_->saves.empty());

    manager_->SetMusicOn(false);
    EXPECT_FALSE(manager_->musicOn);
    EXPECT_TRUE(store->hasKey("MusicOn"));
    EXPECT_FALSE(store->getBoolForKey("MusicOn", true));
    manager_->SetSoundsOn(false);
    EXPECT_FALSE(store->getBoolForKey("SoundsOn", true));
    EXPECT_EQ(manager_->saves, (std::vector<bool>{false, false}));
    EXPECT_TRUE(AudioCalls().empty());  // no sound is started or stopped

    // Read back by the next start.
    manager_->Init();
    EXPECT_FALSE(manager_->musicOn);
    EXPECT_FALSE(manager_->soundsOn);
}

}  // namespace
}  // namespace fwtest
