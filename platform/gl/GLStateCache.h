#pragma once

#include <cstdint>

#include "platform/gl/GLHeaders.h"
#include "platform/math/Mat4.h"

namespace eng {
namespace gl {

// Flags for enableVertexAttribs(): attribute indices 0, 1 and 2.
enum VertexAttribFlag : uint32_t {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1u << 0,
    VERTEX_ATTRIB_FLAG_COLOR = 1u << 1,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1u << 2,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX =
        VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

// Cached GL state changes: each call skips the GL call when the value is already set.
// The cache assumes all GL state changes of these kinds go through it; code that calls GL
// directly (the effects engine) must call invalidateStateCache() afterwards, or set the
// state back itself.
void useProgram(GLuint program);
void deleteProgram(GLuint program);
void bindTexture2D(GLuint textureName);
void bindTexture2DN(GLuint textureUnit, GLuint textureName);
void deleteTexture(GLuint textureName);
// (GL_ONE, GL_ZERO) disables blending; anything else enables it.
void blendFunc(GLenum src, GLenum dst);
// Enables the attribute arrays whose flag is set (indices 0..2) and disables the others.
void enableVertexAttribs(uint32_t flags);
// Forgets the cached values (a new context, or raw GL calls made elsewhere).
void invalidateStateCache();

// True while a context made by a GLView is current: the renderer and the textures make GL
// calls only then, so code runs without GL in unit tests.
bool isContextReady();
// Set by the context owners. Each new context starts a new generation, so objects made in
// an older context (buffers, programs) are made again instead of reused.
void setContextReady(bool ready);
void beginContextGeneration();
uint64_t contextGeneration();

// The projection the built-in MVP uniform uses: ortho over the design size unless set.
// The renderer sets it from the director each frame.
void setProjectionMatrix(const Mat4& projection);
const Mat4& getProjectionMatrix();

}  // namespace gl
}  // namespace eng
