#include "fx/particles/ParticleAffector.h"

#include <cstring>

#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"

namespace {

const char* const kAffectorNames[PARTICLE_AFFECTOR_TYPE_COUNT] = {"ColorFader",
                                                                  "LinearForce",
                                                                  "PlaneSink",
                                                                  "BoxSink",
                                                                  "SphereSink",
                                                                  "PlaneBounce",
                                                                  "RectangleBounce",
                                                                  "SphereBounce",
                                                                  "PlaneAvoid",
                                                                  "RectangleAvoid",
                                                                  "SphereAvoid",
                                                                  "ParticleSize",
                                                                  "OrbitPoint",
                                                                  "OrbitLine",
                                                                  "SpeedLimit",
                                                                  "Vortex",
                                                                  "FollowParticle",
                                                                  "ParticleGravitate",
                                                                  "MatchVelocity",
                                                                  "RandomDisplace",
                                                                  "RandomAccel",
                                                                  "RandomVelocity",
                                                                  "Jet",
                                                                  "TargetVelocity",
                                                                  "TargetColor",
                                                                  "DampVelocity",
                                                                  "Rotation",
                                                                  "ParticleSpeed",
                                                                  "Explosion"};

}  // namespace

const char* GetParticleAffectorTypeName(int type) {
    if (type < 0 || type >= PARTICLE_AFFECTOR_TYPE_COUNT) return nullptr;
    return kAffectorNames[type];
}

void CParticleAffector::SetEnabled(bool b) {
    enabled = b;
    InitDurationRepeat();
}

void CParticleAffector::SetStartTime(float t) {
    SetEnabled(t == 0.0f);
    startTime = t;
    startCountdown = t;
}

void CParticleAffector::SetDuration(float mn, float mx) {
    minDuration = mn;
    maxDuration = mx;
    InitDurationRepeat();
}

void CParticleAffector::SetMinDuration(float d) {
    minDuration = d;
    InitDurationRepeat();
}

void CParticleAffector::SetMaxDuration(float d) {
    maxDuration = d;
    InitDurationRepeat();
}

void CParticleAffector::InitDurationRepeat() {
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

void CParticleAffector::SetName(const char* text) {
    if (!text) {
        name[0] = '\0';
        return;
    }
    std::strncpy(name, text, sizeof(name) - 1);
    name[sizeof(name) - 1] = '\0';
}

void CParticleAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (system) systemPosition = system->GetPosition();
    lastStep = dt;
    if (enabled) {
        if (maxDuration == 0.0f) return;
        durationCountdown -= dt;
        if (durationCountdown <= 0.0f) SetEnabled(false);
        return;
    }
    if (startCountdown != 0.0f) {
        startCountdown -= dt;
        if (startCountdown <= 0.0f) {
            SetEnabled(true);
            startCountdown = 0.0f;
        }
        return;
    }
    if (maxRepeatDelay == 0.0f) return;
    repeatCountdown -= dt;
    if (repeatCountdown <= 0.0f) SetEnabled(true);
}

bool CParticleAffector::Load(CStoreBuffer& b) {
    if (!b.GetString(name, sizeof(name) - 1)) return false;
    const bool ok = b.GetBool(bHiddenEd) && b.GetFloat(startTime) && b.GetFloat(minDuration) &&
                    b.GetFloat(maxDuration) && b.GetFloat(durationCountdown) &&
                    b.GetFloat(minRepeatDelay) && b.GetFloat(maxRepeatDelay) &&
                    b.GetFloat(repeatCountdown);
    if (!ok) return false;
    InitDurationRepeat();
    return true;
}

bool CParticleAffector::Save(CStoreBuffer& b) {
    return b.StoreString(name) && b.StoreBool(bHiddenEd) && b.StoreFloat(startTime) &&
           b.StoreFloat(minDuration) && b.StoreFloat(maxDuration) &&
           b.StoreFloat(durationCountdown) && b.StoreFloat(minRepeatDelay) &&
           b.StoreFloat(maxRepeatDelay) && b.StoreFloat(repeatCountdown);
}
