#pragma once

#include <memory>

#include "fx/particles/ParticleSystem.h"
#include "fx/particles/affectors/AffectorFactory.h"

namespace afftest {

// Shown when the particle system's own factory (CreateParticleAffector) does not hand out the
// affector classes yet: it is meant to return NewParticleAffectorOfType(type).
constexpr const char* kNotWired =
    "CParticleSystem::AddAffector made nothing: CreateParticleAffector must return "
    "NewParticleAffectorOfType(type)";

// A particle system used only as the affectors' particle pool.
struct Pool {
    CParticleSystem ps;
    Pool() { ps.SetMaxParticles(32, true); }
    CParticle& Add(const vector3& pos, const vector3& vel = vector3()) {
        CParticle& p = ps.GetParticles()[ps.numParticles++];
        p = CParticle();
        p.position = pos;
        p.velocity = vel;
        return p;
    }
    CParticle& At(int i) { return ps.GetParticles()[i]; }
};

inline std::unique_ptr<CParticleAffector> Make(int type) {
    return std::unique_ptr<CParticleAffector>(NewParticleAffectorOfType(type));
}

template <typename T>
T* As(CParticleAffector* a) {
    return static_cast<T*>(a);
}

}  // namespace afftest
