#include <cmath>
#include <cstring>
#include <new>

#include "fx/particles/ParticleBuffers.h"
#include "fx/particles/ParticleSystem.h"
#include "platform/gl/GLShim.h"
#include "platform/gl/GLStateCache.h"
#include "platform/gl/Texture2D.h"
#include "platform/renderer/Renderer.h"
#include "platform/scene/Node.h"
#include "platform/sprites/Sprite.h"

namespace {

// One colour channel 0-1 as a byte; values outside saturate (NaN gives 0).
GLubyte ChannelByte(float v) {
    const float s = v * 255.0f;
    if (!(s > 0.0f)) return 0;
    if (s >= 255.0f) return 255;
    return static_cast<GLubyte>(s);
}

struct Axes {
    float rx, ry, ux, uy;
};

Axes AimedAxes(const CParticle& p, float scaleX, float scaleY) {
    vector3 d = p.velocity;
    const float len = d.len();
    if (len > 0.001f)
        d /= len;
    else
        d = vector3(0.0f, 1.0f, 0.0f);
    quaternion q(1.0f, 0.0f, 0.0f, 0.0f);
    vector3 from(0.0f, 0.0f, 1.0f);
    q.GetRotationTo(from, d);
    float yaw, pitch, roll;
    q.ToYawPitchRoll(yaw, pitch, roll, true, true);
    vector3 f, r;
    AngleVectors(vector3(pitch, yaw, 0.0f), &f, &r, nullptr);
    const float ux = f.y * r.z - f.z * r.y;
    const float uy = f.z * r.x - f.x * r.z;
    return Axes{r.x * scaleX, r.y * scaleX, ux * scaleY, uy * scaleY};
}

// The axes every particle shares in the modes that do not depend on the particle.
Axes FixedAxes(int mode, const vector3& scaledRight, const vector3& scaledUp) {
    switch (mode) {
        case PARTICLES_ORIENTATION_X_AXIS:
            return Axes{0.0f, 0.0f, 0.0f, 1.0f};
        case PARTICLES_ORIENTATION_Y_AXIS:
            return Axes{1.0f, 0.0f, 0.0f, 0.0f};
        case PARTICLES_ORIENTATION_Z_AXIS:
            return Axes{1.0f, 0.0f, 0.0f, 1.0f};
        default:
            return Axes{scaledRight.x, scaledRight.y, scaledUp.x, scaledUp.y};
    }
}

// The centre of a world-space particle emitted while its system was turned.
void TurnedCentre(const CParticle& p, float& px, float& py) {
    const vector3 v = p.orientation * p.position;
    px = v.x + p.origin.x;
    py = v.y + p.origin.y;
}

// The centre of a world-space particle: its position turned by the rotation it was emitted
// with, plus its emission point. Most systems never turn, so the identity (which leaves a
// finite position as it is) skips the turn.
struct WorldCentre {
    void operator()(const CParticle& p, float& px, float& py) const {
        // Compared as bytes: one test instead of four float compares (a -0 component takes
        // the turn, which gives the same centre).
        if (std::memcmp(&p.orientation, &quaternion::IDENTITY, sizeof(quaternion)) == 0) {
            px = p.position.x + p.origin.x;
            py = p.position.y + p.origin.y;
        } else {
            TurnedCentre(p, px, py);
        }
    }
};

// The centre of a particle that follows the system: its position through the world matrix.
struct LocalCentre {
    const matrix44& W;
    void operator()(const CParticle& p, float& px, float& py) const {
        const vector3& q = p.position;
        px = W.m[0][0] * q.x + W.m[0][1] * q.y + W.m[0][2] * q.z + W.m[0][3];
        py = W.m[1][0] * q.x + W.m[1][1] * q.y + W.m[1][2] * q.z + W.m[1][3];
    }
};

struct SharedAxes {
    Axes a;
    Axes operator()(const CParticle&) const { return a; }
};

struct ParticleAxes {
    float scaleX, scaleY;
    Axes operator()(const CParticle& p) const { return AimedAxes(p, scaleX, scaleY); }
};

inline void SetVertex(eng::V3F_C4B_T2F& v, float x, float y, const eng::Color4B& c, float u,
                      float t) {
    v.vertices.x = x;
    v.vertices.y = y;
    v.colors = c;
    v.texCoords.u = u;
    v.texCoords.v = t;
}

// Writes the quads of n particles; k scales the alpha. One loop per kind of centre and axes,
// so nothing is decided per particle but what the particle itself changes. kAligned: the
// axes are R = (rx, 0) and U = (0, uy), as in a camera that does not roll and in the three
// axis modes; the corners then skip the terms that are zero.
template <bool kAligned, typename Centre, typename AxesOf>
void WriteQuads(const CParticle* particles, int n, float k, Centre centre, AxesOf axesOf,
                eng::V3F_C4B_T2F_Quad* quads) {
    for (int i = 0; i < n; ++i) {
        const CParticle& p = particles[i];
        float px, py;
        centre(p, px, py);
        const Axes a = axesOf(p);
        const float S = p.size;
        const float rx = S * a.rx, uy = S * a.uy;
        const float ry = kAligned ? 0.0f : S * a.ry, ux = kAligned ? 0.0f : S * a.ux;

        float tu[4] = {0.0f, 0.0f, 1.0f, 1.0f};  // tl, bl, tr, br
        float tv[4] = {0.0f, 1.0f, 0.0f, 1.0f};
        if (p.angle != 0.0f) {
            const float ang = p.angle * 0.0174533f;
            const float c = cosf(ang), s = sinf(ang);
            for (int j = 0; j < 4; ++j) {
                const float du = tu[j] - 0.5f, dv = tv[j] - 0.5f;
                tu[j] = 0.5f + c * du - s * dv;
                tv[j] = 0.5f + s * du + c * dv;
            }
        }
        const eng::Color4B col(ChannelByte(p.color.r), ChannelByte(p.color.g),
                               ChannelByte(p.color.b), ChannelByte(p.color.a * k));
        eng::V3F_C4B_T2F_Quad& quad = quads[i];
        if (kAligned) {
            SetVertex(quad.tl, px - rx, py + uy, col, tu[0], tv[0]);
            SetVertex(quad.bl, px - rx, py - uy, col, tu[1], tv[1]);
            SetVertex(quad.tr, px + rx, py + uy, col, tu[2], tv[2]);
            SetVertex(quad.br, px + rx, py - uy, col, tu[3], tv[3]);
        } else {
            SetVertex(quad.tl, px + ux - rx, py + uy - ry, col, tu[0], tv[0]);
            SetVertex(quad.bl, px - rx - ux, py - ry - uy, col, tu[1], tv[1]);
            SetVertex(quad.tr, px + rx + ux, py + ry + uy, col, tu[2], tv[2]);
            SetVertex(quad.br, px + rx - ux, py + ry - uy, col, tu[3], tv[3]);
        }
    }
}

template <typename Centre>
void WriteQuadsFrom(const CParticle* particles, int n, float k, Centre centre, int mode,
                    const Axes& fixed, float scaleX, float scaleY, eng::V3F_C4B_T2F_Quad* quads) {
    if (mode == PARTICLES_ORIENTATION_AIMED)
        WriteQuads<false>(particles, n, k, centre, ParticleAxes{scaleX, scaleY}, quads);
    else if (fixed.ry == 0.0f && fixed.ux == 0.0f)
        WriteQuads<true>(particles, n, k, centre, SharedAxes{fixed}, quads);
    else
        WriteQuads<false>(particles, n, k, centre, SharedAxes{fixed}, quads);
}

}  // namespace

void AngleVectors(const vector3& angles, vector3* forward, vector3* right, vector3* up) {
    const float ax = angles.x * 0.017453292f, ay = angles.y * 0.017453292f,
                az = angles.z * 0.017453292f;
    const float cx = cosf(ax), sx = sinf(ax), cy = cosf(ay), sy = sinf(ay), cz = cosf(az),
                sz = sinf(az);
    auto turn = [&](vector3 v) {
        float y = v.y * cx - v.z * sx, z = v.y * sx + v.z * cx;
        v.y = y;
        v.z = z;
        float x = v.x * cy + v.z * sy;
        z = -v.x * sy + v.z * cy;
        v.x = x;
        v.z = z;
        x = v.x * cz - v.y * sz;
        y = v.x * sz + v.y * cz;
        v.x = x;
        v.y = y;
        v.normalize();
        return v;
    };
    if (forward) *forward = turn(vector3(0.0f, 0.0f, 1.0f));
    if (right) *right = turn(vector3(-1.0f, 0.0f, 0.0f));
    if (up) *up = turn(vector3(0.0f, 1.0f, 0.0f));
}

int CParticleSystem::FillQuads(eng::V3F_C4B_T2F_Quad* quads) {
    static_assert(kMaxParticles <= kParticleQuadsPerBuffer, "a ring slot holds a whole pool");
    const float k = material.GetTransparencyValue();
    // A ring slot and the system's own block hold the whole pool (the pool is capped to it);
    // never write past them.
    const int n = numParticles < kMaxParticles ? numParticles : kMaxParticles;
    const int mode = particlesOrientation >= PARTICLES_ORIENTATION_VIEW &&
                             particlesOrientation <= PARTICLES_ORIENTATION_Z_AXIS
                         ? particlesOrientation
                         : PARTICLES_ORIENTATION_VIEW;
    const Axes fixed = FixedAxes(mode, scaledRight, scaledUp);
    const CParticle* p = particles.items;
    if (bParticlesInWorldSpace) {
        WriteQuadsFrom(p, n, k, WorldCentre{}, mode, fixed, particleSizeScaleX, particleSizeScaleY,
                       quads);
    } else {
        const matrix44 W = GetWorldMatrix();
        WriteQuadsFrom(p, n, k, LocalCentre{W}, mode, fixed, particleSizeScaleX, particleSizeScaleY,
                       quads);
    }
    return n;
}

namespace {

// Layer 0's GL texture name, loading the texture first when needed; false when there is none.
bool Layer0Texture(CMaterial& material, GLuint& name) {
    CTextureLayer* layer = material.GetTextureLayer(0);
    if (!layer) return false;
    if (!layer->sprite) material.LoadTextureAtLayer(0);
    if (!layer->sprite || !layer->sprite->getTexture()) return false;
    name = layer->sprite->getTexture()->getName();
    return true;
}

}  // namespace

void CParticleSystem::Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                             uint32_t flags) {
    if (numParticles <= 0 || !node || !renderer) return;
    // Without a texture there is nothing to draw.
    GLuint texture = 0;
    if (!Layer0Texture(material, texture)) return;
    // The command keeps a pointer to the quads until the renderer runs, after every other
    // system of the frame was drawn: a shared ring slot could be overwritten by then, so the
    // quads go into this system's own block (made once, on the first draw).
    if (!drawQuads) {
        drawQuads.reset(new (std::nothrow) eng::V3F_C4B_T2F_Quad[kMaxParticles]);
        if (!drawQuads) return;
    }
    const eng::BlendFunc blend =
        bTransparent ? eng::BlendFunc::ADDITIVE : eng::BlendFunc::ALPHA_NON_PREMULTIPLIED;
    const int n = FillQuads(drawQuads.get());
    renderCommand.init(node->getGlobalZOrder(), texture, node->getGLProgramState(), blend,
                       drawQuads.get(), n, transform, flags);
    renderer->addCommand(&renderCommand);
}

void CParticleSystem::RenderAsTexturedQuads() {
    if (numParticles <= 0) return;
    GLuint texture = 0;
    if (!Layer0Texture(material, texture)) return;
    const eng::gl::GLApi& gl = eng::gl::api();
    BindNextParticleBufferIndex();
    gl.disable(GL_CULL_FACE);
    gl.depthMask(GL_FALSE);
    eng::gl::bindTexture2D(texture);
    if (bTransparent)
        eng::gl::blendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        eng::gl::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const int n = FillQuads(GetParticleQuadBuffer());
    MapParticleBufferData(n);
    eng::gl::enableVertexAttribs(eng::gl::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    BindParticleBuffers();
    gl.drawElements(GL_TRIANGLES, 6 * n, GL_UNSIGNED_SHORT, nullptr);
    gl.bindBuffer(GL_ARRAY_BUFFER, 0);
    gl.bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}
