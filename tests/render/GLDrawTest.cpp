// Drawing into the headless framebuffer and reading the pixels back. The frame is
// 768x1024 pixels for a 768x1024-point design, so a point is a pixel (y up).
#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/DrawNode.h"
#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/GLShim.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"

namespace {

using eng::BatchCommand;
using eng::BlendFunc;
using eng::Color4B;
using eng::Mat4;
using eng::Quad;
using eng::QuadCommand;
using eng::Renderer;
using rendertest::makeQuad;

// The shared texture is plain white, so a quad drawn with it shows its own vertex colour, and the
// tests can use that colour as the expected pixel.
class GLDraw : public rendertest::GLTest {
  protected:
    void SetUp() override {
        GLTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the failure has
        // to be checked here before more GL work starts.
        if (HasFatalFailure()) return;
        white_ = rendertest::makeSolidTexture(Color4B::WHITE);
        ASSERT_NE(white_, nullptr);
        ASSERT_NE(white_->getName(), 0u);
        state_ = eng::GLProgramState::getOrCreateWithGLProgramName(
            eng::GLProgramCache::POSITION_TEXTURE_COLOR);
        ASSERT_NE(state_, nullptr);
        clearTo(0, 0, 0);
    }
    void TearDown() override {
        // googletest runs TearDown even after SetUp failed fatally, so the texture may still be
        // null. It is released before the base fixture is taken down, the reverse of the setup
        // order.
        if (white_) white_->release();
        GLTest::TearDown();
    }

    eng::Texture2D* white_ = nullptr;
    // Fetched by name in SetUp and not released in TearDown, unlike the texture.
    eng::GLProgramState* state_ = nullptr;
};

TEST_F(GLDraw, QuadCommandDrawsAtDesignPointsThroughItsTransform) {
    Renderer r;
    Quad q = makeQuad(100, 200, 50, 40, Color4B(255, 0, 0, 255));
    QuadCommand cmd;
    cmd.init(0, white_->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, &q, 1,
             Mat4::translation(10, 20), 0);
    r.addCommand(&cmd);
    r.render();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // Covers x 110..160, y 220..260: pixel centres 110.5 .. 159.5.
    EXPECT_RGBA_NEAR(pixelAt(135, 240), 255, 0, 0, 255);
    // The two corner checks hit the first and last covered pixel, and the four after them lie just
    // outside each edge. A transform that is off by one point fails at least one of them.
    EXPECT_RGBA_NEAR(pixelAt(110, 220), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(159, 259), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(109, 240), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(160, 240), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(135, 219), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(135, 260), 0, 0, 0, 255);
    EXPECT_EQ(r.getDrawnBatches(), 1u);
}

// The command is given a pointer to the quads, and the test pins that they are read in render(),
// not in init() or addCommand(). The buffer must therefore stay alive and in place until the frame
// is drawn.
TEST_F(GLDraw, QuadCommandDrawsTheQuadsAsTheyAreAtRenderTime) {
    Renderer r;
    std::vector<Quad> ring(2);
    ring[0] = makeQuad(0, 0, 100, 100, Color4B(255, 0, 0, 255));
    ring[1] = makeQuad(0, 0, 100, 100, Color4B(255, 0, 0, 255));
    QuadCommand cmd;
    cmd.init(0, white_->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, ring.data(), 2, Mat4(),
             0);
    r.addCommand(&cmd);
    // The owner rewrites its buffer before the frame is drawn.
    ring[0] = makeQuad(300, 300, 50, 50, Color4B(0, 0, 255, 255));
    ring[1] = makeQuad(400, 300, 50, 50, Color4B(0, 255, 0, 255));
    r.render();
    // Both quads first covered this spot in red, so black here shows that no early copy was drawn.
    EXPECT_RGBA_NEAR(pixelAt(50, 50), 0, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(325, 325), 0, 0, 255, 255);
    EXPECT_RGBA_NEAR(pixelAt(425, 325), 0, 255, 0, 255);
}

TEST_F(GLDraw, AdditiveBlendAddsSourceTimesAlpha) {
    clearTo(100, 0, 0);
    Renderer r;
    // Alpha 128 makes the source count about half, which keeps red and green below 255, where a
    // wrong factor would be hidden by clamping. Alpha itself does clamp, because the destination
    // is already opaque.
    Quad q = makeQuad(0, 0, 20, 20, Color4B(255, 255, 0, 128));
    QuadCommand cmd;
    cmd.init(0, white_->getName(), state_, BlendFunc::ADDITIVE, &q, 1, Mat4(), 0);
    r.addCommand(&cmd);
    r.render();
    // dst + src * srcAlpha: red 100 + 255 * 128/255 = 228 (clamped to 255 it is not),
    // green 0 + 128, blue 0.
    EXPECT_RGBA_NEAR(pixelAt(10, 10), 228, 128, 0, 255);
}

// The three commands share z, texture, program state and blend, and differ in their transforms.
// Merging them gives one draw of 3 x 4 = 12 vertices, so a single matrix set per draw could not
// place them.
TEST_F(GLDraw, BatchedSpritesWithOwnTransformsAreOneDrawCall) {
    Renderer r;
    Quad q = makeQuad(-10, -10, 20, 20, Color4B(255, 255, 255, 255));  // centred on its node
    const float xs[] = {100, 300, 500};
    std::vector<BatchCommand> cmds(3);
    for (int i = 0; i < 3; ++i) {
        // The scale acts first and the translation second, so each sprite widens around its own x:
        // half widths 10, 20 and 30 at 100, 300 and 500. In the other order the second sprite's
        // centre would move from 300 to 600.
        cmds[i].init(0, white_->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, &q, 1,
                     Mat4::translation(xs[i], 600) * Mat4::scale(1.0f + i, 1.0f), 0);
        r.addCommand(&cmds[i]);
    }
    r.render();
    EXPECT_EQ(r.getDrawnBatches(), 1u);
    EXPECT_EQ(r.getDrawnVertices(), 12u);
    for (int i = 0; i < 3; ++i) {
        const int halfW = 10 * (1 + i);
        EXPECT_RGBA_NEAR(pixelAt(int(xs[i]), 600), 255, 255, 255, 255);
        // The sprites cover y 590 to 610, so row 609 is the last one inside and 611 is clear of
        // the edge. In x the checks sit one point either side of the half width.
        EXPECT_RGBA_NEAR(pixelAt(int(xs[i]) + halfW - 1, 609), 255, 255, 255, 255);
        EXPECT_RGBA_NEAR(pixelAt(int(xs[i]) + halfW + 1, 600), 0, 0, 0, 255);
        EXPECT_RGBA_NEAR(pixelAt(int(xs[i]), 611), 0, 0, 0, 255);
    }
}

TEST_F(GLDraw, AlternatingTexturesDrawOneCallPerSprite) {
    eng::Texture2D* red = rendertest::makeSolidTexture(Color4B(255, 0, 0, 255));
    eng::Texture2D* green = rendertest::makeSolidTexture(Color4B(0, 255, 0, 255));
    ASSERT_TRUE(red && green);
    Renderer r;
    const int n = 6;
    std::vector<Quad> quads(n);
    std::vector<BatchCommand> cmds(n);
    // Neighbours in the queue never share a texture, so no two can be merged. Six draws for six
    // sprites also shows that commands of equal z are not regrouped by texture. Quad i covers x
    // from 50 + 100i to 90 + 100i, and the check below samples its centre.
    for (int i = 0; i < n; ++i) {
        quads[i] = makeQuad(50.0f + 100 * i, 100, 40, 40, Color4B::WHITE);
        cmds[i].init(0, (i % 2 ? green : red)->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED,
                     &quads[i], 1, Mat4(), 0);
        r.addCommand(&cmds[i]);
    }
    r.render();
    EXPECT_EQ(r.getDrawnBatches(), std::size_t(n));
    for (int i = 0; i < n; ++i) {
        if (i % 2)
            EXPECT_RGBA_NEAR(pixelAt(70 + 100 * i, 120), 0, 255, 0, 255);
        else
            EXPECT_RGBA_NEAR(pixelAt(70 + 100 * i, 120), 255, 0, 0, 255);
    }
    red->release();
    green->release();
}

TEST_F(GLDraw, HigherZIsDrawnOverAndEqualZKeepsArrival) {
    Renderer r;
    Quad a = makeQuad(0, 0, 100, 100, Color4B(0, 255, 0, 255));
    Quad b = makeQuad(50, 0, 100, 100, Color4B(255, 0, 0, 255));
    Quad c = makeQuad(300, 0, 100, 100, Color4B(0, 0, 255, 255));
    Quad d = makeQuad(350, 0, 100, 100, Color4B(255, 255, 0, 255));
    QuadCommand ca, cb, cc, cd;
    ca.init(1, white_->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, &a, 1, Mat4(), 0);
    cb.init(0, white_->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, &b, 1, Mat4(), 0);
    cc.init(5, white_->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, &c, 1, Mat4(), 0);
    cd.init(5, white_->getName(), state_, BlendFunc::ALPHA_PREMULTIPLIED, &d, 1, Mat4(), 0);
    // The z 1 quad is queued before the z 0 quad it must cover, so arrival order alone would give
    // red at x 75. There a (0..100) and b (50..150) overlap; c (300..400) and d (350..450) overlap
    // at x 375.
    for (auto* cmd : {&ca, &cb, &cc, &cd}) r.addCommand(cmd);
    r.render();
    EXPECT_RGBA_NEAR(pixelAt(75, 50), 0, 255, 0, 255);     // z 1 over z 0 added later
    EXPECT_RGBA_NEAR(pixelAt(375, 50), 255, 255, 0, 255);  // same z: the later one on top
}

TEST_F(GLDraw, CustomCommandDrawsASolidPolygon) {
    Renderer r;
    eng::CustomCommand cmd;
    // The hypotenuse is the line x + y = 400: the point (150, 150) sums to 300 and is inside,
    // (250, 250) sums to 500 and is outside.
    cmd.func = [] {
        const eng::Vec2 tri[3] = {{100, 100}, {300, 100}, {100, 300}};
        eng::drawSolidPoly(tri, 3, eng::Color4F(0, 0, 1, 1));
    };
    r.addCommand(&cmd);
    r.render();
    EXPECT_RGBA_NEAR(pixelAt(150, 150), 0, 0, 255, 255);
    EXPECT_RGBA_NEAR(pixelAt(250, 250), 0, 0, 0, 255);  // beyond the hypotenuse
    EXPECT_RGBA_NEAR(pixelAt(90, 150), 0, 0, 0, 255);
}

TEST_F(GLDraw, DrawNodeQueuesItsPolygonsInTheNodesSpace) {
    eng::DrawNode* node = eng::DrawNode::create();
    ASSERT_NE(node, nullptr);
    node->drawSolidRect({0, 0}, {40, 20}, eng::Color4F(1, 0, 1, 1));
    const eng::Vec2 hex[6] = {{100, 0}, {120, 0}, {130, 15}, {120, 30}, {100, 30}, {90, 15}};
    node->drawSolidPoly(hex, 6, eng::Color4F(0, 1, 1, 1));
    // The rectangle gives 2 triangles, and a convex polygon of n corners gives n - 2, so the
    // hexagon adds 4.
    EXPECT_EQ(node->getTriangleCount(), 2u + 4u);
    Renderer r;
    // The shapes were given in the node's own coordinates, and the transform is applied when
    // drawing. The rectangle lands on x 200..240 and the hexagon on 290..330, so x 245 falls in
    // the gap between them.
    node->draw(&r, Mat4::translation(200, 500), 0);
    r.render();
    EXPECT_RGBA_NEAR(pixelAt(220, 510), 255, 0, 255, 255);
    EXPECT_RGBA_NEAR(pixelAt(310, 515), 0, 255, 255, 255);
    EXPECT_RGBA_NEAR(pixelAt(245, 510), 0, 0, 0, 255);
    EXPECT_EQ(r.getDrawnBatches(), 1u);
}

TEST_F(GLDraw, RawBufferPathThroughTheShimDrawsIndexedQuads) {
    // What the effects engine does: its own buffers, 24-byte vertices, 16-bit indices.
    Renderer r;
    Quad quads[2] = {makeQuad(10, 10, 30, 30, Color4B(255, 0, 0, 255)),
                     makeQuad(60, 10, 30, 30, Color4B(0, 255, 0, 255))};
    // Corners 1 and 2 form the diagonal shared by both triangles of a quad. The second quad
    // repeats the pattern with 4 added, since its vertices follow the first quad's four.
    const GLushort idx[12] = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    eng::CustomCommand cmd;
    GLuint tex = white_->getName();
    // The callback captures by reference, so the quads, indices and texture name must outlive
    // render(). They do, as locals of this test.
    cmd.func = [&] {
        eng::gl::GLApi& gl = eng::gl::api();
        GLuint buffers[2];
        gl.genBuffers(2, buffers);
        gl.bindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        // A null pointer reserves the storage without filling it; bufferSubData then writes the
        // vertices into it.
        gl.bufferData(GL_ARRAY_BUFFER, sizeof quads, nullptr, GL_DYNAMIC_DRAW);
        gl.bufferSubData(GL_ARRAY_BUFFER, 0, sizeof quads, quads);
        gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl.bufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof idx, idx, GL_STATIC_DRAW);
        state_->apply(Mat4());
        eng::gl::bindTexture2D(tex);
        eng::gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        eng::gl::enableVertexAttribs(eng::gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
        // With an array buffer bound, the pointer arguments are byte offsets into it: position at
        // 0 (three floats), colour at 12 (four bytes), texture coordinates at 16 (two floats), 24
        // in all. GL_TRUE normalises the colour bytes, so 255 reaches the shader as 1.0.
        gl.vertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(0));
        gl.vertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 24, reinterpret_cast<void*>(12));
        gl.vertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<void*>(16));
        gl.disable(GL_CULL_FACE);
        gl.depthMask(GL_FALSE);
        gl.drawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, nullptr);
        // Unbinding both targets keeps later drawing code from having its pointers taken as
        // offsets into these buffers.
        gl.bindBuffer(GL_ARRAY_BUFFER, 0);
        gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        gl.deleteBuffers(2, buffers);
    };
    r.addCommand(&cmd);
    r.render();
    EXPECT_EQ(eng::gl::api().getError(), GLenum(GL_NO_ERROR));
    EXPECT_RGBA_NEAR(pixelAt(25, 25), 255, 0, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(75, 25), 0, 255, 0, 255);
    EXPECT_RGBA_NEAR(pixelAt(50, 25), 0, 0, 0, 255);
}

// A fake table counting the draws, for code that must run without a context.
int fakeDraws = 0;

TEST(GLShim, ATestTableReplacesTheRealCallsAndCanBeRestored) {
    fakeDraws = 0;
    // Starting from a copy of the real table leaves each entry other than drawElements usable.
    eng::gl::GLApi fake = eng::gl::realApi();
    // The lambda captures nothing and so converts to a plain function pointer, which is why the
    // counter lives at namespace scope. It adds up indices, not calls: 6 + 12 = 18.
    fake.drawElements = [](GLenum, GLsizei count, GLenum, const void*) { fakeDraws += count; };
    eng::gl::setApi(fake);
    eng::gl::api().drawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    eng::gl::api().drawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, nullptr);
    EXPECT_EQ(fakeDraws, 18);
    // The table is shared by the whole process, so leaving the fake in place would stop later
    // tests from drawing indexed geometry.
    eng::gl::setApi(eng::gl::realApi());
    EXPECT_EQ(eng::gl::api().drawElements, eng::gl::realApi().drawElements);
}

}  // namespace
