/*
 * Keeps quad and index arrays in static memory and mirrors each slot into a pair of GL buffers. A
 * draw advances the slot, writes its quads through the client pointer, uploads them with
 * MapParticleBufferData and then calls BindParticleBuffers. These steps share g_iCurBuffer, so the
 * slot must not advance between writing and drawing. Upload and bind first compare context
 * generations and may rebuild the buffers.
 */
#include "fx/particles/ParticleBuffers.h"

#include <cstring>

#include "platform/gl/GLShim.h"
#include "platform/gl/GLStateCache.h"

namespace {

eng::V3F_C4B_T2F_Quad s_quads[kParticleBufferCount][kParticleQuadsPerBuffer];
uint16_t s_indices[kParticleBufferCount][kParticleQuadsPerBuffer * 6];
bool s_indicesFilled = false;
// Context generation the GL buffers were made in; a different current value means their names are
// stale.
uint64_t s_glGeneration = 0;

// bufferData reads this many bytes from the arrays, so a larger constant would read past a slot.
// 200 quads of 4 vertices at 24 bytes make 19,200.
static_assert(sizeof(s_quads[0]) == kParticleBufferBytes, "a slot holds 19,200 bytes");
static_assert(sizeof(s_indices[0]) == kParticleIndexBytes, "an index block holds 2,400 bytes");

// The pattern repeats every four vertices: quad 1 gets 4, 5, 6, 7, 6, 5. The highest index is 4 *
// 199 + 3 = 799, well within 16 bits.
void FillIndices() {
    for (int slot = 0; slot < kParticleBufferCount; ++slot) {
        uint16_t* idx = s_indices[slot];
        for (int k = 0; k < kParticleQuadsPerBuffer; ++k) {
            const uint16_t a = static_cast<uint16_t>(4 * k);
            // (tl, bl, tr) and (br, tr, bl)
            idx[6 * k + 0] = a;
            idx[6 * k + 1] = static_cast<uint16_t>(a + 1);
            idx[6 * k + 2] = static_cast<uint16_t>(a + 2);
            idx[6 * k + 3] = static_cast<uint16_t>(a + 3);
            idx[6 * k + 4] = static_cast<uint16_t>(a + 2);
            idx[6 * k + 5] = static_cast<uint16_t>(a + 1);
        }
    }
    s_indicesFilled = true;
}

// True when the slots' GL buffers belong to the current context; re-creates them when a new
// context replaced the one they were made in.
bool BuffersReady() {
    if (g_pBuffersVBO[0][0] == 0) return false;
    if (eng::gl::isContextReady() && eng::gl::contextGeneration() != s_glGeneration) {
        // The old names belonged to the replaced context, so they are forgotten, not deleted. The
        // rebuild uploads the whole client blocks, so quads already written are kept.
        std::memset(g_pBuffersVBO, 0, sizeof(g_pBuffersVBO));
        InitParticleBuffers();
    }
    return g_pBuffersVBO[0][0] != 0;
}

int CurrentSlot() { return g_iCurBuffer < 0 ? 0 : g_iCurBuffer; }

}  // namespace

// Needs one entry per slot: raising kParticleBufferCount alone would leave null pointers at the
// end.
eng::V3F_C4B_T2F_Quad* g_pQuads[kParticleBufferCount] = {
    s_quads[0], s_quads[1], s_quads[2], s_quads[3], s_quads[4],
    s_quads[5], s_quads[6], s_quads[7], s_quads[8], s_quads[9]};
uint16_t* g_pIndices[kParticleBufferCount] = {
    s_indices[0], s_indices[1], s_indices[2], s_indices[3], s_indices[4],
    s_indices[5], s_indices[6], s_indices[7], s_indices[8], s_indices[9]};
GLuint g_pBuffersVBO[kParticleBufferCount][2] = {};
int g_iCurBuffer = -1;

void InitParticleBuffers() {
    if (!s_indicesFilled) FillIndices();
    const uint64_t generation = eng::gl::contextGeneration();
    if (g_pBuffersVBO[0][0] != 0 && generation == s_glGeneration) return;
    const eng::gl::GLApi& gl = eng::gl::api();
    for (int slot = 0; slot < kParticleBufferCount; ++slot) {
        gl.genBuffers(2, g_pBuffersVBO[slot]);
        gl.bindBuffer(GL_ARRAY_BUFFER, g_pBuffersVBO[slot][0]);
        gl.bufferData(GL_ARRAY_BUFFER, kParticleBufferBytes, g_pQuads[slot], GL_DYNAMIC_DRAW);
        gl.bindBuffer(GL_ARRAY_BUFFER, 0);
        gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_pBuffersVBO[slot][1]);
        gl.bufferData(GL_ELEMENT_ARRAY_BUFFER, kParticleIndexBytes, g_pIndices[slot],
                      GL_STATIC_DRAW);
        gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    s_glGeneration = generation;
}

int BindNextParticleBufferIndex() {
    g_iCurBuffer = (g_iCurBuffer + 1) % kParticleBufferCount;
    // In C++ the remainder of a negative number is negative, so an index below -1 would otherwise
    // stay negative.
    if (g_iCurBuffer < 0) g_iCurBuffer = 0;
    return g_iCurBuffer;
}

eng::V3F_C4B_T2F_Quad* GetParticleQuadBuffer() { return g_pQuads[CurrentSlot()]; }

eng::V3F_C4B_T2F_Quad* GetParticleQuad(int i) {
    if (i < 0) i = 0;
    if (i >= kParticleQuadsPerBuffer) i = kParticleQuadsPerBuffer - 1;
    return g_pQuads[CurrentSlot()] + i;
}

void MapParticleBufferData(int n) {
    if (n <= 0 || !BuffersReady()) return;
    if (n > kParticleQuadsPerBuffer) n = kParticleQuadsPerBuffer;
    const int slot = CurrentSlot();
    const eng::gl::GLApi& gl = eng::gl::api();
    gl.bindBuffer(GL_ARRAY_BUFFER, g_pBuffersVBO[slot][0]);
    // Only the first n quads are replaced, 4,800 bytes for 50; older quads stay behind them, so a
    // draw must use no more than 6 * n indices.
    gl.bufferSubData(GL_ARRAY_BUFFER, 0, n * kParticleQuadBytes, g_pQuads[slot]);
    gl.bindBuffer(GL_ARRAY_BUFFER, 0);
}

void BindParticleBuffers() {
    if (!BuffersReady()) return;
    const int slot = CurrentSlot();
    const eng::gl::GLApi& gl = eng::gl::api();
    gl.bindBuffer(GL_ARRAY_BUFFER, g_pBuffersVBO[slot][0]);
    // With a vertex buffer bound, the last argument is a byte offset: position at 0, colour at 12,
    // texture coordinates at 16, 24 bytes per vertex. GL_TRUE maps colour bytes 0-255 to 0-1.
    gl.vertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<const void*>(0));
    gl.vertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 24, reinterpret_cast<const void*>(12));
    gl.vertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 24, reinterpret_cast<const void*>(16));
    gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_pBuffersVBO[slot][1]);
}
