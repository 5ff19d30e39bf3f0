// The generated effect files the game loads: every name is there, loads through the loaders
// from the asset folder, and plays as its kind should; a generated explosion shows on the
// headless frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fx/particles/ParticleBuffers.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/EffectFileLoader.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "tests/fx_system/FXTestSupport.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/AssetDir.h"
#include "tests/support/SavedSearchPaths.h"

namespace {

// Effects that must still be playing after 600 frames and end only after Stop.
const char* const kEndless[] = {"nl_fireball.fx", "electroline.fx", "boss4.fx",
                                "nl_riposte_shield.fx"};
// Effects that must end by themselves: the burst test wants more than 30 frames of play and an end
// within its limit of 240.
const char* const kBursts[] = {"explo1.fx",
                               "explo1b.fx",
                               "explo2.fx",
                               "explo2b.fx",
                               "explo3.fx",
                               "explo3b.fx",
                               "explo4.fx",
                               "explo4b.fx",
                               "explo5.fx",
                               "explo5b.fx",
                               "explo6.fx",
                               "explo6b.fx",
                               "explo7.fx",
                               "explo7b.fx",
                               "explo8.fx",
                               "explo8b.fx",
                               "explo_meteor1.fx",
                               "explo_meteor2.fx",
                               "explo_alienship.fx",
                               "explo_bouncer.fx",
                               "explo_s.fx",
                               "explo_nl_bullet.fx",
                               "explo_nl_laser.fx",
                               "explo_nl_electroline.fx",
                               "explo_nl_bonusweapon.fx",
                               "explo_bullet1.fx",
                               "explo_bullet2.fx",
                               "explo_bullet3.fx",
                               "explo_bullet4.fx",
                               "explo_bullet5.fx",
                               "explo_boss1.fx",
                               "explo_boss2.fx",
                               "explo_boss3.fx",
                               "explo_boss4.fx",
                               "nl_explo.fx",
                               "spaceduel.fx",
                               "pointsbomb.fx"};
// Bare particle systems with no effect around them, so they go through LoadParticleSystemFile.
const char* const kTrails[] = {"nl_engine.psys",     "smoke_missile.psys", "smoke_missile2.psys",
                               "smoke_bouncer.psys", "smoke_meteor2.psys", "smoke_magma.psys"};

// Search paths into the generated asset folder, as the launch lays them out.
class GeneratedEffects : public ::testing::Test {
  protected:
    // The first explosion file stands for the whole set: if it is not found, the tests are skipped
    // and not failed. The skip returns before paths_ is filled, which TearDown copes with.
    void SetUp() override {
        root_ = testsupport::GeneratedAssetDir("fx/explo1.fx");
        if (root_.empty()) GTEST_SKIP() << "no generated effects under GAME_ASSET_DIR";
        // The tests ask for bare file names, so effects, particle systems and textures each need
        // their folder on the list.
        paths_.emplace(
            std::vector<std::string>{root_ + "/fx", root_ + "/psys", root_ + "/fxtextures"});
    }
    void TearDown() override { paths_.reset(); }
    std::string root_;
    std::optional<testsupport::SavedSearchPaths> paths_;
};

// Plays the effect at 60 frames a second, as the wrapper does (scaled by 61.29 first).
int FramesUntilDone(CFXSystemObject& fx, int limit) {
    fx.ScaleFXSystem(61.29f);
    // No camera is set up here, so the axes are given by hand: x to the right and y up.
    fx.cameraRight = vector3(1, 0, 0);
    fx.cameraUp = vector3(0, 1, 0);
    fx.Restart(true);
    fx.Play();
    // Counting from 1 makes the result the number of ticks done: an effect that ends in its first
    // tick gives 1.
    for (int frame = 1; frame <= limit; ++frame) {
        fx.Tick(1.0f / 60.0f);
        if (!fx.IsPlaying()) return frame;
    }
    // Still playing after the whole limit; the burst test takes this as a failure, the endless
    // test as the right answer.
    return -1;
}

TEST_F(GeneratedEffects, BurstsPlayOutWithinTwoSeconds) {
    srand48(4);
    for (const char* name : kBursts) {
        CFXSystemObject* fx = LoadFXSystemFile(name);
        ASSERT_NE(fx, nullptr) << name;
        const int frames = FramesUntilDone(*fx, 240);
        // An effect that never ended fails here too, as -1 is below 30; the next check tells that
        // case from one that was merely too short.
        EXPECT_GT(frames, 30) << name;  // visible for half a second at least
        EXPECT_NE(frames, -1) << name;
        delete fx;
    }
}

TEST_F(GeneratedEffects, EndlessOnesRunUntilStopped) {
    for (const char* name : kEndless) {
        CFXSystemObject* fx = LoadFXSystemFile(name);
        ASSERT_NE(fx, nullptr) << name;
        // 600 frames at 60 a second are 10 s of play.
        EXPECT_EQ(FramesUntilDone(*fx, 600), -1) << name;
        // With false the effect may run out instead of vanishing at once, so it gets up to 120
        // more ticks, 2 s, to finish.
        fx->Stop(false);
        for (int i = 0; i < 120 && fx->IsPlaying(); ++i) fx->Tick(1.0f / 60.0f);
        EXPECT_FALSE(fx->IsPlaying()) << name;
        delete fx;
    }
    // The electro line's jets are named for the size scaling by name.
    CFXSystemObject* line = LoadFXSystemFile("electroline.fx");
    ASSERT_NE(line, nullptr);
    // The order counts as well as the names: the first object is "up" and the second "down".
    EXPECT_STREQ(line->GetStage(0)->GetObject(0)->Name, "up");
    EXPECT_STREQ(line->GetStage(0)->GetObject(1)->Name, "down");
    delete line;
}

TEST_F(GeneratedEffects, TrailsStream) {
    for (const char* name : kTrails) {
        CParticleSystem* ps = LoadParticleSystemFile(name);
        ASSERT_NE(ps, nullptr) << name;
        ps->ScaleParticleSystem(61.29f);
        // Half a second of ticks with no call to play or enable first: a system loaded by itself
        // must emit straight away, while those in a stage are switched off after loading.
        for (int i = 0; i < 30; ++i) ps->Tick(1.0f / 60.0f);
        EXPECT_GT(ps->GetNumParticles(), 5) << name;
        delete ps;
    }
}

class GeneratedPixels : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function, so this one has
        // to look for it before it goes on.
        if (HasFatalFailure()) return;
        root_ = testsupport::GeneratedAssetDir("fx/explo1.fx");
        if (root_.empty()) GTEST_SKIP() << "no generated effects under GAME_ASSET_DIR";
        paths_.emplace(std::vector<std::string>{root_ + "/fx", root_ + "/fxtextures"});
        InitParticleBuffers();
        node_ = rendertest::newTexturedQuadNode();
    }
    void TearDown() override {
        // Runs after a skipped or failed SetUp too, hence the check on node_. The node is released
        // before the base class takes its GL set-up down.
        paths_.reset();
        if (node_) node_->release();
        GLTest::TearDown();
    }
    std::string root_;
    std::optional<testsupport::SavedSearchPaths> paths_;
    eng::Node* node_ = nullptr;
};

TEST_F(GeneratedPixels, ExplosionLightsUpAroundWhereItPlays) {
    CFXSystemObject* fx = LoadFXSystemFile("explo1.fx");
    ASSERT_NE(fx, nullptr);
    fx->ScaleFXSystem(61.29f);
    // The middle of the 768x1024 frame, from which the distances below are measured.
    fx->SetPosWorldSpace(vector3(384, 512, 0));
    fxtest::PlayFacingTheScreen(*fx);
    srand48(8);
    // Six frames are 0.1 s, early enough for the burst to be bright and still close to its centre.
    for (int i = 0; i < 6; ++i) fx->Tick(1.0f / 60.0f);
    clearTo(0, 0, 0);
    eng::Renderer r;
    fx->Render(node_, &r, eng::Mat4(), 0);
    // Render is given the renderer and r.render() carries out the drawing, so pixels are read only
    // after this call.
    r.render();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    int lit = 0, litFar = 0;
    // Samples every fourth pixel both ways, 192 by 256 points, so one lit sample stands for about
    // 16 pixels and 50 of them for about 800.
    for (int y = 0; y < 1024; y += 4) {
        for (int x = 0; x < 768; x += 4) {
            const rendertest::Rgba p = pixelAt(x, y);
            // Channel sums up to 30 count as dark, so a faint glow is in neither count.
            if (p[0] + p[1] + p[2] <= 30) continue;
            const int dx = x - 384, dy = y - 512;
            // Squared distances avoid a root: a point 200 pixels to the right gives 40000, which
            // is not below 40000, so it counts as far.
            if (dx * dx + dy * dy < 200 * 200)
                ++lit;
            else
                ++litFar;
        }
    }
    EXPECT_GT(lit, 50);  // a burst of several thousand pixels around the centre
    EXPECT_EQ(litFar, 0);
    const rendertest::Rgba centre = pixelAt(384, 512);
    EXPECT_GT(centre[0], 200);  // hot: red and green high
    EXPECT_GT(centre[1], 120);
    CParticleSystem* ps = fx->GetStage(0)->GetObject(0)->GetParticleSystem();
    // Done before the effect is deleted, because the texture is reached through the effect's own
    // material. The sprite may be null, and then there is nothing to remove.
    if (ps->material.layers[0].sprite)
        eng::TextureCache::getInstance().removeTexture(ps->material.layers[0].sprite->getTexture());
    delete fx;
}

}  // namespace
