#pragma once

#include "fx/particles/ParticleAffector.h"

// Forces between pairs of live particles, formed in array order; every change applies at
// once, so later pairs of a step see the velocities already changed. Pairs at `maxRadius`
// points or farther are skipped.
class CInterParticleForceAffector : public CParticleAffector {
  public:
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override { maxRadius *= f; }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    virtual void SetMagnitude(float m) { magnitude = m; }
    virtual float GetMagnitude() const { return magnitude; }
    virtual void SetMaxRadius(float r) { maxRadius = r; }
    virtual float GetMaxRadius() const { return maxRadius; }
    virtual void SetEpsilon(float e) { epsilon = e; }
    virtual float GetEpsilon() const { return epsilon; }

    float magnitude = 30.0f;
    float epsilon = 0.1f;
    float maxRadius = 100.0f;

  protected:
    explicit CInterParticleForceAffector(int t) : CParticleAffector(t) {}
    // Whether a pair at squared distance e is considered, given maxRadius squared.
    static bool InReach(float e, float maxR2, bool unlimited) { return unlimited || e < maxR2; }
};

// Each particle is pulled towards the next one in the array; the last is left alone.
class CFollowParticleAffector : public CInterParticleForceAffector {
  public:
    CFollowParticleAffector() : CInterParticleForceAffector(PARTICLE_AFFECTOR_FOLLOW_PARTICLE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
};

// Every pair pulls equally and oppositely.
class CParticleGravitateAffector : public CInterParticleForceAffector {
  public:
    CParticleGravitateAffector()
        : CInterParticleForceAffector(PARTICLE_AFFECTOR_PARTICLE_GRAVITATE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
};

// Every pair moves a share of the later particle's velocity to the earlier one.
class CMatchVelocityAffector : public CInterParticleForceAffector {
  public:
    CMatchVelocityAffector() : CInterParticleForceAffector(PARTICLE_AFFECTOR_MATCH_VELOCITY) {
        SetMagnitude(10.0f);
    }
    void AffectParticles(CParticleSystem* system, float dt) override;
};
