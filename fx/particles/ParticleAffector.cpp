#include "fx/particles/ParticleAffector.h"

#include "fx/core/ActivityClock.h"
#include "fx/core/FixedName.h"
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

void CParticleAffector::SetName(const char* text) { CopyFixedName(name, text); }

void CParticleAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (system) systemPosition = system->GetPosition();
    lastStep = dt;
    const CActivityClock::EChange change = Clock().Step(dt);
    if (change != CActivityClock::kNoChange) SetEnabled(change == CActivityClock::kSwitchOn);
}

bool CParticleAffector::Load(CStoreBuffer& b) {
    if (!b.GetString(name, sizeof(name) - 1)) return false;
    if (!b.GetBool(bHiddenEd) || !Clock().Load(b)) return false;
    InitDurationRepeat();
    return true;
}

bool CParticleAffector::Save(CStoreBuffer& b) {
    return b.StoreString(name) && b.StoreBool(bHiddenEd) && Clock().Save(b);
}
