// GL programs, their cache and per-node program state.
#include <gtest/gtest.h>

#include "platform/gl/GLProgram.h"
#include "platform/gl/GLProgramCache.h"
#include "platform/gl/GLProgramState.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/QuadCommand.h"
#include "platform/renderer/Renderer.h"
#include "tests/render/RenderTestSupport.h"

namespace {

using eng::GLProgram;
using eng::GLProgramCache;
using eng::GLProgramState;

// Adds nothing to the base fixture; it gives these tests a current GL context under a suite name
// of their own.
class ProgramGL : public rendertest::GLTest {};

TEST_F(ProgramGL, StandardProgramHasTheStandardAttributesAndUniforms) {
    GLProgram* p =
        GLProgramCache::getInstance().getGLProgram(GLProgramCache::POSITION_TEXTURE_COLOR);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isLinked());
    EXPECT_EQ(p->getAttribLocation("a_position"), 0);
    EXPECT_EQ(p->getAttribLocation("a_color"), 1);
    EXPECT_EQ(p->getAttribLocation("a_texCoord"), 2);
    EXPECT_GE(p->getMVPLocation(), 0);
    EXPECT_GE(p->getSampler0Location(), 0);
    EXPECT_EQ(p->getSampler1Location(), -1);  // no second texture in this program
    // GL answers -1 for a name the program does not have, and the setters below are given that
    // same value.
    EXPECT_EQ(p->getUniformLocation("u_noSuchUniform"), -1);
    // Setters skip -1 without a GL error.
    p->use();
    p->setUniformLocationWith1f(-1, 1.0f);
    p->setUniformLocationWith4f(-1, 1, 2, 3, 4);
    p->setUniformLocationWithMatrix4fv(-1, eng::Mat4().m, 1);
    // GL keeps an error until it is read, so this also catches one still pending from the calls
    // before the setters.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ProgramGL, CacheReturnsTheSameProgramAndNullForUnknownNames) {
    auto& cache = GLProgramCache::getInstance();
    for (const char* name :
         {GLProgramCache::POSITION_TEXTURE_COLOR, GLProgramCache::POSITION_TEXTURE,
          GLProgramCache::POSITION_COLOR, GLProgramCache::POSITION_TEXTURE_COLOR_ALPHA_TEST}) {
        GLProgram* p = cache.getGLProgram(name);
        ASSERT_NE(p, nullptr) << name;
        // A second request must give the same pointer, which shows that the program is not built
        // again.
        EXPECT_EQ(cache.getGLProgram(name), p) << name;
    }
    EXPECT_EQ(cache.getGLProgram("no such program"), nullptr);
}

TEST_F(ProgramGL, BrokenSourcesGiveNull) {
    // Each call pairs one good source with one bad one: first a vertex shader that does not
    // compile, then a missing fragment shader.
    EXPECT_EQ(
        GLProgram::createWithByteArrays("void main() { nonsense }", GLProgram::POSITION_COLOR_FRAG),
        nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays(GLProgram::POSITION_COLOR_VERT, nullptr), nullptr);
}

TEST_F(ProgramGL, SharedStateIsPerProgramAndCreateGivesAFreshOne) {
    GLProgram* p =
        GLProgramCache::getInstance().getGLProgram(GLProgramCache::POSITION_TEXTURE_COLOR);
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(p);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(p), shared);
    EXPECT_EQ(shared->getGLProgram(), p);
    // A state from create is separate from the shared one, so uniforms set on it do not reach
    // others that draw with the same program. The two-texture test below relies on this.
    GLProgramState* own = GLProgramState::create(p);
    EXPECT_NE(own, shared);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(nullptr), nullptr);
}

// Custom fragment shader: texture 0 times texture 1 times a uniform tint.
const char* kTwoTextureFrag = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform vec4 u_tint;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_texture1, v_texCoord) * u_tint;
}
)";

TEST_F(ProgramGL, StateUniformsAndSecondSamplerReachTheShader) {
    // Built directly from sources, not through the cache, because the fragment shader is not one
    // of the named programs.
    GLProgram* p =
        GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_VERT, kTwoTextureFrag);
    ASSERT_NE(p, nullptr);
    EXPECT_GE(p->getSampler1Location(), 0);
    GLProgramState* state = GLProgramState::create(p);
    eng::Texture2D* yellow = rendertest::makeSolidTexture(eng::Color4B(255, 255, 0, 255));
    eng::Texture2D* cyan = rendertest::makeSolidTexture(eng::Color4B(0, 255, 255, 255));
    // makeSolidTexture returns null when it fails, and both pointers are dereferenced below.
    ASSERT_TRUE(yellow && cyan);
    // Binds cyan to texture unit 1 through the state. Yellow is not set here: it is the command's
    // own texture and is read through u_texture.
    state->setUniformTexture(GLProgram::UNIFORM_NAME_SAMPLER1, 1, cyan->getName());
    // Green is the one colour channel left after yellow times cyan, so the 0.5 has to sit there to
    // be seen. 255 x 0.5 is 127.5, and the tolerance of 1 accepts either rounding.
    state->setUniformVec4("u_tint", 1.0f, 0.5f, 1.0f, 1.0f);
    state->setUniformFloat("u_absent", 3.0f);  // kept, skipped
    // The count includes u_absent, although the program has no such uniform.
    EXPECT_EQ(state->getUniformCount(), 3u);

    clearTo(0, 0, 0);
    eng::Quad q = rendertest::makeQuad(0, 0, 20, 20, eng::Color4B::WHITE);
    eng::QuadCommand cmd;
    // Blending is off, so the pixel read back is the shader's output and not a mix with the
    // cleared frame.
    cmd.init(0, yellow->getName(), state, eng::BlendFunc::DISABLE, &q, 1, eng::Mat4(), 0);
    eng::Renderer r;
    r.addCommand(&cmd);
    r.render();
    // yellow x cyan = green; x tint 0.5 green = 128.
    EXPECT_RGBA_NEAR(pixelAt(10, 10), 0, 128, 0, 255);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    yellow->release();
    cyan->release();
}

TEST_F(ProgramGL, CustomAttributeBindingsSurviveRelink) {
    GLProgram* p = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_VERT,
                                                   GLProgram::POSITION_TEXTURE_COLOR_FRAG);
    ASSERT_NE(p, nullptr);
    // In GL a binding takes effect at the next link, so the location is checked after link and not
    // here.
    p->bindAttribLocation("a_texCoord", 2);
    ASSERT_TRUE(p->link());
    EXPECT_EQ(p->getAttribLocation("a_position"), 0);
    EXPECT_EQ(p->getAttribLocation("a_texCoord"), 2);
    // Linking again can move uniforms, so their locations have to be looked up anew. A valid one
    // here shows that the program is still usable.
    EXPECT_GE(p->getMVPLocation(), 0);
}

// A plain TEST without the fixture, so no view is created. When the fixture's tests ran earlier in
// the same process, null also shows that the cache does not hand out programs from a context that
// has ended.
TEST(ProgramNoContext, NothingIsBuiltWithoutAContext) {
    EXPECT_EQ(GLProgramCache::getInstance().getGLProgram(GLProgramCache::POSITION_TEXTURE_COLOR),
              nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays(GLProgram::POSITION_COLOR_VERT,
                                              GLProgram::POSITION_COLOR_FRAG),
              nullptr);
}

}  // namespace
