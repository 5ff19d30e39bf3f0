/*
 * Moves particles with a uniform force, a pull towards a point or line, a vortex and an expanding
 * blast. The vortex turns positions directly; the other rules change velocities and leave the
 * movement to later. The point and line orbits share PullEach and differ only in the offset they
 * hand it. The explosion alone keeps state that advances with time: its age sets the radius of the
 * front, and it is saved with the other fields. Orbit and vortex centres are used as they stand,
 * while the explosion adds systemPosition to its centre.
 */
#include "fx/particles/affectors/ForceFieldAffectors.h"

#include <cmath>

#include "fx/core/ShapeGeometry.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"

using affector::IsUnlimited;
using affector::kReadBack;
using affector::ReadF;
using affector::ReadV3;

// Linear force.

void CLinearForceAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    const vector3 force = forceVector;
    if (forceApplication == ADD) {
        // Here the force acts as an acceleration: (0,-10,0) with dt 0.1 adds (0,-1,0).
        const vector3 dv = force * dt;
        for (int i = 0; i < n; ++i) p[i].velocity += dv;
    } else {
        // Here the force acts as a target velocity, and each step halves the distance to it: a
        // speed of 8 with a zero force becomes 4, then 2. As dt has no part in it, the effect
        // depends on the number of steps, not on their length.
        for (int i = 0; i < n; ++i) p[i].velocity = (p[i].velocity + force) * 0.5f;
    }
}

bool CLinearForceAffector::Load(CStoreBuffer& b) {
    // The mode is not checked: a stored number other than ADD selects averaging.
    return CParticleAffector::Load(b) && GetVec3(b, forceVector) && b.GetLong(forceApplication);
}

bool CLinearForceAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, forceVector) && b.StoreLong(forceApplication);
}

void CLinearForceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddVec3("Linear Force", "ForceVector", forceVector, kReadBack);
    // SetProperties stores the chosen number directly in forceApplication, so the numbering of
    // these choices has to agree with the constants the step compares with.
    affector::AddChoices(props, "Linear Force", "ForceApply", {"AVERAGE", "ADD"}, forceApplication);
}

void CLinearForceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadV3(props, "Linear Force", "ForceVector", forceVector);
    if (props->IsModified("Linear Force", "ForceApply"))
        forceApplication = props->GetValEnumI("Linear Force", "ForceApply");
}

// Orbit point and line.

template <typename Pull>
void COrbitPointAffector::PullEach(CParticleSystem* system, float dt, Pull pull) {
    // The pull callable returns the offset from a particle to what attracts it. With epsilon 0 the
    // speed gained is m / (1 + distance): at distance 3 and m = 1.2 the divisor is 3 + 9 = 12 and
    // the gain is 3 x 1.2 / 12 = 0.3. The pull thus levels off near the centre instead of growing
    // without bound.
    const float m = magnitude * dt;
    const float maxR2 = maxRadius * maxRadius;
    const bool unlimited = IsUnlimited(maxR2);
    const float eps = epsilon;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        const vector3 d = pull(p[i].position);
        const float e = d.lensquared();
        // A particle exactly at the radius gets no pull. Written as a negated test, it also skips
        // a NaN distance when a limit is set.
        if (!unlimited && !(e < maxR2)) continue;
        const float divisor = sqrtf(e) + e + eps;
        // With epsilon 0, a particle right on the attractor gives a divisor of 0; this test comes
        // before the division to keep such a result out of the velocity.
        if (!affector::UsableDivisor(divisor)) continue;
        p[i].velocity += d * (m / divisor);
    }
}

void COrbitPointAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    PullEach(system, dt, [k = orbitCenter](const vector3& p) { return k - p; });
}

void COrbitLineAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    // Only the offset differs from the point version, so the radius limit and the falloff now act
    // on the length of what PullToLine returns.
    PullEach(system, dt, [k = orbitCenter, a = orbitAxis](const vector3& p) {
        return shapegeom::PullToLine(p, k, a);
    });
}

bool COrbitPointAffector::Load(CStoreBuffer& b) {
    return CParticleAffector::Load(b) && GetVec3(b, orbitCenter) && b.GetFloat(magnitude) &&
           b.GetFloat(epsilon) && b.GetFloat(maxRadius);
}

bool COrbitPointAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, orbitCenter) && b.StoreFloat(magnitude) &&
           b.StoreFloat(epsilon) && b.StoreFloat(maxRadius);
}

void COrbitPointAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddVec3("Orbit", "Center", orbitCenter, kReadBack);
    props->AddF("Orbit", "Magnitude", magnitude, kReadBack);
    props->AddF("Orbit", "MaxRadius", maxRadius, kReadBack);
    props->AddF("Orbit", "Epsilon", epsilon, kReadBack);
}

void COrbitPointAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadV3(props, "Orbit", "Center", orbitCenter);
    ReadF(props, "Orbit", "Magnitude", magnitude);
    ReadF(props, "Orbit", "MaxRadius", maxRadius);
    ReadF(props, "Orbit", "Epsilon", epsilon);
}

bool COrbitLineAffector::Load(CStoreBuffer& b) {
    // The axis follows the point's fields, so the shared part of the record has one layout for
    // both orbits.
    return COrbitPointAffector::Load(b) && GetVec3(b, orbitAxis);
}

bool COrbitLineAffector::Save(CStoreBuffer& b) {
    return COrbitPointAffector::Save(b) && StoreVec3(b, orbitAxis);
}

void COrbitLineAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    COrbitPointAffector::GetProperties(props);
    props->AddVec3("Orbit", "Axis", orbitAxis, kReadBack);
}

void COrbitLineAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    COrbitPointAffector::SetProperties(props);
    if (props->IsModified("Orbit", "Axis")) SetOrbitAxis(props->GetValVec3("Orbit", "Axis"));
}

// Vortex.

void CVortexAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    // A positive or negative magnitude decides the sense of the turn around the axis.
    const float m = magnitude * dt;
    const float maxR2 = maxRadius * maxRadius;
    const bool unlimited = IsUnlimited(maxR2);
    const vector3 a = vortexAxis, c = vortexCenter;
    const float eps = epsilon;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) {
        const vector3 d = p[i].position - c;
        const float e = d.lensquared();
        if (!unlimited && !(e <= maxR2)) continue;  // inclusive here
        if (e == 0.0f) continue;                    // at the centre: no direction to turn
        // The angle falls with the square of the distance: with m = 1 and epsilon 0 it is 1 at
        // distance 1 and 0.25 at distance 2. A larger epsilon tames the fast spin near the centre.
        const float theta = m / (e + eps);          // radians
        // The offset turned as a whole: the same point as turning its direction and scaling
        // back to its distance.
        p[i].position = c + shapegeom::TurnAbout(a, d, theta);
    }
}

bool CVortexAffector::Load(CStoreBuffer& b) {
    // Centre, axis, magnitude, epsilon, radius: Save writes this order, which differs from that of
    // the property rows.
    return CParticleAffector::Load(b) && GetVec3(b, vortexCenter) && GetVec3(b, vortexAxis) &&
           b.GetFloat(magnitude) && b.GetFloat(epsilon) && b.GetFloat(maxRadius);
}

bool CVortexAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, vortexCenter) && StoreVec3(b, vortexAxis) &&
           b.StoreFloat(magnitude) && b.StoreFloat(epsilon) && b.StoreFloat(maxRadius);
}

void CVortexAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddVec3("Vortex", "Center", vortexCenter, kReadBack);
    props->AddVec3("Vortex", "Axis", vortexAxis, kReadBack);
    props->AddF("Vortex", "Magnitude", magnitude, kReadBack);
    props->AddF("Vortex", "MaxRadius", maxRadius, kReadBack);
    props->AddF("Vortex", "Epsilon", epsilon, kReadBack);
}

void CVortexAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadV3(props, "Vortex", "Center", vortexCenter);
    ReadV3(props, "Vortex", "Axis", vortexAxis);
    ReadF(props, "Vortex", "Magnitude", magnitude);
    ReadF(props, "Vortex", "MaxRadius", maxRadius);
    ReadF(props, "Vortex", "Epsilon", epsilon);
}

// Explosion.

void CExplosionAffector::AffectParticles(CParticleSystem* system, float dt) {
    // Calls the base step and tests enabled and system itself, because the age has to advance even
    // without a system. A disabled explosion does not age.
    CParticleAffector::AffectParticles(system, dt);
    if (!enabled) return;
    if (system) {
        const vector3 c = explosionCenter + systemPosition;
        // The radius the front has reached: a velocity of 20 at age 0.5 puts it at 10.
        const float R = velocity * age;
        const float s = sharpness;
        // Height of a bell curve whose width is s, so a larger sharpness gives a wider and lower
        // front. It must not be 0, as it is a divisor here and in the exponent.
        const float g = 0.3989423f / s;  // 1 / sqrt(2 pi), over s
        const float m = magnitude * dt;
        const float eps = epsilon;
        CParticle* p = system->GetParticles();
        const int n = system->GetNumParticles();
        for (int i = 0; i < n; ++i) {
            const vector3 d = p[i].position - c;
            const float e = d.lensquared();
            const float L = sqrtf(e);
            if (L == 0.0f) continue;  // at the centre: no direction to push
            // Greatest for particles right on the front and equal on both sides of it: with s = 2,
            // one that is 2 units away gets exp(-0.5), about 0.61 of the peak.
            const float f = expf(-0.5f * (R - L) * (R - L) / (s * s));
            // Dividing by L makes d a unit direction, so the strength itself falls with e + eps,
            // the squared distance plus epsilon.
            p[i].velocity += d * (m * g * f / (L * (e + eps)));
        }
    }
    // Advanced after the push, so a new explosion with age 0 handles its first step with the front
    // still at the centre.
    age += dt;
}

bool CExplosionAffector::Load(CStoreBuffer& b) {
    // The age is read last and lets a loaded explosion go on from the radius it had when saved.
    return CParticleAffector::Load(b) && GetVec3(b, explosionCenter) && b.GetFloat(magnitude) &&
           b.GetFloat(epsilon) && b.GetFloat(velocity) && b.GetFloat(sharpness) && b.GetFloat(age);
}

bool CExplosionAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, explosionCenter) && b.StoreFloat(magnitude) &&
           b.StoreFloat(epsilon) && b.StoreFloat(velocity) && b.StoreFloat(sharpness) &&
           b.StoreFloat(age);
}

void CExplosionAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddVec3("Explosion", "Center", explosionCenter, kReadBack);
    props->AddF("Explosion", "Magnitude", magnitude, kReadBack);
    props->AddF("Explosion", "Velocity", velocity, kReadBack);
    props->AddF("Explosion", "Sharpness", sharpness, kReadBack);
    props->AddF("Explosion", "Age", age, kReadBack);
    props->AddF("Explosion", "Epsilon", epsilon, kReadBack);
}

void CExplosionAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    ReadV3(props, "Explosion", "Center", explosionCenter);
    ReadF(props, "Explosion", "Magnitude", magnitude);
    ReadF(props, "Explosion", "Velocity", velocity);
    ReadF(props, "Explosion", "Sharpness", sharpness);
    // Editing the age moves the front at the next step; setting it to 0 starts the blast again
    // from the centre.
    ReadF(props, "Explosion", "Age", age);
    ReadF(props, "Explosion", "Epsilon", epsilon);
}
