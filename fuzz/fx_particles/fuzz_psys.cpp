// Arbitrary bytes loaded as a ".psys" particle-system file: no crash, no leak, no hang; a file
// that loads must save, load again from its own bytes and survive a few fixed steps.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/file/ParticleSystemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    srand48(1);
    CParticleSystem* ps = psysfile::ReadBytes(data, static_cast<int>(size));
    if (!ps) return 0;
    if (ps->GetMaxParticles() < 1 || ps->GetMaxParticles() > CParticleSystem::kMaxParticles)
        abort();

    CStoreBuffer saved;
    if (!psysfile::Write(*ps, saved, "FUZZ")) abort();
    CParticleSystem* again = psysfile::Read(saved);
    if (!again) abort();
    if (again->GetAffectorCount() != ps->GetAffectorCount() ||
        again->GetEmitterCount() != ps->GetEmitterCount())
        abort();
    delete again;

    for (int i = 0; i < 4; ++i) ps->Tick(1.0f / 60.0f);
    if (ps->GetNumParticles() < 0 || ps->GetNumParticles() > ps->GetMaxParticles()) abort();
    delete ps;
    return 0;
}
