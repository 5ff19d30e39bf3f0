// The scrolling background on the real launch: its tiles and star field, the menu and game
// strips scrolling at their speeds, the tile advance and wrap, the stage pictures, the
// clamped frame time and pauses, the layer kept across scene switches, and a pair of
// headless frames that shows the scroll in pixels.
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/GameScene.h"
#include "game/objects/BackgroundLayer.h"
#include "game/play/PlayLayer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/gl/Capture.h"
#include "platform/gl/GLHeaders.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/Renderer.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrame.h"
#include "tests/launch/LaunchTestSupport.h"
#include "tests/render/RenderTestSupport.h"

namespace bgtest {
namespace {

using launchtest::kFrame;

constexpr float kTile = 320.0f;  // the generated tiles' height (points)
constexpr float kScreenW = 768.0f;
constexpr float kScreenH = 1024.0f;

class BackgroundTest : public launchtest::LaunchTest {
  protected:
    void SetUp() override {
        Prepare(true);
        if (HasFatalFailure()) return;
        const std::string assets = launchtest::AssetDir();
        if (assets.empty()) GTEST_SKIP() << "generated assets not found";
        UseAssets(assets);
        NewManager();
        manager_->PreInit();
        Step(3);
        ASSERT_EQ(eng::Director::getInstance().getRunningScene(), manager_->menuScene);
        bg_ = manager_->backgroundLayer;
        ASSERT_NE(bg_, nullptr);
    }

    // The game scene running with its play layer shown.
    void EnterGame() {
        manager_->RunSceneWithId(2, -1);
        Step();
        ASSERT_TRUE(manager_->IsSceneRunning(2));
        ASSERT_FALSE(manager_->IsGamePaused());
    }

    // The tiles of one strip that are shown, as (index, y of the centre).
    static std::vector<std::pair<int, float>> Shown(eng::Sprite* const* tiles) {
        std::vector<std::pair<int, float>> out;
        for (int i = 0; i < BackgroundLayer::kTileCount; ++i)
            if (tiles[i]->isVisible()) out.emplace_back(i, tiles[i]->getPositionY());
        return out;
    }

    BackgroundLayer* bg_ = nullptr;
};

// lrand48() / 2^31 in double: the draw the star field makes, computed on its own here.
double Fraction() { return static_cast<double>(lrand48()) / 2147483648.0; }

TEST_F(BackgroundTest, InitBuildsTheTilesAndTheSeededStarField) {
    srand48(2024);
    BackgroundLayer* bg = BackgroundLayer::create();
    ASSERT_NE(bg, nullptr);
    eng::TextureCache* textures = eng::Director::getInstance().getTextureCache();
    for (int i = 0; i < BackgroundLayer::kTileCount; ++i) {
        EXPECT_EQ(bg->gameTiles[i]->getTexture(), nullptr) << i;
        EXPECT_EQ(bg->transitionTiles[i]->getTexture(), nullptr) << i;
        EXPECT_EQ(bg->gameTiles[i]->getLocalZOrder(), 0);
        EXPECT_EQ(bg->transitionTiles[i]->getLocalZOrder(), 1);
        EXPECT_EQ(bg->menuTiles[i]->getLocalZOrder(), 0);
        EXPECT_EQ(bg->gameTiles[i]->getTag(), eng::Node::INVALID_TAG);
        char name[32];
        std::snprintf(name, sizeof name, "stage2_bg%d.pvr", i + 1);
        EXPECT_EQ(bg->menuTiles[i]->getTexture(), textures->addImage(name)) << name;
        EXPECT_EQ(bg->menuTiles[i]->getContentSize().height, kTile);
        for (eng::Sprite* tile : {bg->gameTiles[i], bg->transitionTiles[i], bg->menuTiles[i]})
            EXPECT_EQ(tile->getPositionX(), kScreenW / 2);
    }
    EXPECT_EQ(bg->gameFirstTile, 0);
    EXPECT_EQ(bg->gameSpeed, 0.0f);
    EXPECT_EQ(bg->menuFirstTile, 1);
    EXPECT_EQ(bg->menuSpeed, 24.0f);
    EXPECT_EQ(bg->targetStage, 0);

    ASSERT_NE(bg->starBatch, nullptr);
    EXPECT_EQ(bg->starBatch->getLocalZOrder(), 2);
    EXPECT_EQ(bg->starBatch->getTexture(), textures->addImage("fx_colorblend.png"));
    EXPECT_EQ(bg->starBatch->getBlendFunc(), (eng::BlendFunc{GL_SRC_ALPHA, GL_ONE}));
    EXPECT_EQ(bg->starBatch->getChildrenCount(), 150u);

    // The same seed replayed: m, then x, y and the speed fraction, star after star.
    srand48(2024);
    for (int i = 0; i < BackgroundLayer::kStarCount; ++i) {
        const long m = lrand48();
        const double x = Fraction(), y = Fraction(), k = 10.0 + 90.0 * Fraction();
        const BackgroundLayer::Star& star = bg->stars[i];
        ASSERT_NE(star.sprite, nullptr);
        EXPECT_EQ(star.sprite->getParent(), bg->starBatch);
        char frame[16];
        std::snprintf(frame, sizeof frame, "star%ld.psd", m % 8 + 1);
        EXPECT_TRUE(star.sprite->isFrameDisplayed(
            eng::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)))
            << i << " " << frame;
        EXPECT_NEAR(star.sprite->getPositionX(), kScreenW * x, 1e-3) << i;
        EXPECT_NEAR(star.sprite->getPositionY(), kScreenH * y, 1e-3) << i;
        EXPECT_NEAR(star.speed, -k, 1e-4) << i;
        // 170 at 10 points per second down to 102 at 100; truncated.
        EXPECT_NEAR(star.sprite->getOpacity(), std::floor((0.7 - 0.3 * k / 100.0) * 255.0), 1.0)
            << i;
        EXPECT_EQ(star.sprite->getScaleX(), 1.5f);
        EXPECT_EQ(star.sprite->getScaleY(), 1.5f);
    }
}

TEST_F(BackgroundTest, TheColourCurvesGoToGreenAndBackOnce) {
    struct Case {
        float t;
        float in[3];
        float out[3];
    };
    const Case cases[] = {
        {0.0f, {1, 1, 1}, {0, 1, 0.5f}},
        {0.75f, {0.5f, 1, 0.75f}, {0.5f, 1, 0.75f}},
        {1.2f, {0.2f, 1, 0.6f}, {0.8f, 1, 0.9f}},
        {4.0f, {0, 1, 0.5f}, {1, 1, 1}},  // played once: the last key holds
    };
    for (const Case& c : cases) {
        bg_->transitionInColor.Compute(c.t);
        bg_->transitionOutColor.Compute(c.t);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(bg_->transitionInColor.result[i], c.in[i], 1e-3) << c.t;
            EXPECT_NEAR(bg_->transitionOutColor.result[i], c.out[i], 1e-3) << c.t;
        }
    }
}

TEST_F(BackgroundTest, TheMenuStripScrollsAt24PointsPerSecond) {
    const float start = bg_->menuOffset;
    Step(60);
    EXPECT_NEAR(bg_->menuOffset - start, -24.0f, 1e-3);
    // A long frame counts as 0.05 s.
    const float before = bg_->menuOffset;
    eng::Director::getInstance().mainLoop(0.2f);
    EXPECT_NEAR(bg_->menuOffset - before, -1.2f, 1e-4);
    // The game strip has not moved in the menu, nor would it before ResetStageParams.
    EXPECT_EQ(bg_->gameOffset, 0.0f);
    EXPECT_EQ(bg_->gameFirstTile, 0);
}

// The menu strip after one frame from a given first tile and offset: which tiles show, where,
// and how the first tile advances and wraps.
TEST_F(BackgroundTest, TheStripAdvancesWrapsAndFillsTheScreen) {
    struct Case {
        int firstTile;
        float offset;  // before the frame; the frame scrolls it by 0.4
        int expectFirst;
        float expectOffset;
        std::vector<std::pair<int, float>> shown;
    };
    const Case cases[] = {
        // Tiles 1-4 cover the screen.
        {1, 0.4f, 1, 0.0f, {{0, 160}, {1, 480}, {2, 800}, {3, 1120}}},
        // Tile 1 leaves the screen: tile 2 becomes the first.
        {1, -319.8f, 2, -320.2f, {{1, 159.8f}, {2, 479.8f}, {3, 799.8f}, {4, 1119.8f}}},
        // Near the top of the strip the wrap-around copy of tiles 1 and 2 fills the gap.
        {5, -1499.6f, 5, -1500.0f, {{0, 580}, {1, 900}, {4, -60}, {5, 260}}},
        // Tile 6 leaves: the strip starts over one strip higher, without a jump of tile 1.
        {6, -1919.8f, 1, -0.2f, {{0, 159.8f}, {1, 479.8f}, {2, 799.8f}, {3, 1119.8f}}},
    };
    for (const Case& c : cases) {
        bg_->menuFirstTile = c.firstTile;
        bg_->menuOffset = c.offset;
        Step();
        EXPECT_EQ(bg_->menuFirstTile, c.expectFirst) << c.offset;
        EXPECT_NEAR(bg_->menuOffset, c.expectOffset, 1e-3) << c.offset;
        const auto shown = Shown(bg_->menuTiles);
        ASSERT_EQ(shown.size(), c.shown.size()) << c.offset;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, c.shown[i].first) << c.offset;
            EXPECT_NEAR(shown[i].second, c.shown[i].second, 1e-3) << c.offset;
        }
        EXPECT_TRUE(Shown(bg_->gameTiles).empty());
        EXPECT_TRUE(Shown(bg_->transitionTiles).empty());
    }
}

TEST_F(BackgroundTest, TheGameStripMovesOnlyAfterResetAndNotWhilePaused) {
    EnterGame();
    Step(10);
    EXPECT_EQ(bg_->gameOffset, 0.0f);  // speed 0 before the first reset
    // Placed all the same, from its tile 1.
    EXPECT_EQ(Shown(bg_->gameTiles).size(), 4u);
    EXPECT_TRUE(Shown(bg_->menuTiles).empty());

    bg_->SetBackgroundForStage(1);
    bg_->ResetStageParams();
    EXPECT_EQ(bg_->gameFirstTile, 1);
    EXPECT_EQ(bg_->gameSpeed, 5.0f);
    Step(60);
    EXPECT_NEAR(bg_->gameOffset, -5.0f, 1e-3);
    EXPECT_NEAR(bg_->gameTiles[0]->getPositionY(), -5.0f + 160.0f, 1e-3);

    PlayLayer* play = manager_->GetPlayLayer();
    play->shownMenuId = 0;  // the pause menu
    const float y = bg_->stars[0].sprite->getPositionY();
    Step(30);
    EXPECT_NEAR(bg_->gameOffset, -5.0f, 1e-3);
    EXPECT_EQ(bg_->stars[0].sprite->getPositionY(), y);  // the stars freeze too
    EXPECT_EQ(Shown(bg_->gameTiles).size(), 4u);         // but the strip is still shown
    play->shownMenuId = -1;
    Step(30);
    EXPECT_NEAR(bg_->gameOffset, -7.5f, 1e-3);

    // A fresh game starts the strip over.
    bg_->ResetStageParams();
    EXPECT_EQ(bg_->gameOffset, 0.0f);
}

TEST_F(BackgroundTest, StarsFallAtTheirSpeedAndWrapToTheTop) {
    BackgroundLayer::Star& star = bg_->stars[0];
    star.sprite->setPosition(100.0f, 500.0f);
    Step();
    EXPECT_NEAR(star.sprite->getPositionY(), 500.0f + star.speed * kFrame, 1e-3);
    EXPECT_EQ(star.sprite->getPositionX(), 100.0f);
    // Outside a transition: twice as wide and twice as tall, white.
    EXPECT_EQ(star.sprite->getScaleX(), 2.0f);
    EXPECT_EQ(star.sprite->getScaleY(), 2.0f);
    EXPECT_EQ(star.sprite->getColor(), eng::Color3B(255, 255, 255));
    EXPECT_EQ(bg_->starSpeedFactor, 1.0f);

    // One that falls below the bottom comes back at the top, at the same x.
    star.sprite->setPosition(123.0f, 0.1f);
    Step();
    EXPECT_EQ(star.sprite->getPositionY(), kScreenH);
    EXPECT_EQ(star.sprite->getPositionX(), 123.0f);

    // A long frame moves it as far as 0.05 s would.
    star.sprite->setPosition(100.0f, 500.0f);
    eng::Director::getInstance().mainLoop(0.2f);
    EXPECT_NEAR(star.sprite->getPositionY(), 500.0f + star.speed * 0.05f, 1e-3);
}

TEST_F(BackgroundTest, StagePicturesLoadOnceAndOnlyForStagesOneToFour) {
    eng::TextureCache* textures = eng::Director::getInstance().getTextureCache();
    bg_->SetBackgroundForStage(3);
    EXPECT_EQ(bg_->targetStage, 3);
    for (int i = 0; i < BackgroundLayer::kTileCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "stage3_bg%d.pvr", i + 1);
        EXPECT_EQ(bg_->gameTiles[i]->getTexture(), textures->addImage(name)) << name;
        EXPECT_EQ(bg_->gameTiles[i]->getTag(), 3);
        EXPECT_EQ(bg_->gameTiles[i]->getOpacity(), 255);
        EXPECT_EQ(bg_->gameTiles[i]->getContentSize().height, kTile);
    }

    // The same stage again only restores the opacity: a tile changed by hand stays changed.
    bg_->gameTiles[2]->setTexture(static_cast<eng::Texture2D*>(nullptr));
    for (eng::Sprite* tile : bg_->gameTiles) tile->setOpacity(10);
    bg_->SetBackgroundForStage(3);
    EXPECT_EQ(bg_->gameTiles[2]->getTexture(), nullptr);
    for (eng::Sprite* tile : bg_->gameTiles) EXPECT_EQ(tile->getOpacity(), 255);

    // Stage 0 or 5: the target changes, nothing loads.
    eng::Texture2D* kept = bg_->gameTiles[0]->getTexture();
    for (int stage : {0, 5}) {
        bg_->SetBackgroundForStage(stage);
        EXPECT_EQ(bg_->targetStage, stage);
        EXPECT_EQ(bg_->gameTiles[0]->getTexture(), kept);
        EXPECT_EQ(bg_->gameTiles[0]->getTag(), 3);
    }

    // A transition loads the incoming pictures once, transparent, and starts over.
    bg_->transitionAlpha = 0.7f;
    bg_->transitionSoundPlayed = bg_->transitionEndSoundPlayed = true;
    bg_->TransitionBackgroundToStage(4);
    EXPECT_EQ(bg_->targetStage, 4);
    EXPECT_EQ(bg_->transitionAlpha, 0.0f);
    EXPECT_FALSE(bg_->transitionSoundPlayed);
    EXPECT_FALSE(bg_->transitionEndSoundPlayed);
    for (int i = 0; i < BackgroundLayer::kTileCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "stage4_bg%d.pvr", i + 1);
        EXPECT_EQ(bg_->transitionTiles[i]->getTexture(), textures->addImage(name)) << name;
        EXPECT_EQ(bg_->transitionTiles[i]->getTag(), 4);
        EXPECT_EQ(bg_->transitionTiles[i]->getOpacity(), 0);
    }
    bg_->transitionTiles[1]->setTexture(static_cast<eng::Texture2D*>(nullptr));
    bg_->TransitionBackgroundToStage(4);
    EXPECT_EQ(bg_->transitionTiles[1]->getTexture(), nullptr);

    // The end of the transition puts the incoming stage on the game tiles.
    bg_->EndStageTransition();
    EXPECT_EQ(bg_->gameTiles[0]->getTag(), 4);
    EXPECT_EQ(bg_->gameTiles[0]->getTexture(), textures->addImage("stage4_bg1.pvr"));
}

// Plays of a sound effect whose file name starts with `name` and a dot.
int Plays(const std::string& name) {
    int n = 0;
    for (const auto& call : eng::AudioEngine::getInstance()->getCallLog())
        if (call.name == "playEffect" && call.path.find(name + ".") != std::string::npos) ++n;
    return n;
}

// A stage transition on the play layer's clock: the play layer is in no play state, so the
// test moves its game clock one frame at a time.
class TransitionTest : public BackgroundTest {
  protected:
    void SetUp() override {
        BackgroundTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        EnterGame();
        play_ = manager_->GetPlayLayer();
        bg_->SetBackgroundForStage(1);
        bg_->ResetStageParams();
        bg_->TransitionBackgroundToStage(2);
        play_->currentLevel = BackgroundLayer::kTransitionLevel;
        play_->stageTransitionStartTime = 10.0f;
        play_->gameTime = 10.0f;
        eng::AudioEngine::getInstance()->clearCallLog();
    }
    // Frames of 1/60 s, the game clock running unless the game is paused.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (!play_->IsGamePaused()) play_->gameTime += kFrame;
            Step();
        }
    }
    float T() const { return play_->gameTime - play_->stageTransitionStartTime; }
    eng::Sprite* Star() const { return bg_->stars[3].sprite; }

    PlayLayer* play_ = nullptr;
};

TEST_F(TransitionTest, TheStarsStreakTurnGreenAndCalmDownWhileTheNextStageFadesIn) {
    // The first frames: the incoming tiles lie over the game strip, still transparent.
    Frames(1);
    const auto game = Shown(bg_->gameTiles);
    const auto incoming = Shown(bg_->transitionTiles);
    ASSERT_EQ(incoming.size(), 4u);
    EXPECT_EQ(incoming, game);
    EXPECT_EQ(bg_->transitionTiles[0]->getOpacity(), 0);
    EXPECT_EQ(bg_->transitionTiles[0]->getLocalZOrder(), 1);

    // Speeding up: 10 per second on the speed, 7 on the stretch; white towards green.
    Frames(22);  // t = 0.383
    EXPECT_EQ(Plays("stage_transition"), 0);
    Frames(7);  // t = 0.5
    EXPECT_NEAR(T(), 0.5f, 1e-4);
    EXPECT_EQ(Plays("stage_transition"), 1);
    EXPECT_NEAR(bg_->starSpeedFactor, 1.0f + 10.0f * 0.5f, 1e-3);
    EXPECT_NEAR(bg_->starStretchFactor, 1.0f + 7.0f * 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(Star()->getScaleX(), 1.2f);
    EXPECT_NEAR(Star()->getScaleY(), 2.0f * (1.0f + 7.0f * 0.5f), 1e-2);
    // The colour at t = 0.5 of the way in: (2/3, 1, 5/6).
    EXPECT_NEAR(Star()->getColor().r, 170, 1);
    EXPECT_EQ(Star()->getColor().g, 255);
    EXPECT_NEAR(Star()->getColor().b, 212, 1);
    // The incoming tiles take 0.2 of full opacity per second; a frame shows the value the
    // frame before reached (29 frames: 24.65, truncated).
    EXPECT_NEAR(bg_->transitionAlpha, 0.1f, 1e-4);
    EXPECT_EQ(bg_->transitionTiles[2]->getOpacity(), 24);
    // A star moves its speed times the factor.
    const float y = Star()->getPositionY();
    Frames(1);
    EXPECT_NEAR(Star()->getPositionY(), y + kFrame * bg_->stars[3].speed * bg_->starSpeedFactor,
                1e-3);

    // At the peak the stars move 16 times as fast and stand 23 tall; then they hold, green.
    Frames(59);  // t = 1.5
    EXPECT_NEAR(bg_->starSpeedFactor, 16.0f, 0.2f);
    EXPECT_NEAR(Star()->getScaleY(), 23.0f, 0.2f);
    const float peakSpeed = bg_->starSpeedFactor, peakStretch = bg_->starStretchFactor;
    Frames(60);  // t = 2.5
    EXPECT_EQ(bg_->starSpeedFactor, peakSpeed);
    EXPECT_EQ(bg_->starStretchFactor, peakStretch);
    EXPECT_EQ(Star()->getColor(), eng::Color3B(0, 255, 127));
    EXPECT_EQ(Plays("stage_transition"), 1);
    EXPECT_EQ(Plays("stage_transition_end"), 0);

    // After 3.5 s: the end sound once, the factors fall back, green back to white.
    Frames(61);  // t = 3.517
    EXPECT_EQ(Plays("stage_transition_end"), 1);
    EXPECT_NEAR(bg_->starSpeedFactor, peakSpeed - 10.0f * kFrame, 1e-3);
    Frames(44);  // t = 4.25
    EXPECT_EQ(Plays("stage_transition_end"), 1);
    EXPECT_NEAR(Star()->getColor().r, 127, 2);
    EXPECT_NEAR(Star()->getColor().b, 191, 2);
    Frames(60);  // t = 5.25: both factors are back at 1 and stay there
    EXPECT_EQ(bg_->starSpeedFactor, 1.0f);
    EXPECT_EQ(bg_->starStretchFactor, 1.0f);
    // White again (the curve holds a hair below its last key, so 254 after truncation).
    EXPECT_NEAR(Star()->getColor().r, 255, 1);
    EXPECT_EQ(Star()->getColor().g, 255);
    EXPECT_NEAR(Star()->getColor().b, 255, 1);
    EXPECT_FLOAT_EQ(Star()->getScaleX(), 1.2f);
    // Full opacity after 5 s, and no further.
    EXPECT_EQ(bg_->transitionAlpha, 1.0f);
    EXPECT_EQ(bg_->transitionTiles[0]->getOpacity(), 255);

    // The transition over: the incoming tiles go, the stars look as usual, and the end of
    // the transition moves the new stage onto the game tiles.
    play_->currentLevel = 11;
    bg_->EndStageTransition();
    Frames(1);
    EXPECT_TRUE(Shown(bg_->transitionTiles).empty());
    EXPECT_EQ(Star()->getScaleX(), 2.0f);
    EXPECT_EQ(Star()->getScaleY(), 2.0f);
    EXPECT_EQ(bg_->gameTiles[0]->getTag(), 2);
}

TEST_F(TransitionTest, APauseEarlyOnHoldsTheFactorsAndTheSoundButNotTheFade) {
    Frames(12);  // t = 0.2
    const float speed = bg_->starSpeedFactor, stretch = bg_->starStretchFactor;
    const float alpha = bg_->transitionAlpha;
    const float y = Star()->getPositionY();
    const float offset = bg_->gameOffset;
    play_->shownMenuId = 0;   // the pause menu
    play_->gameTime += 0.5f;  // even should the clock go on, t = 0.7
    Frames(30);
    EXPECT_EQ(bg_->starSpeedFactor, speed);
    EXPECT_EQ(bg_->starStretchFactor, stretch);
    EXPECT_EQ(Plays("stage_transition"), 0);
    EXPECT_EQ(Star()->getPositionY(), y);                          // the stars freeze
    EXPECT_EQ(bg_->gameOffset, offset);                            // and the strip
    EXPECT_NEAR(bg_->transitionAlpha, alpha + 0.2f * 0.5f, 1e-4);  // the fade goes on
    EXPECT_FALSE(Shown(bg_->transitionTiles).empty());

    play_->shownMenuId = -1;
    Frames(1);
    EXPECT_EQ(Plays("stage_transition"), 1);
    EXPECT_NEAR(bg_->starSpeedFactor, speed + 10.0f * kFrame, 1e-4);
    // The colour follows the clock: t = 0.717 of 1.5 on the way to green.
    EXPECT_NEAR(Star()->getColor().r, 255 * (1.0 - T() / 1.5), 1.5);
}

// An update-order probe: records the background's menu offset when its update runs.
class OrderProbe : public eng::Node {
  public:
    static OrderProbe* make(BackgroundLayer* bg) {
        auto* probe = new OrderProbe();  // the caller releases it
        probe->bg_ = bg;
        return probe;
    }
    void update(float) override { seen = bg_->menuOffset; }
    float seen = 0.0f;

  private:
    BackgroundLayer* bg_ = nullptr;
};

TEST_F(BackgroundTest, ItUpdatesAtPriorityMinusThreeOnlyWhileShown) {
    OrderProbe* before = OrderProbe::make(bg_);
    OrderProbe* after = OrderProbe::make(bg_);
    eng::Scheduler* scheduler = eng::Director::getInstance().getScheduler();
    scheduler->scheduleUpdate(before, -4);
    scheduler->scheduleUpdate(after, -2);
    Step();
    EXPECT_GT(before->seen, bg_->menuOffset);  // ran before the background's update
    EXPECT_EQ(after->seen, bg_->menuOffset);   // and this one after it
    scheduler->unscheduleUpdate(before);
    scheduler->unscheduleUpdate(after);
    before->release();
    after->release();

    bg_->OnHide();
    EXPECT_FALSE(bg_->isVisible());
    EXPECT_FALSE(scheduler->isUpdateScheduled(bg_));
    const float offset = bg_->menuOffset;
    Step(5);
    EXPECT_EQ(bg_->menuOffset, offset);
    // Invisible, a direct update does nothing either.
    bg_->update(kFrame);
    EXPECT_EQ(bg_->menuOffset, offset);
    bg_->OnShow();
    EXPECT_TRUE(bg_->isVisible());
    EXPECT_TRUE(scheduler->isUpdateScheduled(bg_));
    Step();
    EXPECT_LT(bg_->menuOffset, offset);
}

TEST_F(BackgroundTest, TheLayerKeepsItsStateAcrossSceneSwitches) {
    Step(30);
    const float menuOffset = bg_->menuOffset;
    bg_->ResetStageParams();
    EnterGame();
    EXPECT_EQ(bg_->getParent(), manager_->gameScene);
    Step(60);
    EXPECT_NEAR(bg_->gameOffset, -5.0f, 0.1f);
    // The menu strip waited while the game ran; back in the menu it goes on from there.
    manager_->RunSceneWithId(1, -1);
    Step();
    EXPECT_EQ(bg_->getParent(), manager_->menuScene);
    const float gameOffset = bg_->gameOffset;
    EXPECT_NEAR(bg_->menuOffset, menuOffset - 0.4f, 0.5f);
    Step(10);
    EXPECT_EQ(bg_->gameOffset, gameOffset);
    EXPECT_TRUE(Shown(bg_->gameTiles).empty());
    EXPECT_FALSE(Shown(bg_->menuTiles).empty());
}

// A desktop window wider than the portrait play area centres it: the layer moves right by
// the margin. On the phone (and without the portrait mode) it stays at 0.
TEST_F(BackgroundTest, AResolutionChangeFollowsTheDesktopMargin) {
    bg_->OnScreenResolutionChanged(768.0f, 1024.0f);
    EXPECT_EQ(bg_->getPositionX(), 0.0f);
    eng::Application::setTargetPlatform(eng::Application::Platform::OS_LINUX);
    manager_->desktopPortraitMode = true;
    eng::Director::getInstance().setFrameSize(eng::Size(1600.0f, 1024.0f));
    bg_->OnScreenResolutionChanged(1600.0f, 1024.0f);
    EXPECT_EQ(bg_->getPositionX(), (1600.0f - 0.75f * 1024.0f) / 2.0f);
    EXPECT_EQ(bg_->getPositionX(), manager_->GetDesktopPortraitScreenDeltaPosition());
}

// The background alone drawn into the headless frame, the frame read back top-down.
std::vector<unsigned char> DrawBackground(BackgroundLayer* bg) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    eng::Renderer renderer;
    bg->visit(&renderer, eng::Mat4(), 0);
    renderer.render();
    std::vector<unsigned char> up = eng::readPixels(0, 0, 768, 1024);
    std::vector<unsigned char> down(up.size());
    for (int row = 0; row < 1024; ++row)
        std::copy(up.begin() + row * 768 * 4, up.begin() + (row + 1) * 768 * 4,
                  down.begin() + (1023 - row) * 768 * 4);
    return down;
}

TEST_F(BackgroundTest, TwoFramesASecondApartShowTheMenuStripMoved24Pixels) {
    bg_->menuFirstTile = 1;
    bg_->menuOffset = 0.0f;
    bg_->starBatch->setVisible(false);  // the stars fall at speeds of their own
    Step(60);
    ASSERT_NEAR(bg_->menuOffset, -24.0f, 1e-3);
    const std::vector<unsigned char> first = DrawBackground(bg_);
    Step(60);
    ASSERT_NEAR(bg_->menuOffset, -48.0f, 1e-3);
    const std::vector<unsigned char> second = DrawBackground(bg_);
    ASSERT_EQ(first.size(), 768u * 1024u * 4u);
    ASSERT_EQ(second.size(), first.size());
    if (const char* dir = std::getenv("BACKGROUND_SCREENSHOTS")) {
        rendertest::writePng(std::string(dir) + "/menu_1s.png", 768, 1024, first, false);
        rendertest::writePng(std::string(dir) + "/menu_2s.png", 768, 1024, second, false);
    }

    // Row r (from the top) of the second frame is row r - 24 of the first: the picture moved
    // down. Rows whose source lay above the screen are left out.
    int compared = 0, matching = 0, nonBlack = 0;
    for (int row = 24; row < 1024; row += 3)
        for (int x = 0; x < 768; x += 5) {
            const unsigned char* a = &first[((row - 24) * 768 + x) * 4];
            const unsigned char* b = &second[(row * 768 + x) * 4];
            ++compared;
            if (a[0] + a[1] + a[2] > 30) ++nonBlack;
            if (std::abs(a[0] - b[0]) <= 2 && std::abs(a[1] - b[1]) <= 2 &&
                std::abs(a[2] - b[2]) <= 2)
                ++matching;
        }
    EXPECT_EQ(matching, compared);
    EXPECT_GT(nonBlack, compared / 2);  // the tiles really were drawn
    // And not unmoved: the same rows without the shift differ somewhere.
    int unshiftedSame = 0;
    for (int row = 24; row < 1024; row += 3)
        for (int x = 0; x < 768; x += 5)
            if (first[(row * 768 + x) * 4] == second[(row * 768 + x) * 4]) ++unshiftedSame;
    EXPECT_LT(unshiftedSame, compared);
}

}  // namespace
}  // namespace bgtest
