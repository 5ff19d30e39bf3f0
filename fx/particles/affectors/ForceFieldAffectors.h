#pragma once

#include "fx/particles/ParticleAffector.h"

// Fields that act on every particle: a constant force, pulls towards a point or a line, a
// vortex that turns positions about an axis, and an expanding spherical shock front.
// The orbit and vortex centres are absolute (points, in the particles' space); the explosion
// centre is an offset from the system's position.

class CLinearForceAffector : public CParticleAffector {
  public:
    enum EForceApplication { AVERAGE = 0, ADD = 1 };

    CLinearForceAffector() : CParticleAffector(PARTICLE_AFFECTOR_LINEAR_FORCE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { forceVector *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetForceVector(const vector3& v) { forceVector = v; }
    vector3 GetForceVector() const { return forceVector; }
    void SetForceApplication(EForceApplication a) { forceApplication = a; }
    int GetForceApplication() const { return forceApplication; }

    vector3 forceVector{0.0f, -10.0f, 0.0f};  // points per second squared when added
    int forceApplication = ADD;
};

class COrbitPointAffector : public CParticleAffector {
  public:
    COrbitPointAffector() : CParticleAffector(PARTICLE_AFFECTOR_ORBIT_POINT) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override {
        orbitCenter *= f;
        maxRadius *= f;
    }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetOrbitCenter(const vector3& c) { orbitCenter = c; }
    vector3 GetOrbitCenter() const { return orbitCenter; }
    void SetMagnitude(float m) { magnitude = m; }
    float GetMagnitude() const { return magnitude; }
    void SetMaxRadius(float r) { maxRadius = r; }
    float GetMaxRadius() const { return maxRadius; }
    void SetEpsilon(float e) { epsilon = e; }
    float GetEpsilon() const { return epsilon; }

    vector3 orbitCenter;
    float magnitude = 10.0f;
    float epsilon = 0.1f;
    float maxRadius = 100.0f;

  protected:
    explicit COrbitPointAffector(int t) : CParticleAffector(t) {}
    // The orbit step: pull(position) gives the vector from the particle to what pulls it.
    template <typename Pull>
    void PullEach(CParticleSystem* system, float dt, Pull pull);
};

// Pulls towards the nearest point of the line through `orbitCenter` along `orbitAxis`.
class COrbitLineAffector : public COrbitPointAffector {
  public:
    COrbitLineAffector() : COrbitPointAffector(PARTICLE_AFFECTOR_ORBIT_LINE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetOrbitAxis(const vector3& a) {
        orbitAxis = a;
        orbitAxis.normalize();
    }
    vector3 GetOrbitAxis() const { return orbitAxis; }

    vector3 orbitAxis{0.0f, 1.0f, 0.0f};
};

class CVortexAffector : public CParticleAffector {
  public:
    CVortexAffector() : CParticleAffector(PARTICLE_AFFECTOR_VORTEX) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override {
        vortexCenter *= f;
        maxRadius *= f;
    }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetVortexCenter(const vector3& c) { vortexCenter = c; }
    vector3 GetVortexCenter() const { return vortexCenter; }
    void SetVortexAxis(const vector3& a) { vortexAxis = a; }  // expected of unit length
    vector3 GetVortexAxis() const { return vortexAxis; }
    void SetMagnitude(float m) { magnitude = m; }
    float GetMagnitude() const { return magnitude; }
    void SetMaxRadius(float r) { maxRadius = r; }
    float GetMaxRadius() const { return maxRadius; }
    void SetEpsilon(float e) { epsilon = e; }
    float GetEpsilon() const { return epsilon; }

    vector3 vortexCenter;
    vector3 vortexAxis{0.0f, 1.0f, 0.0f};
    float magnitude = 30.0f;
    float epsilon = 0.1f;
    float maxRadius = 100.0f;
};

// A Gaussian front of radius velocity x age (points) that pushes the particles it passes.
// The age runs on while the affector is on, across restarts of the system.
class CExplosionAffector : public CParticleAffector {
  public:
    CExplosionAffector() : CParticleAffector(PARTICLE_AFFECTOR_EXPLOSION) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { explosionCenter *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetExplosionCenter(const vector3& c) { explosionCenter = c; }
    vector3 GetExplosionCenter() const { return explosionCenter; }
    void SetMagnitude(float m) { magnitude = m; }
    float GetMagnitude() const { return magnitude; }
    void SetVelocity(float v) { velocity = v; }
    float GetVelocity() const { return velocity; }
    void SetSharpness(float s) { sharpness = s; }
    float GetSharpness() const { return sharpness; }
    void SetAge(float a) { age = a; }
    float GetAge() const { return age; }
    void SetEpsilon(float e) { epsilon = e; }
    float GetEpsilon() const { return epsilon; }

    vector3 explosionCenter;
    float magnitude = 10.0f;
    float epsilon = 0.1f;
    float velocity = 1.0f;   // front speed, points per second
    float sharpness = 3.0f;  // front width (standard deviation), points
    float age = 0.0f;        // seconds
};
