#pragma once

#include "fx/particles/ParticleAffector.h"

// Random vectors drawn from a line, box, rectangle or spherical shell (`p1`, `p2`, points);
// every particle gets a fresh vector in every step.
class CParticleRandomAffector : public CParticleAffector {
  public:
    enum EAffectorRandomSpace { LINE = 0, BOX = 1, RECTANGLE = 2, SPHERE = 3 };

    void AffectParticles(CParticleSystem* system, float dt) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override {
        p1 *= f;
        p2 *= f;
    }
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;
    // Changes one particle. The concrete affectors' own steps call their version directly,
    // so it is inlined into the loop.
    virtual void RandomAffectParticle(CParticle* p) = 0;

    // Stores the space; 0-3 also reset both points to that space's defaults.
    void SetRandomSpace(int space);
    int GetRandomSpace() const { return randomSpace; }
    void SetP1(const vector3& p) { p1 = p; }
    vector3 GetP1() const { return p1; }
    void SetP2(const vector3& p) { p2 = p; }
    vector3 GetP2() const { return p2; }
    // Writes a fresh vector of the space into out; an unknown space leaves out unchanged.
    void GenerateRandomVector(vector3& out) const;

    int randomSpace = BOX;
    vector3 p1{-5.0f, -5.0f, -5.0f};
    vector3 p2{5.0f, 5.0f, 5.0f};

  protected:
    explicit CParticleRandomAffector(int t) : CParticleAffector(t) {}
};

// position += random vector x dt.
class CRandomDisplaceAffector : public CParticleRandomAffector {
  public:
    CRandomDisplaceAffector() : CParticleRandomAffector(PARTICLE_AFFECTOR_RANDOM_DISPLACE) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void RandomAffectParticle(CParticle* p) override;
};

// velocity += random vector x dt.
class CRandomAccelAffector : public CParticleRandomAffector {
  public:
    CRandomAccelAffector() : CParticleRandomAffector(PARTICLE_AFFECTOR_RANDOM_ACCEL) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void RandomAffectParticle(CParticle* p) override;
};

// velocity = random vector.
class CRandomVelocityAffector : public CParticleRandomAffector {
  public:
    CRandomVelocityAffector() : CParticleRandomAffector(PARTICLE_AFFECTOR_RANDOM_VELOCITY) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void RandomAffectParticle(CParticle* p) override;
};

// Random kicks, strongest near `jetCenter` (an offset from the system), for particles closer
// than `maxRadius`.
class CJetAffector : public CParticleRandomAffector {
  public:
    CJetAffector() : CParticleRandomAffector(PARTICLE_AFFECTOR_JET) {}
    void AffectParticles(CParticleSystem* system, float dt) override;
    void RandomAffectParticle(CParticle* p) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetJetCenter(const vector3& c) { jetCenter = c; }
    vector3 GetJetCenter() const { return jetCenter; }
    void SetMagnitude(float m) { magnitude = m; }
    float GetMagnitude() const { return magnitude; }
    void SetMaxRadius(float r) { maxRadius = r; }
    float GetMaxRadius() const { return maxRadius; }
    void SetEpsilon(float e) { epsilon = e; }
    float GetEpsilon() const { return epsilon; }

    vector3 jetCenter;
    float magnitude = 100.0f;
    float epsilon = 0.1f;
    float maxRadius = 100.0f;
    float stepMagnitude = 0.0f;
    float maxRadiusSquared = 0.0f;
    vector3 worldCenter;
};
