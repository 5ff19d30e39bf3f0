#include "fx/particles/ParticleAffector.h"

// The affector families are added here as they are built; until then every type number
// gives no affector (a file that holds affectors then fails to load cleanly).
CParticleAffector* CreateParticleAffector(int type) {
    if (type < 0 || type >= PARTICLE_AFFECTOR_TYPE_COUNT) return nullptr;
    return nullptr;
}
