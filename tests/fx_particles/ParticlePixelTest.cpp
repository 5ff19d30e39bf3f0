// A particle system of known particles drawn on the headless GL context: the quads land
// where the drawing puts them, in the colours it gives, blended as the system asks. The
// frame is 768x1024 pixels for the 768x1024-point design, so a point is a pixel (y up).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleBuffers.h"
#include "fx/particles/ParticleSystem.h"
#include "platform/files/FileUtils.h"
#include "platform/gl/Texture2D.h"
#include "platform/gl/TextureCache.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"
#include "tests/fx_particles/RecordWriter.h"
#include "tests/render/RenderTestSupport.h"
#include "tests/support/SavedSearchPaths.h"

namespace {

class ParticlePixels : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        if (HasFatalFailure()) return;
        InitParticleBuffers();
        white_ = rendertest::makeSolidTexture(eng::Color4B::WHITE);
        ASSERT_NE(white_, nullptr);
        node_ = rendertest::newTexturedQuadNode();
        ASSERT_NE(node_->getGLProgramState(), nullptr);
    }
    void TearDown() override {
        if (node_) node_->release();
        if (white_) white_->release();
        GLTest::TearDown();
    }
    // A system drawing with the white texture, quads along the axes (Z axis mode).
    void Prepare(CParticleSystem& ps, bool additive) {
        ps.Initialize();
        eng::Sprite* s = eng::Sprite::createWithTexture(white_);
        ASSERT_NE(s, nullptr);
        s->retain();
        ps.material.layers[0].sprite = s;
        ps.bTransparent = additive;
        ps.particlesOrientation = PARTICLES_ORIENTATION_Z_AXIS;
        ASSERT_TRUE(ps.SetMaxParticles(10, true));
    }
    static CParticle& Add(CParticleSystem& ps, float x, float y, float size, color4 c) {
        CParticle& p = ps.GetParticles()[ps.numParticles++];
        p = CParticle();
        p.origin = vector3(x, y, 0.0f);
        p.size = size;
        p.color = c;
        return p;
    }

    eng::Texture2D* white_ = nullptr;
    eng::Node* node_ = nullptr;
};

TEST_F(ParticlePixels, QuadsLandWhereAndInTheColoursGiven) {
    clearTo(0, 0, 0);
    CParticleSystem ps;
    Prepare(ps, false);
    Add(ps, 100, 200, 10, color4(1.0f, 0.0f, 0.0f, 1.0f));   // 90..110 x 190..210
    Add(ps, 300, 400, 20, color4(1.0f, 0.5f, 0.0f, 1.0f));   // 280..320 x 380..420
    Add(ps, 500, 600, 5, color4(1.01f, 1.01f, 0.0f, 1.0f));  // saturates: yellow, not black
    Add(ps, 600, 100, 10, color4(0.0f, 0.0f, 1.0f, 0.5f));   // half over black
    eng::Renderer r;
    ps.Render(node_, &r, eng::Mat4(), 0);
    r.render();
    EXPECT_EQ(r.getDrawnBatches(), 1u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_RGBA_NEAR(pixelAt(100, 200), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(91, 191), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(108, 208), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(111, 200), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(100, 189), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(300, 400), 255, 127, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(281, 419), 255, 127, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(500, 600), 255, 255, 0, 255);
    const rendertest::Rgba half = pixelAt(600, 100);
    EXPECT_NEAR(half[2], 127, 2);
    EXPECT_EQ(half[0], 0);
    ps.material.Destroy();
}

TEST_F(ParticlePixels, AdditiveSystemAddsToTheFrame) {
    clearTo(100, 0, 0);
    CParticleSystem ps;
    Prepare(ps, true);
    Add(ps, 384, 512, 8, color4(0.0f, 0.5f, 1.0f, 1.0f));
    Add(ps, 388, 512, 8, color4(0.0f, 0.5f, 0.0f, 1.0f));  // overlaps the first from x 380
    eng::Renderer r;
    ps.Render(node_, &r, eng::Mat4(), 0);
    r.render();
    EXPECT_RGBA_NEAR(pixelAt(378, 512), 100, 127, 255, 255);  // first only
    EXPECT_RGBA_NEAR(pixelAt(385, 512), 100, 254, 255, 255);  // both
    EXPECT_RGBA_NEAR(pixelAt(394, 512), 100, 127, 0, 255);    // second only
    ps.material.Destroy();
}

// Twelve systems queued in one frame (as four explosions of three systems each are): the
// renderer draws them all after the scene visit, and the first system's quads are still its
// own by then.
TEST_F(ParticlePixels, TwelveSystemsInOneFrameAllDrawTheirOwnQuads) {
    clearTo(0, 0, 0);
    std::vector<std::unique_ptr<CParticleSystem>> systems;
    for (int s = 0; s < 12; ++s) {
        systems.push_back(std::make_unique<CParticleSystem>());
        Prepare(*systems.back(), false);
        // Red first, green for the rest: 20-point squares 60 points apart on y 500.
        const color4 c = s == 0 ? color4(1.0f, 0.0f, 0.0f, 1.0f) : color4(0.0f, 1.0f, 0.0f, 1.0f);
        Add(*systems.back(), 40.0f + 60.0f * static_cast<float>(s), 500.0f, 10.0f, c);
    }
    eng::Renderer r;
    for (auto& ps : systems) ps->Render(node_, &r, eng::Mat4(), 0);
    r.render();
    EXPECT_EQ(r.getDrawnBatches(), 1u);  // one texture, program and blend
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_RGBA_NEAR(pixelAt(40, 500), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(32, 508), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(40, 511), 0, 0, 0, 255);
    for (int s = 1; s < 12; ++s) {
        SCOPED_TRACE(s);
        EXPECT_RGBA_NEAR(pixelAt(40 + 60 * s, 500), 0, 255, 0, 255);
    }
    for (auto& ps : systems) ps->material.Destroy();
}

// Two systems of one texture and blend under different transforms are merged into one draw
// call: the second's quads go through its transform (scale 2, moved by 300, 100) on the way.
TEST_F(ParticlePixels,
       SystemsUnderOtherTransformsShareADrawCallAndLandWhereTheirTransformPutsThem) {
    clearTo(0, 0, 0);
    CParticleSystem plain, moved;
    Prepare(plain, false);
    Prepare(moved, false);
    Add(plain, 100, 200, 10, color4(1.0f, 0.0f, 0.0f, 1.0f));  // 90..110 x 190..210
    Add(moved, 100, 200, 10, color4(0.0f, 1.0f, 0.0f, 1.0f));  // 480..520 x 480..520
    eng::Mat4 transform;
    transform.m[0] = 2.0f;
    transform.m[5] = 2.0f;
    transform.m[12] = 300.0f;
    transform.m[13] = 100.0f;
    eng::Renderer r;
    plain.Render(node_, &r, eng::Mat4(), 0);
    moved.Render(node_, &r, transform, 0);
    r.render();
    EXPECT_EQ(r.getDrawnBatches(), 1u);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_RGBA_NEAR(pixelAt(100, 200), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(500, 500), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(482, 482), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(518, 518), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(523, 500), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(500, 477), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(200, 400), 0, 0, 0, 255);  // not drawn untransformed
    plain.material.Destroy();
    moved.material.Destroy();
}

TEST_F(ParticlePixels, TickedSystemDrawsItsEmittedParticles) {
    clearTo(0, 0, 0);
    srand48(1);
    CParticleSystem ps;
    Prepare(ps, false);
    ps.SetPosWorldSpace(vector3(200.0f, 300.0f, 0.0f));
    CParticleEmitter* e = ps.AddEmitter(PARTICLE_EMITTER_POINT);
    e->SetDuration(0.0f, 0.0f);
    e->SetEmissionRate(10.0f);       // one per 0.1 s
    e->SetParticleVelocity(100.0f);  // straight up
    e->SetParticleSize(4.0f);
    e->SetColor(color4(0.0f, 1.0f, 0.0f, 1.0f));
    for (int i = 0; i < 3; ++i) ps.Tick(0.1f);
    ASSERT_EQ(ps.GetNumParticles(), 3);
    eng::Renderer r;
    ps.Render(node_, &r, eng::Mat4(), 0);
    r.render();
    // Born at 0, 0.1 and 0.2 s, moved 100 points per second: at y 300 + 20, 10 and 0.
    for (float y : {300.0f, 310.0f, 320.0f}) EXPECT_RGBA_NEAR(pixelAt(200, int(y)), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(200, 330), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(210, 310), 0, 0, 0, 255);
    ps.material.Destroy();
}

TEST_F(ParticlePixels, LoadedSystemDrawsWithThePvrOfItsPngName) {
    rendertest::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    std::filesystem::create_directories(dir.file("fxtextures"));
    const unsigned char green[4] = {0, 255, 0, 255};
    ASSERT_TRUE(rendertest::writeSolidPvr(dir.file("fxtextures/glow.pvr"), 4, 4, green));
    const testsupport::SavedSearchPaths paths;  // put back when the test ends
    eng::FileUtils::getInstance()->addSearchPath(dir.file("fxtextures"));

    using namespace recordtest;
    CStoreBuffer b;
    WorldRecord(b, 1, 0.0f, 0.0f);
    RenderableFields(b, false);
    MaterialRecord(b, "glow.png");  // only the .pvr exists
    SystemFields(b, 10, PARTICLES_ORIENTATION_Z_AXIS, 0.0f, 0, 0);
    L(b, 0);
    L(b, 0);
    CParticleSystem ps;
    ASSERT_TRUE(ps.Load(b));
    EXPECT_STREQ(ps.material.layers[0].textureName, "glow.pvr");
    ASSERT_NE(ps.material.layers[0].sprite, nullptr);

    clearTo(0, 0, 0);
    ps.numParticles = 1;
    CParticle& p = ps.GetParticles()[0];
    p.origin = vector3(50.0f, 60.0f, 0.0f);
    p.size = 6.0f;
    eng::Renderer r;
    ps.Render(node_, &r, eng::Mat4(), 0);
    r.render();
    EXPECT_RGBA_NEAR(pixelAt(50, 60), 0, 255, 0, 255);  // white particle times the texture
    EXPECT_RGBA_NEAR(pixelAt(57, 60), 0, 0, 0, 255);
    // The texture came from a file of this temporary folder: drop it from the cache.
    eng::TextureCache::getInstance().removeTexture(ps.material.layers[0].sprite->getTexture());
    ps.material.Destroy();
}

}  // namespace
