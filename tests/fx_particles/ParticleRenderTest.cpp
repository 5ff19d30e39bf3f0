// Quads, colours and commands of the particle drawing, checked on the renderer's records
// (no GL context: the renderer only keeps the books).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "fx/particles/ParticleBuffers.h"
#include "fx/particles/ParticleSystem.h"
#include "platform/gl/GLShim.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"

namespace {

using eng::Quad;

class ParticleRender : public ::testing::Test {
  protected:
    void SetUp() override {
        node_ = new eng::Node();
        node_->init();
        node_->setGlobalZOrder(3.0f);
        renderer_.setRecording(true, true);
        ps_.Initialize();
        texture_ = new eng::Texture2D();  // no pixels: name 0
        eng::Sprite* s = eng::Sprite::createWithTexture(texture_);
        ASSERT_NE(s, nullptr);
        s->retain();
        ps_.material.layers[0].sprite = s;
        ASSERT_TRUE(ps_.SetMaxParticles(200, true));
        ps_.bTransparent = false;
        ps_.particlesOrientation = PARTICLES_ORIENTATION_Z_AXIS;
        g_iCurBuffer = -1;
    }
    void TearDown() override {
        ps_.material.Destroy();  // releases the sprite
        texture_->release();
        node_->release();
    }
    // One particle at (x, y) in world space.
    CParticle& Add(float x, float y, float size = 1.0f) {
        CParticle& p = ps_.GetParticles()[ps_.numParticles++];
        p = CParticle();
        p.position = vector3(x, y, 0.0f);
        p.size = size;
        return p;
    }
    const eng::RenderRecord& Draw() {
        renderer_.render();
        EXPECT_EQ(renderer_.getRecords().size(), 1u);
        return renderer_.getRecords().back();
    }
    static void ExpectCorner(const eng::V3F_C4B_T2F& v, float x, float y, float tol = 1e-4f) {
        EXPECT_NEAR(v.vertices.x, x, tol);
        EXPECT_NEAR(v.vertices.y, y, tol);
    }

    eng::Node* node_ = nullptr;
    eng::Texture2D* texture_ = nullptr;
    eng::Renderer renderer_;
    CParticleSystem ps_;
};

TEST_F(ParticleRender, ZAxisQuadCornersInLayoutOrder) {
    Add(10.0f, 20.0f, 2.0f);
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    const eng::RenderRecord& r = Draw();
    ASSERT_EQ(r.count, 1);
    ASSERT_EQ(r.snapshot.size(), 1u);
    const Quad& q = r.snapshot[0];
    ExpectCorner(q.tl, 8, 22);
    ExpectCorner(q.bl, 8, 18);
    ExpectCorner(q.tr, 12, 22);
    ExpectCorner(q.br, 12, 18);
    EXPECT_EQ(q.tl.vertices.z, 0.0f);
    EXPECT_FLOAT_EQ(r.globalZ, 3.0f);
    EXPECT_EQ(r.quads, ps_.GetDrawQuads());  // the command reads the system's own block
    EXPECT_EQ(r.programState, node_->getGLProgramState());
}

TEST_F(ParticleRender, ViewOrientationUsesTheScaledCameraVectors) {
    ps_.particlesOrientation = PARTICLES_ORIENTATION_VIEW;
    ps_.scaledRight = vector3(3.0f, 0.0f, 0.0f);
    ps_.scaledUp = vector3(0.0f, 1.0f, 0.0f);
    Add(0.0f, 0.0f);
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    const Quad& q = Draw().snapshot[0];
    EXPECT_NEAR(q.tr.vertices.x - q.tl.vertices.x, 6.0f, 1e-5f);
    EXPECT_NEAR(q.tl.vertices.y - q.bl.vertices.y, 2.0f, 1e-5f);
}

// A camera rolled a quarter turn: R = (0, 1), U = (-1, 0). At P = (10, 20) with size 1 the
// corners are P + (U - R), P - (R + U), P + (R + U), P + (R - U).
TEST_F(ParticleRender, RolledViewTurnsTheCorners) {
    ps_.particlesOrientation = PARTICLES_ORIENTATION_VIEW;
    ps_.scaledRight = vector3(0.0f, 1.0f, 0.0f);
    ps_.scaledUp = vector3(-1.0f, 0.0f, 0.0f);
    Add(10.0f, 20.0f);
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    const Quad& q = Draw().snapshot[0];
    ExpectCorner(q.tl, 9, 19);
    ExpectCorner(q.bl, 11, 19);
    ExpectCorner(q.tr, 9, 21);
    ExpectCorner(q.br, 11, 21);
}

TEST_F(ParticleRender, AxisModesAndOutOfRangeOrientation) {
    struct Case {
        int mode;
        float width, height;
    } cases[] = {{PARTICLES_ORIENTATION_X_AXIS, 0, 2},
                 {PARTICLES_ORIENTATION_Y_AXIS, 2, 0},
                 {PARTICLES_ORIENTATION_Z_AXIS, 2, 2},
                 {7, 8, 4},
                 {-1, 8, 4}};
    ps_.scaledRight = vector3(4.0f, 0.0f, 0.0f);  // view: 8 wide, 4 high
    ps_.scaledUp = vector3(0.0f, 2.0f, 0.0f);
    Add(50.0f, 50.0f);
    for (const Case& c : cases) {
        ps_.particlesOrientation = c.mode;
        ps_.Render(node_, &renderer_, eng::Mat4(), 0);
        const Quad& q = Draw().snapshot[0];
        EXPECT_NEAR(q.tr.vertices.x - q.tl.vertices.x, c.width, 1e-5f) << c.mode;
        EXPECT_NEAR(q.tl.vertices.y - q.bl.vertices.y, c.height, 1e-5f) << c.mode;
    }
}

TEST_F(ParticleRender, TextureTurnsWithTheAngle) {
    Add(0, 0).angle = 90.0f;
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    const Quad& q = Draw().snapshot[0];
    EXPECT_NEAR(q.tl.texCoords.u, 1.0f, 1e-5f);
    EXPECT_NEAR(q.tl.texCoords.v, 0.0f, 1e-5f);
    EXPECT_NEAR(q.br.texCoords.u, 0.0f, 1e-5f);
    EXPECT_NEAR(q.br.texCoords.v, 1.0f, 1e-5f);
}

TEST_F(ParticleRender, ColourBytesTruncateAndSaturate) {
    struct Case {
        color4 c;
        int r, g, b, a;
    } cases[] = {{color4(1.0f, 0.5f, 0.0f, 1.0f), 255, 127, 0, 255},
                 {color4(1.01f, 2.0f, -0.5f, 1.5f), 255, 255, 0, 255},
                 {color4(NAN, 0.25f, 0.999f, 0.0f), 0, 63, 254, 0}};
    for (const Case& c : cases) {
        ps_.numParticles = 0;
        Add(0, 0).color = c.c;
        ps_.Render(node_, &renderer_, eng::Mat4(), 0);
        const Quad& q = Draw().snapshot[0];
        const eng::Color4B want(c.r, c.g, c.b, c.a);
        EXPECT_EQ(q.tl.colors, want);
        EXPECT_EQ(q.br.colors, want);
    }
}

TEST_F(ParticleRender, TransparencyCurveScalesAlphaOnly) {
    ps_.material.bTransparencyCurve = true;
    ps_.material.transparencyCurve.result[0] = 0.5f;
    Add(0, 0).color = color4(1.0f, 1.0f, 1.0f, 1.0f);
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    EXPECT_EQ(Draw().snapshot[0].tl.colors, eng::Color4B(255, 255, 255, 127));
}

TEST_F(ParticleRender, AimedParticleAtRestIsDrawnAsIfMovingUp) {
    ps_.particlesOrientation = PARTICLES_ORIENTATION_AIMED;
    Add(10, 10).velocity = vector3(0.0f, 0.0f, 0.0f);
    Add(10, 10).velocity = vector3(0.0f, 5.0f, 0.0f);
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    const eng::RenderRecord& r = Draw();
    ASSERT_EQ(r.count, 2);
    const Quad& a = r.snapshot[0];
    const Quad& b = r.snapshot[1];
    ExpectCorner(a.tl, b.tl.vertices.x, b.tl.vertices.y);
    ExpectCorner(a.br, b.br.vertices.x, b.br.vertices.y);
    // Moving along +y: the turn from +z onto +y is a pitch of 270 degrees; the right vector
    // stays (-1, 0, 0) and (forward x right) has no x-y part, so the quad is a flat line
    // from x = 11 (top left) to x = 9 (top right).
    // (The degree round trip leaves a few 1e-4 of a point.)
    ExpectCorner(b.tl, 11.0f, 10.0f, 1e-3f);
    ExpectCorner(b.tr, 9.0f, 10.0f, 1e-3f);
}

TEST_F(ParticleRender, BlendFollowsTheTransparentFlag) {
    Add(0, 0);
    ps_.bTransparent = true;
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    EXPECT_EQ(Draw().blend, eng::BlendFunc(eng::BlendFunc::ADDITIVE));
    ps_.bTransparent = false;
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    EXPECT_EQ(Draw().blend, eng::BlendFunc(eng::BlendFunc::ALPHA_NON_PREMULTIPLIED));
}

TEST_F(ParticleRender, NothingToDrawSubmitsNothingAndKeepsTheRing) {
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    renderer_.render();
    EXPECT_TRUE(renderer_.getRecords().empty());
    EXPECT_EQ(g_iCurBuffer, -1);
    // A live particle but no texture: skipped too.
    Add(0, 0);
    ps_.material.layers[0].sprite->release();
    ps_.material.layers[0].sprite = nullptr;
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    renderer_.render();
    EXPECT_TRUE(renderer_.getRecords().empty());
    EXPECT_EQ(g_iCurBuffer, -1);
}

TEST_F(ParticleRender, OneCommandPerSystemEachReadingItsOwnQuads) {
    CParticleSystem other;
    other.Initialize();
    other.material.layers[0].sprite = ps_.material.layers[0].sprite;
    other.material.layers[0].sprite->retain();
    ASSERT_TRUE(other.SetMaxParticles(5, true));
    other.numParticles = 5;
    for (int i = 0; i < 150; ++i) Add(static_cast<float>(i), 0.0f);
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    other.Render(node_, &renderer_, eng::Mat4(), 0);
    renderer_.render();
    ASSERT_EQ(renderer_.getRecords().size(), 2u);
    EXPECT_EQ(renderer_.getRecords()[0].count, 150);
    EXPECT_EQ(renderer_.getRecords()[0].quads, ps_.GetDrawQuads());
    EXPECT_EQ(renderer_.getRecords()[1].count, 5);
    EXPECT_EQ(renderer_.getRecords()[1].quads, other.GetDrawQuads());
    EXPECT_NE(ps_.GetDrawQuads(), other.GetDrawQuads());
    EXPECT_EQ(g_iCurBuffer, -1);  // the queued form takes no ring slot
    // The block is made once and kept: the next frame's command points at the same quads.
    const eng::Quad* first = ps_.GetDrawQuads();
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    EXPECT_EQ(Draw().quads, first);
    other.material.Destroy();
}

// Twelve systems queued before the renderer runs (four explosions of three systems each):
// every command still draws its own system's quads, the first one included.
TEST_F(ParticleRender, TwelveSystemsInOneFrameKeepTheirQuads) {
    std::vector<std::unique_ptr<CParticleSystem>> systems;
    for (int s = 0; s < 12; ++s) {
        auto ps = std::make_unique<CParticleSystem>();
        ps->Initialize();
        ps->material.layers[0].sprite = ps_.material.layers[0].sprite;
        ps->material.layers[0].sprite->retain();
        ASSERT_TRUE(ps->SetMaxParticles(10, true));
        ps->particlesOrientation = PARTICLES_ORIENTATION_Z_AXIS;
        ps->numParticles = 1;
        ps->GetParticles()[0].position = vector3(10.0f * static_cast<float>(s), 0.0f, 0.0f);
        systems.push_back(std::move(ps));
    }
    for (auto& ps : systems) ps->Render(node_, &renderer_, eng::Mat4(), 0);
    renderer_.render();
    ASSERT_EQ(renderer_.getRecords().size(), 12u);
    for (int s = 0; s < 12; ++s) {
        const eng::RenderRecord& r = renderer_.getRecords()[s];
        ASSERT_EQ(r.snapshot.size(), 1u) << s;
        ExpectCorner(r.snapshot[0].tl, 10.0f * static_cast<float>(s) - 1.0f, 1.0f);
    }
    for (auto& ps : systems) ps->material.Destroy();
}

TEST_F(ParticleRender, ObjectSpaceParticlesFollowTheSystem) {
    ps_.bParticlesInWorldSpace = false;
    ps_.SetPosWorldSpace(vector3(100.0f, 50.0f, 0.0f));
    ps_.SetRotObjectSpace(vector3(0.0f, 0.0f, 90.0f));
    Add(10.0f, 0.0f, 1.0f);
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    const Quad& q = Draw().snapshot[0];
    // (10, 0) turned a quarter about z is (0, 10), then moved to the system.
    ExpectCorner(q.tl, 99.0f, 61.0f);
}

TEST_F(ParticleRender, WorldSpaceParticlesKeepTheirEmissionFrame) {
    CParticle& p = Add(10.0f, 0.0f);
    p.origin = vector3(5.0f, 5.0f, 0.0f);
    p.orientation.SetRotateZ(3.14159265f);  // half a turn
    // Emitted before and after the turn, in one draw.
    Add(10.0f, 0.0f).origin = vector3(5.0f, 5.0f, 0.0f);
    Add(3.0f, 4.0f).orientation.SetRotateZ(3.14159265f / 2.0f);  // x onto y
    ps_.SetPosWorldSpace(vector3(500.0f, 500.0f, 0.0f));  // moving the system later: no effect
    ps_.Render(node_, &renderer_, eng::Mat4(), 0);
    const eng::RenderRecord& r = Draw();
    ASSERT_EQ(r.snapshot.size(), 3u);
    ExpectCorner(r.snapshot[0].tl, -5.0f - 1.0f, 5.0f + 1.0f);
    ExpectCorner(r.snapshot[1].tl, 15.0f - 1.0f, 5.0f + 1.0f);
    ExpectCorner(r.snapshot[2].tl, -4.0f - 1.0f, 3.0f + 1.0f);
}

// The direct GL form, against a recording stand-in of the raw calls.
struct DrawLog {
    static std::vector<GLsizei> counts;
    static void drawElements(GLenum mode, GLsizei count, GLenum type, const void*) {
        if (mode == GL_TRIANGLES && type == GL_UNSIGNED_SHORT) counts.push_back(count);
    }
    static void genBuffers(GLsizei n, GLuint* b) {
        for (GLsizei i = 0; i < n; ++i) b[i] = 100 + i;
    }
    static void any1(GLenum) {}
    static void bind(GLenum, GLuint) {}
    static void data(GLenum, GLsizeiptr, const void*, GLenum) {}
    static void sub(GLenum, GLintptr, GLsizeiptr, const void*) {}
    static void attrib(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*) {}
    static void mask(GLboolean) {}
};
std::vector<GLsizei> DrawLog::counts;

TEST_F(ParticleRender, DirectFormDrawsSixIndicesPerParticle) {
    eng::gl::GLApi fake = eng::gl::realApi();
    fake.drawElements = DrawLog::drawElements;
    fake.genBuffers = DrawLog::genBuffers;
    fake.disable = DrawLog::any1;
    fake.bindBuffer = DrawLog::bind;
    fake.bufferData = DrawLog::data;
    fake.bufferSubData = DrawLog::sub;
    fake.vertexAttribPointer = DrawLog::attrib;
    fake.depthMask = DrawLog::mask;
    eng::gl::setApi(fake);
    DrawLog::counts.clear();
    for (auto& pair : g_pBuffersVBO) pair[0] = pair[1] = 0;  // made again in the fake
    g_iCurBuffer = -1;
    InitParticleBuffers();
    for (int i = 0; i < 7; ++i) Add(0, 0);
    static_cast<CWorldObject&>(ps_).Render();
    eng::gl::setApi(eng::gl::realApi());
    for (auto& pair : g_pBuffersVBO) pair[0] = pair[1] = 0;
    ASSERT_EQ(DrawLog::counts.size(), 1u);
    EXPECT_EQ(DrawLog::counts[0], 42);
    EXPECT_EQ(g_iCurBuffer, 0);  // the direct form draws from the ring's next slot
}

}  // namespace
