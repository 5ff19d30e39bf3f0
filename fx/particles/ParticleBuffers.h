#pragma once

#include <cstdint>

#include "platform/gl/GLHeaders.h"
#include "platform/renderer/VertexTypes.h"

// The particle buffer ring: ten quad buffers shared by every particle system. Each direct GL
// draw of a system takes the next slot, writes its quads into the slot's client block and
// uploads them into the slot's vertex buffer, which it draws at once with the slot's index
// buffer. (The queued quad command does not use the ring: its quads are read only after the
// whole scene was visited, so each system keeps them in a block of its own.)
//
// The client blocks are static storage, so they always exist and nothing is allocated. The GL
// buffers are made by InitParticleBuffers() on the GL thread; uploads and binds are skipped
// while a slot has no buffer, and the buffers are made again when a new GL context replaced
// the one they were made in.

// Slots in the ring and quads per slot.
constexpr int kParticleBufferCount = 10;
constexpr int kParticleQuadsPerBuffer = 200;
constexpr int kParticleQuadBytes = 96;
constexpr int kParticleBufferBytes = kParticleQuadsPerBuffer * kParticleQuadBytes;  // 19,200
constexpr int kParticleIndexBytes = kParticleQuadsPerBuffer * 6 * 2;                // 2,400

extern eng::V3F_C4B_T2F_Quad* g_pQuads[kParticleBufferCount];
extern uint16_t* g_pIndices[kParticleBufferCount];
extern GLuint g_pBuffersVBO[kParticleBufferCount][2];
extern int g_iCurBuffer;

// Fills the index blocks and, when a GL context is current, creates the vertex and index
// buffers of the ten slots. Safe to call again: buffers of the current context are kept.
void InitParticleBuffers();
// Selects the next slot (the first call gives 0; 9 wraps to 0) and returns its index.
int BindNextParticleBufferIndex();
// The current slot's client block (slot 0 before the first bind).
eng::V3F_C4B_T2F_Quad* GetParticleQuadBuffer();
// Quad i of the current client block; i is clamped to the slot.
eng::V3F_C4B_T2F_Quad* GetParticleQuad(int i);
// Uploads the first n quads (clamped to the slot) of the current block into its vertex buffer.
void MapParticleBufferData(int n);
// Binds the current vertex buffer with the three attribute pointers (position, colour, texture
// coordinates) and leaves the current index buffer bound.
void BindParticleBuffers();
