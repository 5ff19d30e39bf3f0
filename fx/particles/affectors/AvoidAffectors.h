#pragma once

#include "fx/core/Vector4.h"
#include "fx/particles/ParticleAffector.h"

// Steers particles round an obstacle that follows the system (reference point `position`
// plus the system's position). Only the direction of the velocity changes, never the speed.
class CParticleAvoidAffector : public CParticleAffector {
  public:
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { position *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    virtual void SetPosition(const vector3& p) { position = p; }
    virtual vector3 GetPosition() const { return position; }
    virtual void SetMagnitude(float m) { magnitude = m; }
    virtual float GetMagnitude() const { return magnitude; }
    virtual void SetEpsilon(float e) { epsilon = e; }
    virtual float GetEpsilon() const { return epsilon; }
    virtual void SetLookAhead(float l) { lookAhead = l; }
    virtual float GetLookAhead() const { return lookAhead; }
    // Steers one particle. The concrete avoids' own steps call their version directly, so it
    // is inlined into the loop.
    virtual void AvoidParticle(CParticle* p) = 0;

    float magnitude = 5.0f;
    float epsilon = 2.0f;
    float lookAhead = 10.0f;
    vector3 position;
    float stepMagnitude = 0.0f;  // magnitude x dt of the current step

  protected:
    explicit CParticleAvoidAffector(int t) : CParticleAffector(t) {}
    vector3 Centre() const { return position + systemPosition; }
    // The timing step and, when the affector acts, the step's magnitude.
    bool BeginStep(CParticleSystem* system, float dt) {
        if (!TimingStep(system, dt)) return false;
        stepMagnitude = magnitude * dt;
        return true;
    }
};

// Steers everything nearer than `lookAhead` points in front of the plane, and everything
// behind it.
class CPlaneAvoidAffector : public CParticleAvoidAffector {
  public:
    CPlaneAvoidAffector() : CParticleAvoidAffector(PARTICLE_AFFECTOR_PLANE_AVOID) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void AvoidParticle(CParticle* p) override;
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
    explicit CPlaneAvoidAffector(int t) : CParticleAvoidAffector(t) {}
};

// A rectangle (width along x, depth along z) in the plane; `lookAhead` counts steps.
class CRectangleAvoidAffector : public CPlaneAvoidAffector {
  public:
    CRectangleAvoidAffector();
    void AffectParticles(CParticleSystem* system, float dt) override;
    void AvoidParticle(CParticle* p) override;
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

// A ball of `radius`; `lookAhead` is seconds of travel.
class CSphereAvoidAffector : public CParticleAvoidAffector {
  public:
    CSphereAvoidAffector();
    void AffectParticles(CParticleSystem* system, float dt) override;
    void AvoidParticle(CParticle* p) override;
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
