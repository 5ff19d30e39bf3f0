#include "fx/particles/LineEmitter.h"

#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/Record.h"

int CLineEmitter::GetEmissionCount(float h) {
    const int n = GenConstantEmissionCount(h);
    if (distribution != DISTRIBUTION_RANDOM && distribution != DISTRIBUTION_UNIFORM) {
        // A zero distance would put every particle at the start: emit none instead.
        if (!(constDist > 0.0f)) return 0;
        const float slots = (lineEnd - lineStart).len() / constDist;
        const long long remaining =
            static_cast<long long>(ClampedParticleCount(slots)) - emittedTotal;
        if (remaining <= 0) return 0;
        return remaining < n ? static_cast<int>(remaining) : n;
    }
    return n;
}

void CLineEmitter::InitParticle(CParticle* p) {
    const vector3 seg = lineEnd - lineStart;
    const float len = seg.len();
    float g;
    if (distribution == DISTRIBUTION_RANDOM)
        g = len * RandFloat();
    else if (distribution == DISTRIBUTION_UNIFORM)
        g = toEmit > 0 ? len / static_cast<float>(toEmit) * static_cast<float>(emittedThisStep)
                       : 0.0f;
    else
        g = constDist * static_cast<float>(emittedTotal);
    // A segment of zero length emits at its start.
    p->position = len > 0.0f ? lineStart + seg * (g / len) : lineStart;
    InitParticleCommon(p);
    ++emittedThisStep;
    ++emittedTotal;
}

void CLineEmitter::ScaleParticleSystem(float f) {
    CParticleEmitter::ScaleParticleSystem(f);
    lineStart *= f;
    lineEnd *= f;
}

bool CLineEmitter::Load(CStoreBuffer& b) {
    return CParticleEmitter::Load(b) && GetVec3(b, lineStart) && GetVec3(b, lineEnd) &&
           b.GetLong(distribution) && b.GetFloat(constDist);
}

bool CLineEmitter::Save(CStoreBuffer& b) {
    return CParticleEmitter::Save(b) && StoreVec3(b, lineStart) && StoreVec3(b, lineEnd) &&
           StoreLongValue(b, distribution) && StoreFloatValue(b, constDist);
}
