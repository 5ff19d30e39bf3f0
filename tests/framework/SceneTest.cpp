/*
 * Sends events to scenes made of recording layers, which append "name:hook" entries to one shared
 * log, and compares that log with the exact calls and order expected. The first fixture covers a
 * common scene: event fan-out, its background layer and its first entry into the running state.
 * The second covers a game scene, where layers are found by tag and shown or hidden. Each fixture
 * owns its scene through a retain, while the layer members are plain pointers kept alive by the
 * scene. Scene switches take effect in the next frame, so tests call Step() after asking for one.
 */
#include <gtest/gtest.h>

#include "framework/GameScene.h"
#include "framework/InGameUILayer.h"
#include "framework/MenuScene.h"
#include "tests/framework/FrameworkTestSupport.h"

namespace fwtest {
namespace {

class SceneTest : public FrameworkTest {
  protected:
    // A scene of [plain node, visible layer A, hidden layer B].
    void SetUp() override {
        FrameworkTest::SetUp();
        scene_ = CommonScene::create();
        plain_ = eng::Node::create();
        a_ = RecordingCommonLayer::make("A", &log_);
        b_ = RecordingCommonLayer::make("B", &log_);
        a_->wantTouch = b_->wantTouch = false;
        b_->setVisible(false);
        scene_->addChild(plain_);
        scene_->addChild(a_);
        scene_->addChild(b_);
        // Most tests never run the scene, so this reference is what keeps it, and through it the
        // layers, alive when a Step() drains the factory's reference.
        scene_->retain();
    }
    void TearDown() override {
        scene_->release();
        FrameworkTest::TearDown();
    }

    CommonScene* scene_ = nullptr;
    eng::Node* plain_ = nullptr;
    RecordingCommonLayer* a_ = nullptr;
    RecordingCommonLayer* b_ = nullptr;
};

TEST_F(SceneTest, EventsReachAllLayersOrOnlyTheVisibleOnes) {
    struct Case {
        std::function<void(CommonScene*)> send;
        std::vector<std::string> expected;
    };
    // The first nine events must reach hidden layer B as well; the last four must stop at visible
    // layer A. The plain node leaves no entry in either group, but its presence makes the fan-out
    // pass over a child that is not a layer.
    const Case cases[] = {
        {[](CommonScene* s) { s->OnBannerAdLoaded(); },
         {"A:OnBannerAdLoaded", "B:OnBannerAdLoaded"}},
        {[](CommonScene* s) { s->OnBannerAdExpanded(); },
         {"A:OnBannerAdExpanded", "B:OnBannerAdExpanded"}},
        {[](CommonScene* s) { s->OnBannerAdCollapsed(); },
         {"A:OnBannerAdCollapsed", "B:OnBannerAdCollapsed"}},
        {[](CommonScene* s) { s->OnInterstitialAdLoaded(); },
         {"A:OnInterstitialAdLoaded", "B:OnInterstitialAdLoaded"}},
        {[](CommonScene* s) { s->OnInterstitialAdClosed(); },
         {"A:OnInterstitialAdClosed", "B:OnInterstitialAdClosed"}},
        {[](CommonScene* s) { s->OnVideoAdLoaded(); }, {"A:OnVideoAdLoaded", "B:OnVideoAdLoaded"}},
        {[](CommonScene* s) { s->OnVideoAdLoadFailed(); },
         {"A:OnVideoAdLoadFailed", "B:OnVideoAdLoadFailed"}},
        {[](CommonScene* s) { s->OnSocialShareDone(2); },
         {"A:OnSocialShareDone(2)", "B:OnSocialShareDone(2)"}},
        {[](CommonScene* s) {
             // The log holds the numeric values of the languages, 0 and 4 here, so renumbering the
             // enum changes the expected text.
             s->OnLanguageChanged(eng::LanguageType::ENGLISH, eng::LanguageType::GERMAN);
         },
         {"A:OnLanguageChanged(0,4)", "B:OnLanguageChanged(0,4)"}},
        {[](CommonScene* s) { s->OnVideoAdDidHide(); }, {"A:OnVideoAdDidHide"}},
        {[](CommonScene* s) { s->OnVideoAdVideoCompleted(true); },
         {"A:OnVideoAdVideoCompleted(true)"}},
        {[](CommonScene* s) { s->OnApplicationEnterBackground(); },
         {"A:OnApplicationEnterBackground"}},
        {[](CommonScene* s) { s->OnApplicationEnterForeground(); },
         {"A:OnApplicationEnterForeground"}},
    };
    for (const Case& c : cases) {
        log_.clear();
        c.send(scene_);
        EXPECT_EQ(log_, c.expected);
    }
}

TEST_F(SceneTest, HooksMayRemoveAndAddChildrenDuringTheFanOut) {
    // A removes B and adds a new layer C: B (already collected) is skipped because it has
    // left; C joins with the next event. Nothing is touched after it is freed.
    RecordingCommonLayer* c = RecordingCommonLayer::make("C", &log_);
    // C has no parent until the hook runs, so without this reference the Step() below would free
    // it before it could be added.
    c->retain();
    // The callback runs inside the scene's own loop over its layers, at the moment A records the
    // hook. That is what makes the removal and the addition happen in mid fan-out.
    a_->onNote = [this, c](const std::string& hook) {
        if (hook != "OnBannerAdLoaded") return;
        scene_->removeChild(b_);
        scene_->addChild(c);
        a_->onNote = nullptr;
    };
    Step();  // drains the factories' references: B now lives only through the scene
    scene_->OnBannerAdLoaded();
    EXPECT_EQ(log_, (std::vector<std::string>{"A:OnBannerAdLoaded"}));
    log_.clear();
    // The second event sees the changed child list: B is gone and C, added last, comes after A.
    scene_->OnBannerAdLoaded();
    EXPECT_EQ(log_, (std::vector<std::string>{"A:OnBannerAdLoaded", "C:OnBannerAdLoaded"}));
    c->release();
}

TEST_F(SceneTest, BackgroundLayerShowsAndHidesWithTheScene) {
    auto* bg = RecordingCommonLayer::make("BG", &log_);
    bg->wantTouch = false;
    scene_->AddBackgroundLayer(bg, -1);
    // Adding a background hides it, although the layer was made visible; it appears when the scene
    // runs.
    EXPECT_FALSE(bg->isVisible());
    EXPECT_EQ(bg->getParent(), scene_);
    scene_->OnSceneRun();
    scene_->OnSceneRun();  // already visible: no second OnShow
    scene_->OnHide();
    scene_->OnHide();  // already hidden: no second OnHide
    EXPECT_EQ(log_, (std::vector<std::string>{"BG:OnShow", "BG:OnHide"}));

    // Removed without clean-up: its scheduled update survives.
    bg->OnShow();
    // Removal from the scene drops the parent's reference, and the checks below still need the
    // layer.
    bg->retain();
    scene_->RemoveBackgroundLayer();
    EXPECT_EQ(scene_->backgroundLayer, nullptr);
    EXPECT_EQ(bg->getParent(), nullptr);
    EXPECT_TRUE(eng::Director::getInstance().getScheduler()->isUpdateScheduled(bg));
    scene_->RemoveBackgroundLayer();  // none: nothing happens
    bg->OnHide();
    bg->release();
}

TEST_F(SceneTest, FullscreenChangeResizesEveryLayerAndTheBackgroundTwice) {
    auto* bg = RecordingCommonLayer::make("BG", &log_);
    scene_->AddBackgroundLayer(bg, -1);
    // The event carries just a flag, so the 1080 x 1920 in the log comes from the director and has
    // to be set before the event is sent.
    eng::Director::getInstance().setFrameSize(eng::Size(1080, 1920));
    scene_->OnFullscreenStateChanged(true);
    // Hidden layer B is resized too. The background is both a child of the scene and its
    // backgroundLayer, and the log must show it twice, first and last.
    EXPECT_EQ(log_, (std::vector<std::string>{"BG:OnScreenResolutionChanged(1080,1920)",
                                              "A:OnScreenResolutionChanged(1080,1920)",
                                              "B:OnScreenResolutionChanged(1080,1920)",
                                              "BG:OnScreenResolutionChanged(1080,1920)"}));
    scene_->EnableLayerDrawScissor(true);
    EXPECT_TRUE(a_->drawScissor && b_->drawScissor && bg->drawScissor);
}

TEST_F(SceneTest, FirstEnteringTellsTheGameManagerOnceWithTheSceneAlreadyRunning) {
    eng::Director& director = eng::Director::getInstance();
    director.runWithScene(scene_);
    EXPECT_TRUE(manager_->firstRuns.empty());  // switches wait for the end of the frame
    Step();
    // Asserted rather than expected, because the next lines index element 0.
    ASSERT_EQ(manager_->firstRuns.size(), 1u);
    EXPECT_EQ(manager_->firstRuns[0], scene_);
    EXPECT_TRUE(manager_->firstRunSawRunning[0]);

    // Leaving for another scene and coming back must not report scene_ again, so the list ends as
    // two entries, not three. The fixture's reference keeps scene_ alive while it is replaced.
    CommonScene* other = CommonScene::create();
    director.replaceScene(other);
    Step();
    director.replaceScene(scene_);
    Step();
    EXPECT_EQ(manager_->firstRuns, (std::vector<CommonScene*>{scene_, other}));
}

// ---- Game scene.

class GameSceneTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        scene_ = GameScene::create();
        scene_->retain();
        play_ = RecordingGameLayer::make("play", &log_);
        ui_ = RecordingGameLayer::make("ui", &log_);
        bg_ = RecordingCommonLayer::make("bg", &log_);
        // The layers are added as they come from the factory; AddGameLayer itself must hide them,
        // which the first test below checks before it runs the scene.
        scene_->AddGameLayer(play_, 0, 0);
        scene_->AddGameLayer(ui_, 1, 1);
        scene_->AddBackgroundLayer(bg_, -1);
    }
    void TearDown() override {
        scene_->release();
        FrameworkTest::TearDown();
    }

    GameScene* scene_ = nullptr;
    RecordingGameLayer* play_ = nullptr;
    RecordingGameLayer* ui_ = nullptr;
    RecordingCommonLayer* bg_ = nullptr;
};

TEST_F(GameSceneTest, RunShowsTheActiveLayerThenTheBackground) {
    EXPECT_FALSE(play_->isVisible() || ui_->isVisible());
    EXPECT_EQ(play_->getTag(), 0);
    EXPECT_EQ(ui_->getTag(), 1);
    // No test code picks an active layer, so this relies on the default being tag 0, which is
    // play. The order counts as well: the game layer is shown before the background.
    scene_->OnSceneRun();
    EXPECT_EQ(log_, (std::vector<std::string>{"play:OnShow", "bg:OnShow"}));
    EXPECT_FALSE(ui_->isVisible());
}

TEST_F(GameSceneTest, RunWithoutTheActiveLayerOnlyShowsTheBackground) {
    scene_->removeChild(play_);
    // With the active layer gone there is no fallback: ui stays hidden and the background is still
    // shown.
    scene_->OnSceneRun();
    EXPECT_EQ(log_, (std::vector<std::string>{"bg:OnShow"}));
}

TEST_F(GameSceneTest, ActivateAndDeactivateByTag) {
    scene_->ActivateGameLayer(1);
    scene_->ActivateGameLayer(1);  // no visibility test
    scene_->DeactivateGameLayer(1);
    // No layer has tag 7, so this pair must pass without a log entry.
    scene_->ActivateGameLayer(7);
    scene_->DeactivateGameLayer(7);
    scene_->ActivateGameLayer(-1);  // the untagged background is not a game layer
    EXPECT_EQ(log_, (std::vector<std::string>{"ui:OnShow", "ui:OnShow", "ui:OnHide"}));
}

TEST_F(GameSceneTest, LeavingHidesVisibleGameLayersOnly) {
    eng::Director& director = eng::Director::getInstance();
    director.runWithScene(scene_);
    Step();
    scene_->OnSceneRun();
    // Drops the OnShow entries, so that what remains comes from leaving the scene.
    log_.clear();
    director.replaceScene(CommonScene::create());
    Step();
    // ui was hidden already and the background is not a game layer.
    EXPECT_EQ(log_, (std::vector<std::string>{"play:OnHide"}));
    EXPECT_TRUE(bg_->isVisible());
}

TEST_F(GameSceneTest, CrossPromotionCloseReachesVisibleGameLayersOnly) {
    scene_->OnSceneRun();
    log_.clear();
    scene_->OnCloseEWGAd();
    EXPECT_EQ(log_, (std::vector<std::string>{"play:OnCloseEWGAd"}));
}

TEST_F(GameSceneTest, InGameUILayerIsWindowSized) {
    InGameUILayer* layer = InGameUILayer::create();
    ASSERT_NE(layer, nullptr);
    const eng::Size win = eng::Director::getInstance().getWinSize();
    EXPECT_FLOAT_EQ(layer->getContentSize().width, win.width);
    EXPECT_FLOAT_EQ(layer->getContentSize().height, win.height);
    // With the anchor at (0, 0) the layer's position is its lower left corner, so at the origin it
    // covers the window exactly.
    EXPECT_FLOAT_EQ(layer->getAnchorPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(layer->getAnchorPoint().y, 0.0f);
}

}  // namespace
}  // namespace fwtest
