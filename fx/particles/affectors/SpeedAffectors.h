#pragma once

#include "fx/particles/ParticleAffector.h"

// Per-particle velocity rules; speeds in points per second.

// Keeps speeds within [minSpeed, maxSpeed]; a particle at rest stays at rest. Its record is
// the base record alone (existing files rely on that layout), so the limits come from code
// or the property table, never from a file.
class CSpeedLimitAffector : public CParticleAffector {
  public:
    CSpeedLimitAffector() : CParticleAffector(PARTICLE_AFFECTOR_SPEED_LIMIT) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void ScaleParticleSystem(float f) override {
        minSpeed *= f;
        maxSpeed *= f;
    }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetMinSpeed(float v) { minSpeed = v; }
    float GetMinSpeed() const { return minSpeed; }
    void SetMaxSpeed(float v) { maxSpeed = v; }
    float GetMaxSpeed() const { return maxSpeed; }

    float minSpeed = 0.1f, maxSpeed = 10.0f;
};

// v approaches targetVelocity by scale per second.
class CTargetVelocityAffector : public CParticleAffector {
  public:
    CTargetVelocityAffector() : CParticleAffector(PARTICLE_AFFECTOR_TARGET_VELOCITY) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { targetVelocity *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetTargetVelocity(const vector3& v) { targetVelocity = v; }
    vector3 GetTargetVelocity() const { return targetVelocity; }
    void SetScale(float s) { scale = s; }
    float GetScale() const { return scale; }

    vector3 targetVelocity{0.0f, 0.0f, 5.0f};
    float scale = 0.2f;
};

// Per-axis damping for particles whose speed lies within [lowCutoff, highCutoff].
class CDampVelocityAffector : public CParticleAffector {
  public:
    CDampVelocityAffector() : CParticleAffector(PARTICLE_AFFECTOR_DAMP_VELOCITY) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { damping *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetDamping(const vector3& d) { damping = d; }
    vector3 GetDamping() const { return damping; }
    void SetLowCutoff(float v) {
        lowCutoff = v;
        lowCutoffSquared = v * v;
    }
    float GetLowCutoff() const { return lowCutoff; }
    void SetHighCutoff(float v) {
        highCutoff = v;
        highCutoffSquared = v * v;
    }
    float GetHighCutoff() const { return highCutoff; }

    vector3 damping{0.9f, 0.9f, 0.9f};  // factor kept per second along each axis
    float lowCutoff = 0.0f, highCutoff = 10000.0f;
    float lowCutoffSquared = 0.0f, highCutoffSquared = 1e8f;
};

// Clamps speeds to [minSpeed, maxSpeed], or lets them grow by speedAdjust per second.
class CParticleSpeedAffector : public CParticleAffector {
  public:
    CParticleSpeedAffector() : CParticleAffector(PARTICLE_AFFECTOR_PARTICLE_SPEED) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { minSpeed *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetSpeedAdjust(float v) { speedAdjust = v; }
    float GetSpeedAdjust() const { return speedAdjust; }
    void SetMinSpeed(float v) { minSpeed = v; }
    float GetMinSpeed() const { return minSpeed; }
    void SetMaxSpeed(float v) { maxSpeed = v; }
    float GetMaxSpeed() const { return maxSpeed; }

    float speedAdjust = 0.8f, minSpeed = 1.0f, maxSpeed = 3.0f;
};
