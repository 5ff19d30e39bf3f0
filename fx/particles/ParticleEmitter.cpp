#include "fx/particles/ParticleEmitter.h"

#include <cmath>
#include <cstring>

#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/core/Vector3.h"
#include "fx/core/VectorRandomDeviant.h"
#include "fx/particles/Record.h"

unsigned int ClampedParticleCount(float acc) {
    if (!(acc > 0.0f)) return 0;                   // negative, zero or NaN
    if (acc >= 2147483520.0f) return 2147483520u;  // largest float below 2^31
    return static_cast<unsigned int>(acc);
}

CParticleEmitter::CParticleEmitter() {}

void CParticleEmitter::SetDirection(const vector3& d) {
    direction = d;
    direction.normalize();
    vector3 p = direction.cross(vector3(1.0f, 0.0f, 0.0f));
    if (p.lensquared() < 1e-12f) p = direction.cross(vector3(0.0f, 1.0f, 0.0f));
    p.normalize();
    perpendicular = p;
}

void CParticleEmitter::ScaleParticleSystem(float f) {
    position *= f;
    minSpeed *= f;
    maxSpeed *= f;
}

void CParticleEmitter::SetEnabled(bool b) {
    enabled = b;
    if (b) emittedTotal = 0;
    InitDurationRepeat();
}

void CParticleEmitter::SetStartTime(float t) {
    SetEnabled(t == 0.0f);
    startTime = t;
    startCountdown = t;
}

void CParticleEmitter::SetDuration(float mn, float mx) {
    minDuration = mn;
    maxDuration = mx;
    InitDurationRepeat();
}

void CParticleEmitter::SetMinDuration(float d) {
    minDuration = d;
    InitDurationRepeat();
}

void CParticleEmitter::SetMaxDuration(float d) {
    maxDuration = d;
    InitDurationRepeat();
}

void CParticleEmitter::InitDurationRepeat() {
    if (enabled) {
        durationCountdown = minDuration;
        if (minDuration != maxDuration)
            durationCountdown += RandFloat() * (maxDuration - minDuration);
    } else if (minRepeatDelay == maxRepeatDelay) {
        repeatCountdown = minRepeatDelay;
    } else {
        repeatCountdown = maxRepeatDelay + RandFloat() * (minRepeatDelay - maxRepeatDelay);
    }
}

void CParticleEmitter::SetName(const char* text) {
    if (!text) {
        name[0] = '\0';
        return;
    }
    std::strncpy(name, text, sizeof(name) - 1);
    name[sizeof(name) - 1] = '\0';
}

int CParticleEmitter::GenConstantEmissionCount(float h) {
    if (enabled) {
        const float acc = emissionRemainder + emissionRate * h;
        const unsigned int n = ClampedParticleCount(acc);
        emissionRemainder = acc - static_cast<float>(n);
        if (!(emissionRemainder >= 0.0f && emissionRemainder < 1.0f)) emissionRemainder = 0.0f;
        if (maxDuration != 0.0f) {
            durationCountdown -= h;
            if (durationCountdown <= 0.0f && maxRepeatDelay > 0.0f) SetEnabled(false);
        }
        return static_cast<int>(n);
    }
    if (startCountdown != 0.0f) {
        startCountdown -= h;
        if (startCountdown <= 0.0f) {
            SetEnabled(true);
            startCountdown = 0.0f;
        }
        return 0;
    }
    if (maxRepeatDelay != 0.0f) {
        repeatCountdown -= h;
        if (repeatCountdown <= 0.0f) SetEnabled(true);
        return 0;
    }
    SetEnabled(true);
    return 0;
}

void CParticleEmitter::GenEmissionDirection(vector3& v) {
    if (angle == 0.0f)
        v = direction;
    else
        v = VectorRandomDeviant(angle * RandFloat(), direction, perpendicular);
}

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
    if (!b.GetFloat(startTime) || !b.GetFloat(minDuration) || !b.GetFloat(maxDuration) ||
        !b.GetFloat(durationCountdown) || !b.GetFloat(minRepeatDelay) ||
        !b.GetFloat(maxRepeatDelay) || !b.GetFloat(repeatCountdown) ||
        !b.GetFloat(emissionRemainder))
        return false;
    InitDurationRepeat();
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
           StoreBoolValue(b, enabled) && StoreBoolValue(b, bHiddenEd) &&
           StoreFloatValue(b, startTime) && StoreFloatValue(b, minDuration) &&
           StoreFloatValue(b, maxDuration) && StoreFloatValue(b, durationCountdown) &&
           StoreFloatValue(b, minRepeatDelay) && StoreFloatValue(b, maxRepeatDelay) &&
           StoreFloatValue(b, repeatCountdown) && StoreFloatValue(b, emissionRemainder);
}
