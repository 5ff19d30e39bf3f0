/*
 * Shadows the current program, texture bindings, blend function and enabled attribute arrays so
 * that repeated requests cost no GL call. Each setter compares with the shadow, records the new
 * value, and calls GL only while a context is ready. Making a context ready or starting a new
 * generation clears the shadow, so values recorded without a context never suppress the first real
 * call. The projection and the generation counter live outside the shadow and survive that reset.
 */
#include "platform/gl/GLStateCache.h"

namespace eng {
namespace gl {
namespace {

constexpr int kMaxTextureUnits = 8;

struct State {
    GLuint program = 0;
    GLuint textures[kMaxTextureUnits] = {};
    GLuint activeUnit = 0;
    GLenum blendSrc = GL_ONE;
    GLenum blendDst = GL_ZERO;
    bool blendEnabled = false;
    uint32_t attribs = 0;
    bool valid = false;  // false: the next call of each kind goes to GL
    bool textureValid[kMaxTextureUnits] = {};
    bool programValid = false;
    bool blendValid = false;
    bool attribsValid = false;
};

State& state() {
    static State s;
    return s;
}

bool& ready() {
    static bool r = false;
    return r;
}

uint64_t& generation() {
    static uint64_t g = 0;
    return g;
}

Mat4& projection() {
    // Ortho over the default 768x1024 design size until the renderer sets the director's.
    static Mat4 p = Mat4::ortho(0.0f, 768.0f, 0.0f, 1024.0f, -1024.0f, 1024.0f);
    return p;
}

// Called only once a context is ready, so recording the unit always goes with a GL call.
void activeTexture(GLuint unit) {
    State& s = state();
    if (s.activeUnit != unit || !s.valid) {
        s.activeUnit = unit;
        s.valid = true;
        glActiveTexture(GL_TEXTURE0 + unit);
    }
}

}  // namespace

void useProgram(GLuint program) {
    State& s = state();
    if (s.programValid && s.program == program) return;
    s.program = program;
    s.programValid = true;
    if (ready()) glUseProgram(program);
}

void deleteProgram(GLuint program) {
    State& s = state();
    // GL may hand the same name to a new program, so the next useProgram must reach GL even for an
    // equal number.
    if (s.program == program) s.programValid = false;
    if (ready() && program) glDeleteProgram(program);
}

void bindTexture2D(GLuint textureName) { bindTexture2DN(0, textureName); }

void bindTexture2DN(GLuint textureUnit, GLuint textureName) {
    if (textureUnit >= kMaxTextureUnits) return;
    State& s = state();
    if (s.textureValid[textureUnit] && s.textures[textureUnit] == textureName) return;
    s.textures[textureUnit] = textureName;
    s.textureValid[textureUnit] = true;
    if (!ready()) return;
    activeTexture(textureUnit);
    glBindTexture(GL_TEXTURE_2D, textureName);
}

void deleteTexture(GLuint textureName) {
    if (!textureName) return;
    State& s = state();
    // A name can be bound in several units, and GL may reuse it after deletion; every matching
    // entry is dropped.
    for (int i = 0; i < kMaxTextureUnits; ++i)
        if (s.textures[i] == textureName) s.textureValid[i] = false;
    if (ready()) glDeleteTextures(1, &textureName);
}

void blendFunc(GLenum src, GLenum dst) {
    State& s = state();
    if (s.blendValid && s.blendSrc == src && s.blendDst == dst) return;
    s.blendSrc = src;
    s.blendDst = dst;
    s.blendValid = true;
    if (!ready()) return;
    if (src == GL_ONE && dst == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(src, dst);
    }
}

void enableVertexAttribs(uint32_t flags) {
    State& s = state();
    if (s.attribsValid && s.attribs == flags) return;
    if (ready()) {
        for (GLuint i = 0; i < 3; ++i) {
            uint32_t bit = 1u << i;
            bool want = (flags & bit) != 0;
            bool had = (s.attribs & bit) != 0;
            // With the record valid, only changed bits reach GL: going from 7 to 3 disables array
            // 2 alone. After a reset all three are set explicitly.
            if (!s.attribsValid || want != had) {
                if (want)
                    glEnableVertexAttribArray(i);
                else
                    glDisableVertexAttribArray(i);
            }
        }
    }
    s.attribs = flags;
    s.attribsValid = true;
}

void invalidateStateCache() { state() = State(); }

bool isContextReady() { return ready(); }

void setContextReady(bool r) {
    ready() = r;
    invalidateStateCache();
}

void beginContextGeneration() {
    // Counts up without ever being reset, so an object can store the number it was made under and
    // compare it later.
    ++generation();
    invalidateStateCache();
}

uint64_t contextGeneration() { return generation(); }

void setProjectionMatrix(const Mat4& p) { projection() = p; }

const Mat4& getProjectionMatrix() { return projection(); }

}  // namespace gl
}  // namespace eng
