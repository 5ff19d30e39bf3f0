#pragma once

#include "fx/particles/ParticleAffector.h"

// Kills particles inside (or outside) a shape that follows the system: the shape's centre is
// `position` (points, an offset) plus the system's position.
class CParticleSinkAffector : public CParticleAffector {
  public:
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { position *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    virtual void SetKillInside(bool b) { killInside = b; }
    virtual bool GetKillInside() const { return killInside; }
    virtual void SetPosition(const vector3& p) { position = p; }
    virtual vector3 GetPosition() const { return position; }
    virtual void RenderObjectEd() {}
    // True when the particle lies inside the shape. The concrete sinks' own steps test
    // with the same arithmetic inlined, without a call per particle.
    virtual bool IsInside(const CParticle* p) const = 0;

    bool killInside = true;
    vector3 position;

  protected:
    explicit CParticleSinkAffector(int t) : CParticleAffector(t) {}
    vector3 Centre() const { return position + systemPosition; }
};

// Half-space on the side the normal points to (the plane itself included).
class CPlaneSinkAffector : public CParticleSinkAffector {
  public:
    CPlaneSinkAffector() : CParticleSinkAffector(PARTICLE_AFFECTOR_PLANE_SINK) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool IsInside(const CParticle* p) const override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    // Normalised on the way in; a loaded direction is used as stored.
    virtual void SetDirection(const vector3& d) {
        direction = d;
        direction.normalize();
    }
    virtual vector3 GetDirection() const { return direction; }

    vector3 direction{0.0f, 1.0f, 0.0f};
};

// Axis-aligned box of full edge lengths `size` (points), bounds inclusive.
class CBoxSinkAffector : public CParticleSinkAffector {
  public:
    CBoxSinkAffector() : CParticleSinkAffector(PARTICLE_AFFECTOR_BOX_SINK) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool IsInside(const CParticle* p) const override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    void SizeFromSystemBox(const vector3& extent) override { size = extent; }
    virtual void SetSize(const vector3& s) { size = s; }
    virtual vector3 GetSize() const { return size; }

    vector3 size{10.0f, 10.0f, 10.0f};
};

// Ball of `radius` points, surface included.
class CSphereSinkAffector : public CParticleSinkAffector {
  public:
    CSphereSinkAffector() : CParticleSinkAffector(PARTICLE_AFFECTOR_SPHERE_SINK) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool IsInside(const CParticle* p) const override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    void SizeFromSystemBox(const vector3& extent) override;
    virtual void SetRadius(float r) { radius = r; }
    virtual float GetRadius() const { return radius; }

    float radius = 10.0f;
};
