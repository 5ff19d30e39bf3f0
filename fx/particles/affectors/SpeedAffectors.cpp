/*
 * Changes particle velocities in place, by clamping speed, steering toward a target, damping per
 * axis or speeding up along the current direction. Each step first asks TimingStep whether to run,
 * then copies its settings into locals and walks the system's particle array once. Speed limits
 * are compared as squares, so a square root is taken only for a particle that is being rescaled.
 * Where a class has its own record, Load and Save handle the base part first and then the class's
 * fields in one fixed order.
 */
#include "fx/particles/affectors/SpeedAffectors.h"

#include <cmath>

#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"

using affector::kReadBack;
using affector::ReadF;
using affector::ReadV3;

namespace {

// v rescaled from its squared length s2 (not 0) to the length `to`.
void ScaleTo(vector3& v, float s2, float to) { v *= to / sqrtf(s2); }

}  // namespace

// Speed limit.

void CSpeedLimitAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    const float lo = minSpeed, hi = maxSpeed;
    const float min2 = lo * lo, max2 = hi * hi;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        // A zero vector has no direction and would make ScaleTo divide by zero, so a resting
        // particle is left alone even below the minimum. With limits 0.1 and 10, velocity (0, 20,
        // 0) has s2 = 400, above 100, and is multiplied by 10 / 20 to give (0, 10, 0).
        const float s2 = p[i].velocity.lensquared();
        if (s2 < min2 && s2 != 0.0f)
            ScaleTo(p[i].velocity, s2, lo);
        else if (s2 > max2)
            ScaleTo(p[i].velocity, s2, hi);
    }
}

// The section and name strings are the keys SetProperties looks up again, so a rename has to be
// made in both methods.
void CSpeedLimitAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddF("Speed Limit", "MinSpeed", minSpeed, kReadBack);
    props->AddF("Speed Limit", "MaxSpeed", maxSpeed, kReadBack);
}

void CSpeedLimitAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadF(props, "Speed Limit", "MinSpeed", minSpeed);
    ReadF(props, "Speed Limit", "MaxSpeed", maxSpeed);
}

// Target velocity.

void CTargetVelocityAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    // k is the share of the remaining gap closed in this step, so the approach slows as the target
    // nears. With scale 0.2 and dt 0.1, k is 0.02, and a resting particle with target (0, 0, 5)
    // gains 0.1 along z. A k above 1 overshoots the target.
    const float k = scale * dt;
    const vector3 t = targetVelocity;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) p[i].velocity += (t - p[i].velocity) * k;
}

// Reads in the order Save writes: base, velocity, scale. The chain stops at the first failure, so
// a false result can leave the velocity already replaced.
bool CTargetVelocityAffector::Load(CStoreBuffer& b) {
    return CParticleAffector::Load(b) && GetVec3(b, targetVelocity) && b.GetFloat(scale);
}

bool CTargetVelocityAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, targetVelocity) && b.StoreFloat(scale);
}

void CTargetVelocityAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddVec3("Target", "Velocity", targetVelocity, kReadBack);
    props->AddF("Target", "Scale", scale, kReadBack);
}

void CTargetVelocityAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadV3(props, "Target", "Velocity", targetVelocity);
    ReadF(props, "Target", "Scale", scale);
}

// Damp velocity.

void CDampVelocityAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    // Linear in dt: damping 0.9 with dt 0.5 gives 1 - 0.1 * 0.5 = 0.95, and a damping of 1 leaves
    // that axis unchanged.
    const vector3 f(1.0f - (1.0f - damping.x) * dt, 1.0f - (1.0f - damping.y) * dt,
                    1.0f - (1.0f - damping.z) * dt);
    const float low2 = lowCutoffSquared, high2 = highCutoffSquared;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        vector3& v = p[i].velocity;
        const float s2 = v.lensquared();
        // The test uses the whole speed, not one axis, and a speed exactly on a cutoff is still
        // damped.
        if (s2 < low2 || s2 > high2) continue;
        v.x *= f.x;
        v.y *= f.y;
        v.z *= f.z;
    }
}

bool CDampVelocityAffector::Load(CStoreBuffer& b) {
    // The cutoffs are read into locals and applied through the setters, because the step compares
    // against the stored squares, which only the setters bring up to date. A record that ends
    // early leaves both cutoffs as they were.
    float low = 0.0f, high = 0.0f;
    if (!CParticleAffector::Load(b) || !GetVec3(b, damping) || !b.GetFloat(low) ||
        !b.GetFloat(high))
        return false;
    SetLowCutoff(low);
    SetHighCutoff(high);
    return true;
}

// Only the plain cutoffs are written; Load derives the squares from them.
bool CDampVelocityAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, damping) && b.StoreFloat(lowCutoff) &&
           b.StoreFloat(highCutoff);
}

void CDampVelocityAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddVec3("DampVelocity", "Damping", damping, kReadBack);
    props->AddF("DampVelocity", "LowCutoff", lowCutoff, kReadBack);
    props->AddF("DampVelocity", "HighCutoff", highCutoff, kReadBack);
}

void CDampVelocityAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadV3(props, "DampVelocity", "Damping", damping);
    // Goes through the setters, unlike the damping above, so that the squared cutoffs follow an
    // edited value.
    if (props->IsModified("DampVelocity", "LowCutoff"))
        SetLowCutoff(props->GetValF("DampVelocity", "LowCutoff"));
    if (props->IsModified("DampVelocity", "HighCutoff"))
        SetHighCutoff(props->GetValF("DampVelocity", "HighCutoff"));
}

// Particle speed.

void CParticleSpeedAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    const float lo = minSpeed, hi = maxSpeed, ds = speedAdjust * dt;
    const float min2 = lo * lo, max2 = hi * hi;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        const float s2 = p[i].velocity.lensquared();
        if (s2 == 0.0f) continue;  // at rest: no direction to speed up along
        // Only a speed already within the limits gets the adjustment. With adjust 0.8 and dt 0.5,
        // ds is 0.4: speed 2 becomes 2.4, while 2.8 becomes 3.2 and is brought back to a maximum
        // of 3 by the next step that runs.
        if (s2 < min2)
            ScaleTo(p[i].velocity, s2, lo);
        else if (s2 > max2)
            ScaleTo(p[i].velocity, s2, hi);
        else
            ScaleTo(p[i].velocity, s2, sqrtf(s2) + ds);
    }
}

// The field order is adjust, minimum, maximum, as in Save; changing it in one place would swap
// values without any read failing.
bool CParticleSpeedAffector::Load(CStoreBuffer& b) {
    return CParticleAffector::Load(b) && b.GetFloat(speedAdjust) && b.GetFloat(minSpeed) &&
           b.GetFloat(maxSpeed);
}

bool CParticleSpeedAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && b.StoreFloat(speedAdjust) && b.StoreFloat(minSpeed) &&
           b.StoreFloat(maxSpeed);
}

void CParticleSpeedAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddF("ParticleSpeed Adjust", "Adjust", speedAdjust, kReadBack);
    props->AddF("ParticleSpeed Adjust", "MinSpeed", minSpeed, kReadBack);
    props->AddF("ParticleSpeed Adjust", "MaxSpeed", maxSpeed, kReadBack);
}

void CParticleSpeedAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadF(props, "ParticleSpeed Adjust", "Adjust", speedAdjust);
    ReadF(props, "ParticleSpeed Adjust", "MinSpeed", minSpeed);
    ReadF(props, "ParticleSpeed Adjust", "MaxSpeed", maxSpeed);
}
