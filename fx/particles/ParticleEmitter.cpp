/*
 * Works out how many particles an emitter releases in a step and gives each new one its random
 * velocity, colour and life. GenConstantEmissionCount carries fractions of a particle between
 * steps and runs the clock that switches the emitter on and off. InitParticleCommon chains the Gen
 * methods once the particle has been placed. Load and Save share one fixed field order.
 */
#include "fx/particles/ParticleEmitter.h"

#include <cmath>

#include "fx/core/ActivityClock.h"
#include "fx/core/FixedName.h"
#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/core/Vector3.h"
#include "fx/core/VectorRandomDeviant.h"
#include "fx/particles/Record.h"

// Truncates, so 2.7 gives 2. The upper limit also fits the int that GenConstantEmissionCount
// returns; converting a float beyond the target's range is undefined.
unsigned int ClampedParticleCount(float acc) {
    if (!(acc > 0.0f)) return 0;                   // negative, zero or NaN
    if (acc >= 2147483520.0f) return 2147483520u;  // largest float below 2^31
    return static_cast<unsigned int>(acc);
}

// Emitters start with active periods of 0.1 to 0.2 s and pauses of 0.1 to 0.2 s.
CParticleEmitter::CParticleEmitter() : CTimedParticleObject(0.1f, 0.2f, 0.1f, 0.2f) {}

void CParticleEmitter::SetDirection(const vector3& d) {
    direction = d;
    direction.normalize();
    vector3 p = direction.cross(vector3(1.0f, 0.0f, 0.0f));
    // A direction along the X axis has a zero cross product with it, so Y is used instead. For (0,
    // 2, 0) the first product works and gives (0, 0, -1).
    if (p.lensquared() < 1e-12f) p = direction.cross(vector3(0.0f, 1.0f, 0.0f));
    p.normalize();
    perpendicular = p;
}

// Life times stay as they are, so at twice the speed a particle covers twice the distance.
void CParticleEmitter::ScaleParticleSystem(float f) {
    position *= f;
    minSpeed *= f;
    maxSpeed *= f;
}

void CParticleEmitter::SetEnabled(bool b) {
    if (b) emittedTotal = 0;
    CTimedParticleObject::SetEnabled(b);
}

void CParticleEmitter::SetName(const char* text) { CopyFixedName(name, text); }

int CParticleEmitter::GenConstantEmissionCount(float h) {
    unsigned int n = 0;
    if (enabled) {
        // At 10 particles per second and steps of 0.016 s each step adds 0.16: six steps give 0,
        // the seventh reaches 1.12, emits 1 and carries 0.12.
        const float acc = emissionRemainder + emissionRate * h;
        n = ClampedParticleCount(acc);
        emissionRemainder = acc - static_cast<float>(n);
        // A negative, NaN or clamped amount leaves a remainder outside 0 to 1; dropping it keeps
        // one bad step from spoiling the later ones.
        if (!(emissionRemainder >= 0.0f && emissionRemainder < 1.0f)) emissionRemainder = 0.0f;
    }
    // An emitter rests only for a pause it comes back from; one switched on emits next step.
    const CActivityClock::EChange change = Clock().Step(h, true);
    // Runs after the count, so the step in which the clock switches off still emits for all of h.
    if (change != CActivityClock::kNoChange) SetEnabled(change == CActivityClock::kSwitchOn);
    return static_cast<int>(n);
}

void CParticleEmitter::GenEmissionDirection(vector3& v) {
    if (angle == 0.0f)
        v = direction;
    else
        v = VectorRandomDeviant(angle * RandFloat(), direction, perpendicular);
}

// Scales v in place, so v must already hold the direction.
void CParticleEmitter::GenEmissionVelocity(vector3& v) {
    float speed = minSpeed;
    if (minSpeed != maxSpeed) speed += RandFloat() * (maxSpeed - minSpeed);
    v *= speed;
}

float CParticleEmitter::GenEmissionTTL() {
    if (minTimeToLive == maxTimeToLive) return minTimeToLive;
    return minTimeToLive + RandFloat() * (maxTimeToLive - minTimeToLive);
}

void CParticleEmitter::GenEmissionColor(color4& c) {
    const color4& s = colorRangeStart;
    const color4& e = colorRangeEnd;
    if (s == e) {
        c = s;
        return;
    }
    // Each channel has its own draw, so colours are not limited to the blend between the two ends:
    // red to blue with draws 0.9 and 0.1 gives (0.1, 0, 0.1).
    c.r = s.r + RandFloat() * (e.r - s.r);
    c.g = s.g + RandFloat() * (e.g - s.g);
    c.b = s.b + RandFloat() * (e.b - s.b);
    c.a = s.a + RandFloat() * (e.a - s.a);
}

void CParticleEmitter::InitParticleCommon(CParticle* p) {
    p->size = particleSize;
    GenEmissionColor(p->color);
    GenEmissionDirection(p->velocity);
    GenEmissionVelocity(p->velocity);
    p->timeToLive = GenEmissionTTL();
}

// Must read the fields in the order Save writes them. A failed read returns at once and leaves the
// fields read before it changed.
bool CParticleEmitter::Load(CStoreBuffer& b) {
    if (!b.GetString(name, sizeof(name) - 1)) return false;
    name[sizeof(name) - 1] = '\0';
    if (!GetVec3(b, position) || !GetVec3(b, direction) || !GetVec3(b, perpendicular)) return false;
    if (!b.GetFloat(particleSize) || !b.GetFloat(emissionRate) || !b.GetFloat(angle)) return false;
    if (!b.GetFloat(minSpeed) || !b.GetFloat(maxSpeed) || !b.GetFloat(minTimeToLive) ||
        !b.GetFloat(maxTimeToLive))
        return false;
    if (!GetColor4(b, colorRangeStart) || !GetColor4(b, colorRangeEnd)) return false;
    if (!b.GetBool(enabled) || !b.GetBool(bHiddenEd)) return false;
    if (!Clock().Load(b) || !b.GetFloat(emissionRemainder)) return false;
    InitDurationRepeat();
    // The stored remainder is read only to move past it; emission restarts without a carried
    // fraction.
    emissionRemainder = 0.0f;
    return true;
}

bool CParticleEmitter::Save(CStoreBuffer& b) {
    return b.StoreString(name) && StoreVec3(b, position) && StoreVec3(b, direction) &&
           StoreVec3(b, perpendicular) && StoreFloatValue(b, particleSize) &&
           StoreFloatValue(b, emissionRate) && StoreFloatValue(b, angle) &&
           StoreFloatValue(b, minSpeed) && StoreFloatValue(b, maxSpeed) &&
           StoreFloatValue(b, minTimeToLive) && StoreFloatValue(b, maxTimeToLive) &&
           StoreColor4(b, colorRangeStart) && StoreColor4(b, colorRangeEnd) &&
           StoreBoolValue(b, enabled) && StoreBoolValue(b, bHiddenEd) && Clock().Save(b) &&
           StoreFloatValue(b, emissionRemainder);
}
