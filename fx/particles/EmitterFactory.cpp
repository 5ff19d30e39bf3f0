#include "fx/particles/EmitterFactory.h"

#include "fx/particles/AreaEmitters.h"
#include "fx/particles/LineEmitter.h"

namespace {
const char* const kEmitterNames[PARTICLE_EMITTER_TYPE_COUNT] = {
    "Point", "Box", "Cylinder", "Ellipsoid", "HollowEllipsoid", "Ring", "Line"};
}

CParticleEmitter* CreateParticleEmitter(int type) {
    switch (type) {
        case PARTICLE_EMITTER_POINT:
            return new CPointEmitter;
        case PARTICLE_EMITTER_BOX:
            return new CBoxEmitter;
        case PARTICLE_EMITTER_CYLINDER:
            return new CCylinderEmitter;
        case PARTICLE_EMITTER_ELLIPSOID:
            return new CEllipsoidEmitter;
        case PARTICLE_EMITTER_HOLLOW_ELLIPSOID:
            return new CHollowEllipsoidEmitter;
        case PARTICLE_EMITTER_RING:
            return new CRingEmitter;
        case PARTICLE_EMITTER_LINE:
            return new CLineEmitter;
        default:
            return nullptr;
    }
}

const char* GetParticleEmitterTypeName(int type) {
    if (type < 0 || type >= PARTICLE_EMITTER_TYPE_COUNT) return nullptr;
    return kEmitterNames[type];
}

bool IsAreaEmitterType(int type) {
    return type >= PARTICLE_EMITTER_BOX && type <= PARTICLE_EMITTER_RING;
}
