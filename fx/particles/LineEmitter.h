#pragma once

#include "fx/particles/ParticleEmitter.h"

// Emits along the segment lineStart-lineEnd (points). Random: anywhere on it; Uniform: this
// step's particles evenly from the start; Constant: constDist apart from the start, one
// further per particle, until the segment is full (again after each switch-on).
class CLineEmitter : public CParticleEmitter {
  public:
    enum EDistribution {
        DISTRIBUTION_RANDOM = 0,
        DISTRIBUTION_UNIFORM = 1,
        DISTRIBUTION_CONSTANT = 2
    };

    CLineEmitter() { type = PARTICLE_EMITTER_LINE; }

    int GetEmissionCount(float h) override;
    void InitParticle(CParticle* p) override;
    bool Load(CStoreBuffer& buf) override;
    bool Save(CStoreBuffer& buf) override;
    void ScaleParticleSystem(float f) override;
    void GetProperties(CObjectProperties* props) override;
    void SetProperties(CObjectProperties* props) override;

    void SetLine(const vector3& start, const vector3& end) {
        lineStart = start;
        lineEnd = end;
    }
    void SetDistribution(int d) { distribution = d; }
    // A negative distance is ignored.
    void SetConstDist(float d) {
        if (d >= 0.0f) constDist = d;
    }

    vector3 lineStart;
    vector3 lineEnd{5.0f, 0.0f, 0.0f};
    int distribution = DISTRIBUTION_RANDOM;
    float constDist = 1.0f;  // points between Constant particles
};
