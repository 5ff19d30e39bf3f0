#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/math/Color.h"

namespace eng {

// A position in points (z is kept for the vertex format; 2D drawing leaves it 0).
struct Vec3F {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Texture coordinates, 0..1 across the texture's pixels (up to maxS / maxT).
struct Tex2F {
    float u = 0.0f;
    float v = 0.0f;
};

// The sprite and particle vertex: 24 bytes, position at 0, colour bytes at 12, texture
// coordinates at 16. The effects engine writes these bytes directly.
struct V3F_C4B_T2F {
    Vec3F vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Four vertices in the order top-left, bottom-left, top-right, bottom-right: drawn as the
// triangles (tl, bl, tr) and (tr, bl, br), or as one triangle strip.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

// Short names used by the renderer's commands.
using QuadVertex = V3F_C4B_T2F;
using Quad = V3F_C4B_T2F_Quad;

// A vertex of untextured primitives: position and float colour.
struct V2F_C4F {
    float x = 0.0f;
    float y = 0.0f;
    Color4F color;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex is 24 bytes");
static_assert(offsetof(V3F_C4B_T2F, vertices) == 0, "position at byte 0");
static_assert(offsetof(V3F_C4B_T2F, colors) == 12, "colour at byte 12");
static_assert(offsetof(V3F_C4B_T2F, texCoords) == 16, "texture coordinates at byte 16");
static_assert(sizeof(V3F_C4B_T2F_Quad) == 96, "quad is 96 bytes");
static_assert(offsetof(V3F_C4B_T2F_Quad, bl) == 24 && offsetof(V3F_C4B_T2F_Quad, tr) == 48 &&
                  offsetof(V3F_C4B_T2F_Quad, br) == 72,
              "quad vertex order tl, bl, tr, br");
static_assert(std::is_trivially_copyable<V3F_C4B_T2F_Quad>::value, "quads are copied as bytes");
static_assert(sizeof(V2F_C4F) == 24, "primitive vertex is 24 bytes");

}  // namespace eng
