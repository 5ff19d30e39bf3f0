#pragma once

#include "fx/core/Vector4.h"
#include "fx/particles/ParticleAffector.h"

// Reflects particle velocities off a shape that follows the system (centre `position` plus
// the system's position). Above the cutoff speed the tangential part loses `friction`; the
// normal part is reversed and scaled by `resilience`.
class CParticleBounceAffector : public CParticleAffector {
  public:
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { position *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    virtual void SetPosition(const vector3& p) { position = p; }
    virtual vector3 GetPosition() const { return position; }
    virtual void SetFriction(float f) {
        friction = f;
        frictionFactor = 1.0f - f;
    }
    virtual float GetFriction() const { return friction; }
    virtual void SetResilience(float r) { resilience = r; }
    virtual float GetResilience() const { return resilience; }
    virtual void SetCutoff(float c) {
        cutoff = c;
        cutoffSquared = c * c;
    }
    virtual float GetCutoff() const { return cutoff; }
    // Bounces one particle. The concrete bounces' own steps run the same arithmetic inlined,
    // without a call per particle.
    virtual void BounceParticle(CParticle* p) = 0;

    float friction = 0.0f;
    float resilience = 0.5f;
    float cutoff = 0.0f;  // tangential speed, points per second
    vector3 position;
    float cutoffSquared = 0.0f;
    float frictionFactor = 1.0f;

  protected:
    explicit CParticleBounceAffector(int t) : CParticleAffector(t) {}
};

// The plane through the centre with normal `direction`; a particle that would cross it in
// this step bounces.
class CPlaneBounceAffector : public CParticleBounceAffector {
  public:
    CPlaneBounceAffector() : CParticleBounceAffector(PARTICLE_AFFECTOR_PLANE_BOUNCE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void BounceParticle(CParticle* p) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    virtual void SetDirection(const vector3& d) {
        direction = d;
        direction.normalize();
    }
    virtual vector3 GetDirection() const { return direction; }

    vector3 direction{0.0f, 1.0f, 0.0f};

  protected:
    explicit CPlaneBounceAffector(int t) : CParticleBounceAffector(t) {}
};

// The plane bounce limited to a rectangle measured along x (width) and z (depth) around the
// centre, whatever the normal.
class CRectangleBounceAffector : public CPlaneBounceAffector {
  public:
    CRectangleBounceAffector() : CPlaneBounceAffector(PARTICLE_AFFECTOR_RECTANGLE_BOUNCE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void BounceParticle(CParticle* p) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    void SizeFromSystemBox(const vector3& e) override { rectSize = vector2(e.x, e.z); }
    virtual void SetRectSize(const vector2& s) { rectSize = s; }
    virtual vector2 GetRectSize() const { return rectSize; }

    vector2 rectSize{10.0f, 10.0f};
};

// A ball of `radius`: particles entering get the full response, particles inside moving
// towards the centre a mirror reflection, so they stay in.
class CSphereBounceAffector : public CParticleBounceAffector {
  public:
    CSphereBounceAffector() : CParticleBounceAffector(PARTICLE_AFFECTOR_SPHERE_BOUNCE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void BounceParticle(CParticle* p) override;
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
