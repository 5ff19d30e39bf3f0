#pragma once

#include <cstdint>
#include <memory>

#include "fx/core/DynArray.h"
#include "fx/core/Node.h"
#include "fx/particles/Particle.h"
#include "fx/particles/ParticleAffector.h"
#include "fx/particles/ParticleEmitter.h"
#include "fx/particles/VisualFXObject.h"
#include "platform/renderer/QuadCommand.h"

namespace eng {
class Node;
class Renderer;
struct Mat4;
}  // namespace eng

// Quad orientation modes of the drawing.
enum EParticlesOrientation {
    PARTICLES_ORIENTATION_VIEW = 0,
    PARTICLES_ORIENTATION_AIMED = 1,
    PARTICLES_ORIENTATION_X_AXIS = 2,
    PARTICLES_ORIENTATION_Y_AXIS = 3,
    PARTICLES_ORIENTATION_Z_AXIS = 4,
};

// A fixed pool of particles with an ordered list of emitters that create them and an ordered
// list of affectors that change them. Live particles are pool slots 0 to numParticles - 1;
// a dead one is replaced by the last live one. Times in seconds, lengths in points.
class CParticleSystem : public CVisualFXObject {
  public:
    // The pool never holds more than one slot of the particle buffer ring draws.
    static constexpr int kMaxParticles = 200;
    // The first tick simulates at most this many seconds of initialForwardTime (in 0.1 s steps),
    // so a stored time of any size still ends within one frame.
    static constexpr float kMaxInitialForwardTime = 5.0f;

    CParticleSystem();
    ~CParticleSystem() override;

    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void Destroy() override;
    void Tick(float dt) override;
    void Restart(bool all) override;
    void GetObjectProperties(CObjectProperties* props) override;
    void SetObjectProperties(CObjectProperties* props, bool all) override;
    void Render() override { RenderAsTexturedQuads(); }
    bool Initialize() override;
    // Writes the live particles' quads into this system's own quad block and queues one quad
    // command that points at it (nothing when no particle is alive or layer 0 has no
    // texture). The renderer reads the quads after the whole scene was visited, so each system
    // keeps its own block: any number of systems can be drawn in one frame. The block is
    // allocated by the first draw and kept for the system's life. flags are not used.
    virtual void Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                        uint32_t flags);
    // Draws straight through GL with the next slot of the particle buffer ring.
    void RenderAsTexturedQuads();
    // The quad block the queued command reads (null before the first draw).
    const eng::V3F_C4B_T2F_Quad* GetDrawQuads() const { return drawQuads.get(); }

    bool LoadEmitters(CStoreBuffer& buf);
    bool LoadAffectors(CStoreBuffer& buf);
    bool SaveEmitters(CStoreBuffer& buf);
    bool SaveAffectors(CStoreBuffer& buf);

    CParticleEmitter* AddEmitter(int type);
    CParticleAffector* AddAffector(int type);
    // Appends an affector made elsewhere (owned from now on), counting and naming it.
    CParticleAffector* AppendAffector(CParticleAffector* affector);

    // Pool of n particles (clamped to kMaxParticles); false and no change for n <= 0.
    bool SetMaxParticles(int n, bool force);
    int GetMaxParticles() const { return maxParticles; }
    int GetNumParticles() const { return numParticles; }
    CParticle* GetParticles() { return particles.items; }

    int GetEmitterCount() const { return emitters.Count(); }
    int GetAffectorCount() const { return affectors.Count(); }
    CParticleEmitter* GetEmitter(int index) const;
    CParticleAffector* GetAffector(int index) const;
    CParticleEmitter* GetEmitterByID(unsigned int id) const;
    CParticleAffector* GetAffectorByID(unsigned int id) const;
    CParticleEmitter* GetEmitterByName(const char* name) const;
    CParticleAffector* GetAffectorByName(const char* name) const;
    // Forward to the element's GetProperties / SetProperties; false when index names none.
    bool GetEmitterProperties(int index, CObjectProperties* props);
    bool SetEmitterProperties(int index, CObjectProperties* props);
    bool GetAffectorProperties(int index, CObjectProperties* props);
    bool SetAffectorProperties(int index, CObjectProperties* props);
    void RemoveEmitter(int index);
    void RemoveAffector(int index);
    void RemoveAllEmitters();
    void RemoveAllAffectors();
    void RemoveAllParticles();
    // Removes live particle i by copying the last live one into its slot.
    void KillParticle(int i);

    void Reset();
    void DestroyMaterial() { material.Destroy(); }
    void SetSize(float x, float y, float z);
    void SetSize(const vector3& s) { SetSize(s.x, s.y, s.z); }
    void SetInitialForwardTime(float t) {
        if (t >= 0.0f) initialForwardTime = t;
    }
    void ScaleParticleSystem(float f);
    void SetScaleParticleSize(float x, float y) {
        particleSizeScaleX *= x;
        particleSizeScaleY *= y;
    }
    void SetScaleParticleSizeX(float x) { particleSizeScaleX *= x; }
    void SetScaleParticleSizeY(float y) { particleSizeScaleY *= y; }

    // The step parts; FastForward runs whole steps until at least `total` seconds passed.
    void FastForward(float total, float step);
    void Expire(float h);
    void TriggerAffectors(float h);
    void ApplyMotion(float h);
    void TriggerEmitters(float h);
    void postStep();

    int numParticles = 0;
    int maxParticles = 0;
    int particlesOrientation = PARTICLES_ORIENTATION_VIEW;
    float initialForwardTime = 0.0f;
    bool firstTick = true;
    CDynArray<CParticle> particles;
    CNodeList emitters;
    CNodeList affectors;
    CDynArray<int> emissionCounts;
    bool bDepthSort = false;
    bool bParticlesInWorldSpace = true;
    bool emissionStopped = false;
    // Camera basis written by the owner every frame; the drawing reads the scaled vectors.
    vector3 cameraRight, cameraUp, cameraView;
    vector3 scaledRight, scaledUp;
    float particleSizeScaleX = 1.0f;
    float particleSizeScaleY = 1.0f;
    unsigned int emitterCounter = 0;
    unsigned int affectorCounter = 0;
    // Merged by the renderer with the commands around it of the same texture, program and blend
    // (its quads go through its transform on the CPU then), so that consecutive systems of one
    // texture and blend make one draw call.
    eng::BatchCommand renderCommand;

  private:
    void Step(float h);
    // Expire(h) and ApplyMotion(h) in one pass, for a system without affectors.
    void ExpireAndMove(float h);
    // Writes the live particles' quads into quads (room for kMaxParticles); returns the quads
    // written.
    int FillQuads(eng::V3F_C4B_T2F_Quad* quads);

    // kMaxParticles quads read by renderCommand when the renderer runs.
    std::unique_ptr<eng::V3F_C4B_T2F_Quad[]> drawQuads;
};

// Turns the base vectors forward (0, 0, 1), right (-1, 0, 0) and up (0, 1, 0) about X, then
// Y, then Z by the angles (degrees) and normalises them; null outputs are skipped.
void AngleVectors(const vector3& angles, vector3* forward, vector3* right, vector3* up);
