/*
 * Simulates a fixed pool of particles fed by emitters and changed by affectors. Tick drives it:
 * each step expires old particles, lets affectors alter the survivors, moves them, then has the
 * emitters fill free slots at the end of the live range. Slots below numParticles are alive, and
 * removal swaps in the last live particle, so pool order is not stable. Emitters and affectors sit
 * in owned linked lists, whose order decides who emits and acts first. The pool must be sized
 * through SetMaxParticles or Load before anything can be emitted.
 */
#include "fx/particles/ParticleSystem.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "fx/core/StoreBuffer.h"
#include "fx/particles/AreaEmitters.h"
#include "fx/particles/EmitterFactory.h"
#include "fx/particles/ParticleBuffers.h"

namespace {

// The cast is unchecked, so T must be the element type the list was filled with.
template <typename T>
T* NodeAt(const CNodeList& list, int index) {
    return static_cast<T*>(list.At(index));
}

// Walks a list of T from first to last.
template <typename T, typename F>
void ForEach(const CNodeList& list, F f) {
    // The node with a null next is the list's end marker, not an element, so an empty list runs no
    // iteration.
    for (CNode* n = list.First(); n->next;) {
        // Fetched before the call, so f may unlink or delete the node it is given.
        CNode* next = n->next;
        f(static_cast<T*>(n));
        n = next;
    }
}

// Expires the first n particles of the pool by h seconds and, with kMove, moves each survivor
// along its velocity over h; returns the live count. A dead particle's slot takes the last
// live one, which is looked at in its turn.
template <bool kMove>
int ExpirePool(CParticle* p, int n, float h) {
    for (int i = 0; i < n;) {
        // A particle whose remaining time equals h survives this step with 0 left and dies in the
        // next one of positive length.
        if (p[i].timeToLive < h) {
            if (i != --n) p[i] = p[n];
        } else {
            p[i].timeToLive -= h;
            if (kMove) p[i].position += p[i].velocity * h;
            ++i;
        }
    }
    return n;
}

}  // namespace

CParticleSystem::CParticleSystem() {
    objectType = kTypeParticleSystem;
    bCullInFogOfWar = true;
    bTransparent = true;
    bUnlit = true;
    // A 25-unit cube centred on the origin; new area emitters and affectors take their size from
    // it.
    bbox = bbox3(vector3(-12.5f, -12.5f, -12.5f), vector3(12.5f, 12.5f, 12.5f));
}

CParticleSystem::~CParticleSystem() {
    // The lists are emptied here too, so a system discarded after a failed load frees the
    // emitters and affectors it read.
    RemoveAllEmitters();
    RemoveAllAffectors();
}

bool CParticleSystem::Initialize() {
    CVisualFXObject::Initialize();
    material.EnableTextureLayer(0, 0, "", "Base Texture", 0.0f, 0.0f, 0.0f);
    material.UseTextureLayer(0, true);
    return true;
}

bool CParticleSystem::SetMaxParticles(int n, bool force) {
    if (n <= 0) return false;
    // Clamping comes before the comparison, so asking for 250 when the pool already holds 200
    // returns early and keeps the live particles.
    if (n > kMaxParticles) n = kMaxParticles;
    if (n == maxParticles && !force) return true;
    particles.RemoveAll();
    // Both counts drop to 0 before the allocation, so a failed Resize leaves an empty pool that
    // emits nothing.
    numParticles = 0;
    maxParticles = 0;
    if (!particles.Resize(n)) return false;
    particles.count = n;
    maxParticles = n;
    return true;
}

void CParticleSystem::RemoveAllParticles() {
    particles.RemoveAll();
    maxParticles = numParticles = 0;
}

// Slot i holds a different particle afterwards, so a caller looping over the pool must look at i
// again before advancing.
void CParticleSystem::KillParticle(int i) {
    if (i < 0 || i >= numParticles) return;
    --numParticles;
    if (i != numParticles) particles.items[i] = particles.items[numParticles];
}

// Returns null, with nothing added, when the factory makes no emitter for the type. The list owns
// the result.
CParticleEmitter* CParticleSystem::AddEmitter(int type) {
    CParticleEmitter* e = CreateParticleEmitter(type);
    if (!e) return nullptr;
    // The size is copied from the box at this moment; a later SetSize on the system does not reach
    // emitters already added.
    if (IsAreaEmitterType(type)) static_cast<CAreaEmitter*>(e)->SetSize(bbox.vMax - bbox.vMin);
    emitters.AddTail(e);
    if (e->GetStartTime() == 0.0f) e->SetEnabled(true);
    // Removal never lowers the counter, so with two emitters made and the first removed, the next
    // still gets id 3 rather than a duplicate 2.
    ++emitterCounter;
    char text[64];
    std::snprintf(text, sizeof(text), "%s%i", GetParticleEmitterTypeName(type),
                  static_cast<int>(emitterCounter));
    e->SetName(text);
    e->id = emitterCounter;
    e->owner = this;
    return e;
}

CParticleAffector* CParticleSystem::AddAffector(int type) {
    CParticleAffector* a = CreateParticleAffector(type);
    if (!a) return nullptr;
    a->SizeFromSystemBox(bbox.vMax - bbox.vMin);
    return AppendAffector(a);
}

CParticleAffector* CParticleSystem::AppendAffector(CParticleAffector* a) {
    if (!a) return nullptr;
    affectors.AddTail(a);
    ++affectorCounter;
    const char* base = GetParticleAffectorTypeName(a->type);
    char text[64];
    // A type without a name falls back to "Affector", giving for example Affector4 for the fourth
    // one counted.
    std::snprintf(text, sizeof(text), "%s%i", base ? base : "Affector",
                  static_cast<int>(affectorCounter));
    a->SetName(text);
    a->id = static_cast<int>(affectorCounter);
    return a;
}

CParticleEmitter* CParticleSystem::GetEmitter(int index) const {
    return NodeAt<CParticleEmitter>(emitters, index);
}

CParticleAffector* CParticleSystem::GetAffector(int index) const {
    return NodeAt<CParticleAffector>(affectors, index);
}

CParticleEmitter* CParticleSystem::GetEmitterByID(unsigned int wanted) const {
    for (CNode* n = emitters.First(); n->next; n = n->next)
        if (static_cast<CParticleEmitter*>(n)->id == wanted)
            return static_cast<CParticleEmitter*>(n);
    return nullptr;
}

CParticleAffector* CParticleSystem::GetAffectorByID(unsigned int wanted) const {
    for (CNode* n = affectors.First(); n->next; n = n->next)
        if (static_cast<unsigned int>(static_cast<CParticleAffector*>(n)->id) == wanted)
            return static_cast<CParticleAffector*>(n);
    return nullptr;
}

// The match is case-sensitive, and among equal names the first in list order wins.
CParticleEmitter* CParticleSystem::GetEmitterByName(const char* wanted) const {
    if (!wanted) return nullptr;
    for (CNode* n = emitters.First(); n->next; n = n->next)
        if (std::strcmp(static_cast<CParticleEmitter*>(n)->name, wanted) == 0)
            return static_cast<CParticleEmitter*>(n);
    return nullptr;
}

CParticleAffector* CParticleSystem::GetAffectorByName(const char* wanted) const {
    if (!wanted) return nullptr;
    for (CNode* n = affectors.First(); n->next; n = n->next)
        if (std::strcmp(static_cast<CParticleAffector*>(n)->name, wanted) == 0)
            return static_cast<CParticleAffector*>(n);
    return nullptr;
}

void CParticleSystem::RemoveEmitter(int index) {
    CParticleEmitter* e = GetEmitter(index);
    if (!e) return;
    // Unlinking first keeps the neighbours from pointing at freed memory. The next TriggerEmitters
    // sees the new count and resizes its scratch array.
    e->Unlink();
    delete e;
}

void CParticleSystem::RemoveAffector(int index) {
    CParticleAffector* a = GetAffector(index);
    if (!a) return;
    a->Unlink();
    delete a;
}

void CParticleSystem::RemoveAllEmitters() {
    while (CNode* n = emitters.RemHead()) delete static_cast<CParticleEmitter*>(n);
}

void CParticleSystem::RemoveAllAffectors() {
    while (CNode* n = affectors.RemHead()) delete static_cast<CParticleAffector*>(n);
}

// Starts the effect over with an empty pool while keeping its size, emitters and affectors.
// Clearing firstTick's spent state lets the initial fast-forward run again.
void CParticleSystem::Reset() {
    firstTick = true;
    numParticles = 0;
    ForEach<CParticleEmitter>(emitters, [](CParticleEmitter* e) {
        // Setting the start time to its own value looks idle, but the setter reloads the start
        // countdown and enables the object only when the time is 0.
        e->SetStartTime(e->GetStartTime());
        e->Reset();
        if (e->GetStartTime() == 0.0f) e->SetEnabled(true);
    });
    ForEach<CParticleAffector>(affectors, [](CParticleAffector* a) {
        a->SetStartTime(a->GetStartTime());
        if (a->GetStartTime() == 0.0f) a->SetEnabled(true);
    });
}

void CParticleSystem::Restart(bool all) {
    CVisualFXObject::Restart(all);
    Reset();
}

// Element counters and the initial forward time keep their values; the lists and pool are emptied
// before the base class tears down.
void CParticleSystem::Destroy() {
    RemoveAllParticles();
    RemoveAllEmitters();
    RemoveAllAffectors();
    firstTick = true;
    emissionStopped = false;
    CVisualFXObject::Destroy();
}

void CParticleSystem::SetSize(float x, float y, float z) {
    bbox = bbox3(vector3(-x / 2, -y / 2, -z / 2), vector3(x / 2, y / 2, z / 2));
}

// Factors accumulate: two calls with 2 scale by 4 in total, and 0.5 undoes one of them.
void CParticleSystem::ScaleParticleSystem(float f) {
    particleSizeScaleX *= f;
    particleSizeScaleY *= f;
    ForEach<CParticleEmitter>(emitters, [f](CParticleEmitter* e) { e->ScaleParticleSystem(f); });
    ForEach<CParticleAffector>(affectors, [f](CParticleAffector* a) { a->ScaleParticleSystem(f); });
}

void CParticleSystem::Tick(float dt) {
    if (!bEnabled) return;
    CWorldObject::Tick(dt);
    // The fast-forward replaces the first tick's own step, so dt is not simulated on top of it. A
    // disabled system returns earlier and keeps firstTick for later.
    if (firstTick && initialForwardTime != 0.0f)
        FastForward(initialForwardTime, 0.1f);
    else if (dt > 0.0f)
        Step(dt);
    material.Tick(dt);
    firstTick = false;
}

// Expiring first hides dead particles from affectors and frees slots for emitters. Motion follows
// the affectors so it uses the velocities they just set, and emission comes last so newborn
// particles are not moved a full step.
void CParticleSystem::Step(float h) {
    if (affectors.IsEmpty()) {
        ExpireAndMove(h);  // nothing runs between the two: one pass over the pool
    } else {
        Expire(h);
        TriggerAffectors(h);
        ApplyMotion(h);
    }
    if (!emissionStopped) TriggerEmitters(h);
}

void CParticleSystem::ExpireAndMove(float h) {
    numParticles = ExpirePool<true>(particles.items, numParticles, h);
}

void CParticleSystem::FastForward(float total, float step) {
    // NaN and non-positive totals do nothing; the total is capped, and the step count
    // bounded, so the loop always ends even where adding the step no longer changes the sum.
    if (!(total > 0.0f) || !(step > 0.0f) || !std::isfinite(step)) return;
    if (total > kMaxInitialForwardTime) total = kMaxInitialForwardTime;
    // The extra step leaves room for rounding in the sum. For a total of 0.25 and a step of 0.1
    // the bound is 4, and the loop ends after 3 steps with about 0.3 simulated.
    const int maxSteps = static_cast<int>(ceilf(total / step)) + 1;
    float sum = 0.0f;
    int steps = 0;
    do {
        Step(step);
        sum += step;
    } while (sum < total && ++steps < maxSteps);
}

void CParticleSystem::Expire(float h) {
    numParticles = ExpirePool<false>(particles.items, numParticles, h);
}

void CParticleSystem::TriggerAffectors(float h) {
    for (CNode* n = affectors.First(); n->next; n = n->next)
        static_cast<CParticleAffector*>(n)->AffectParticles(this, h);
}

void CParticleSystem::ApplyMotion(float h) {
    CParticle* p = particles.items;
    const int n = numParticles;
    for (int i = 0; i < n; ++i) p[i].position += p[i].velocity * h;
}

// Works in two passes: all emitters first state how many particles they want, then the free slots
// are shared out and filled. Asking everyone beforehand keeps early emitters from taking all the
// room.
void CParticleSystem::TriggerEmitters(float h) {
    const int n = emitters.Count();
    if (n == 0) return;
    // The array is kept between steps and resized only when the number of emitters changes.
    if (emissionCounts.capacity != n) {
        emissionCounts.SetSize(n);
        emissionCounts.count = n;
    }
    int* count = emissionCounts.items;
    const int freeSlots = maxParticles - numParticles;
    // Wide enough that several large int requests cannot overflow the sum.
    long long sum = 0;
    int i = 0;
    for (CNode* node = emitters.First(); node->next; node = node->next, ++i) {
        int c = static_cast<CParticleEmitter*>(node)->GetEmissionCount(h);
        if (c < 0) c = 0;
        count[i] = c;
        sum += c;
    }
    if (sum > freeSlots) {
        // Requests shrink in proportion: with 10 free slots and wishes of 30 and 10, the ratio
        // 0.25 gives 7 and 2.
        const float ratio = static_cast<float>(freeSlots) / static_cast<float>(sum);
        int given = 0;
        for (int k = 0; k < n; ++k) {
            int c = static_cast<int>(ratio * static_cast<float>(count[k]));
            // Keeps a small emitter from being starved by truncation: wishes of 1 and 99 for 10
            // slots give 1 and 9. These round-ups can push the total past the free slots, which
            // the emission loop's own limit absorbs.
            if (c == 0 && count[k] > 0 && given < freeSlots) c = 1;
            count[k] = c;
            given += c;
        }
    }
    const vector3 P = GetPosition();
    const quaternion Q = objectRotation;
    CNode* node = emitters.First();
    for (int k = 0; k < n && node->next; ++k, node = node->next) {
        CParticleEmitter* e = static_cast<CParticleEmitter*>(node);
        // Called even for a count of 0, so each emitter hears its granted share every step.
        e->BeginEmission(count[k]);
        if (count[k] < 1) continue;
        float offset = 0.0f;
        // Spreads the births over the step: with h 0.1 and 4 particles the offsets are 0, 0.025,
        // 0.05 and 0.075 seconds of travel, which avoids a visible clump. Only the position is
        // advanced, not the lifetime.
        const float stride = h / static_cast<float>(count[k]);
        for (int j = 0; j < count[k] && numParticles < maxParticles; ++j) {
            CParticle& p = particles.items[numParticles++];
            // The slot may still hold a dead particle's data, so it is reset before the emitter
            // fills it in.
            p = CParticle();
            e->InitParticle(&p);
            p.origin = P;
            p.orientation = Q;
            p.position += p.velocity * offset;
            // Affectors initialise the particle last, when its emitter values, origin and shifted
            // position are already in place.
            for (CNode* a = affectors.First(); a->next; a = a->next)
                static_cast<CParticleAffector*>(a)->InitParticle(&p);
            offset += stride;
        }
    }
}

// Each record is a type number followed by the emitter's own data. The type must come first
// because it selects the object that reads the rest.
bool CParticleSystem::LoadEmitters(CStoreBuffer& b) {
    int n = 0;
    if (!b.GetLong(n) || n < 0) return false;  // a negative count is damage, not "none"
    for (int i = 0; i < n; ++i) {
        int type = -1;
        if (!b.GetLong(type)) return false;
        CParticleEmitter* e = AddEmitter(type);
        if (!e || !e->Load(b)) return false;
    }
    return true;
}

bool CParticleSystem::LoadAffectors(CStoreBuffer& b) {
    int n = 0;
    if (!b.GetLong(n) || n < 0) return false;  // a negative count is damage, not "none"
    for (int i = 0; i < n; ++i) {
        int type = -1;
        if (!b.GetLong(type)) return false;
        CParticleAffector* a = AddAffector(type);
        if (!a || !a->Load(b)) return false;
    }
    return true;
}

bool CParticleSystem::SaveEmitters(CStoreBuffer& b) {
    const int n = emitters.Count();
    if (!b.StoreLong(n)) return false;
    for (CNode* node = emitters.First(); node->next; node = node->next) {
        CParticleEmitter* e = static_cast<CParticleEmitter*>(node);
        if (!b.StoreLong(e->type) || !e->Save(b)) return false;
    }
    return true;
}

bool CParticleSystem::SaveAffectors(CStoreBuffer& b) {
    const int n = affectors.Count();
    if (!b.StoreLong(n)) return false;
    for (CNode* node = affectors.First(); node->next; node = node->next) {
        CParticleAffector* a = static_cast<CParticleAffector*>(node);
        if (!b.StoreLong(a->type) || !a->Save(b)) return false;
    }
    return true;
}

bool CParticleSystem::Load(CStoreBuffer& b) {
    // Read only to stay in step with the record; the particles themselves are not stored, so a
    // loaded system starts with an empty pool.
    int storedCount = 0;
    if (!CVisualFXObject::Load(b)) return false;
    if (!b.GetLong(maxParticles) || !b.GetLong(storedCount) || !b.GetLong(particlesOrientation) ||
        !b.GetBool(bDepthSort) || !b.GetBool(bParticlesInWorldSpace) ||
        !b.GetFloat(initialForwardTime) || !b.GetULong(emitterCounter) ||
        !b.GetULong(affectorCounter))
        return false;
    if (!LoadEmitters(b) || !LoadAffectors(b)) return false;
    const int wanted = maxParticles;
    maxParticles = 0;  // the pool is made afresh whatever the stored size
    // A stored size of 0 or less makes the whole load fail, and one above the limit is clamped.
    return SetMaxParticles(wanted, true);
}

// The order of fields is the record format and must match Load exactly. The && chain stops at the
// first failed write.
bool CParticleSystem::Save(CStoreBuffer& b) {
    return CVisualFXObject::Save(b) && b.StoreLong(maxParticles) && b.StoreLong(numParticles) &&
           b.StoreLong(particlesOrientation) && b.StoreBool(bDepthSort) &&
           b.StoreBool(bParticlesInWorldSpace) && b.StoreFloat(initialForwardTime) &&
           b.StoreULong(emitterCounter) && b.StoreULong(affectorCounter) && SaveEmitters(b) &&
           SaveAffectors(b);
}

void CParticleSystem::postStep() { MapParticleBufferData(numParticles); }
