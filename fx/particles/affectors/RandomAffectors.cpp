/*
 * Draws random vectors and applies them to the position or velocity of live particles.
 * AffectParticles asks TimingStep whether the step runs, then AffectEach hands each particle to
 * RandomAffectParticle, which gets its vector from GenerateRandomVector. The jet also tests the
 * distance and weakens its kick with it, using values its AffectParticles prepares before the
 * loop. What p1 and p2 mean depends on randomSpace, so the space and the points belong together.
 */
#include "fx/particles/affectors/RandomAffectors.h"

#include "fx/core/Random.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"

using affector::kReadBack;

namespace {

// Pointer and count are taken once before the loop, so affect must not add or remove particles.
template <typename Affect>
void AffectEach(CParticleSystem* system, Affect affect) {
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) affect(&p[i]);
}

}  // namespace

void CParticleRandomAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt))
        AffectEach(system, [this](CParticle* p) { RandomAffectParticle(p); });
}

// For a known space, points set earlier through SetP1 and SetP2 are lost, so callers choose the
// space first. An unknown value is stored and leaves the points as they were.
void CParticleRandomAffector::SetRandomSpace(int space) {
    randomSpace = space;
    switch (space) {
        case LINE:
            p1 = vector3(-5.0f, 0.0f, 0.0f);
            p2 = vector3(5.0f, 0.0f, 0.0f);
            break;
        case BOX:
            p1 = vector3(-5.0f, -5.0f, -5.0f);
            p2 = vector3(5.0f, 5.0f, 5.0f);
            break;
        case RECTANGLE:
            p1 = vector3(0.0f, 0.0f, 0.0f);
            p2 = vector3(20.0f, 20.0f, 0.0f);
            break;
        case SPHERE:
            p1 = vector3(0.0f, 0.0f, 0.0f);
            p2 = vector3(5.0f, 10.0f, 0.0f);
            break;
        default:
            break;
    }
}

void CParticleRandomAffector::GenerateRandomVector(vector3& out) const {
    switch (randomSpace) {
        case LINE:
            // With the LINE defaults, x is -5 for a draw of 0 and 0 for a draw of 1.
            out = p1 + p2 * RandFloat();  // p2 is the extent, not the end point
            break;
        case BOX: {
            // Each draw has its own statement, which fixes the order x, y, z. C++ leaves the
            // evaluation order of function arguments open, so draws inside one constructor call
            // could change places.
            const float rx = RandFloat();
            out.x = p1.x + rx * (p2.x - p1.x);
            const float ry = RandFloat();
            out.y = p1.y + ry * (p2.y - p1.y);
            const float rz = RandFloat();
            out.z = p1.z + rz * (p2.z - p1.z);
            break;
        }
        case RECTANGLE: {
            const float r1 = RandFloat();
            const float r2 = RandFloat();
            // p1 is the centre, p2.x the full size along x and p2.y the full size along z; y stays
            // at p1.y. With the defaults, draws of 0 and 1 give x = -10 and z = 10.
            out = vector3(p1.x + p2.x * (r1 - 0.5f), p1.y, p1.z + p2.y * (r2 - 0.5f));
            break;
        }
        case SPHERE: {
            const float r1 = RandFloat();
            const float r2 = RandFloat();
            const float r3 = RandFloat();
            // The direction comes from a point in a cube around zero, so after normalizing it
            // favours the cube's corners over the middles of its faces.
            vector3 d(r1 - 0.5f, r2 - 0.5f, r3 - 0.5f);
            d.normalize();
            // A shell between the radii p2.y and p2.x.
            const float radius = p2.x == p2.y ? p2.x : p2.y + RandFloat() * (p2.x - p2.y);
            // With the default p2 of (5, 10, 0), a radius draw of 0.5 gives 10 + 0.5 x (5 - 10) =
            // 7.5. Equal radii skip that fourth draw.
            out = p1 + d * radius;
            break;
        }
        default:
            break;
    }
}

bool CParticleRandomAffector::Load(CStoreBuffer& b) {
    // The stored points are taken as they are, without the space's defaults.
    return CParticleAffector::Load(b) && b.GetLong(randomSpace) && GetVec3(b, p1) && GetVec3(b, p2);
}

bool CParticleRandomAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && b.StoreLong(randomSpace) && StoreVec3(b, p1) &&
           StoreVec3(b, p2);
}

void CParticleRandomAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    affector::AddChoices(props, "RandomSpace", "SpaceType", {"Line", "Box", "Rectangle", "Sphere"},
                         randomSpace);
    props->AddVec3("RandomSpace", "P1", p1, kReadBack);
    props->AddVec3("RandomSpace", "P2", p2, kReadBack);
}

void CParticleRandomAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    // The space has to come before the points: SetRandomSpace resets both, so a P1 or P2 edited
    // together with it would be overwritten if read first.
    if (props->IsModified("RandomSpace", "SpaceType"))
        SetRandomSpace(props->GetValEnumI("RandomSpace", "SpaceType"));
    affector::ReadV3(props, "RandomSpace", "P1", p1);
    affector::ReadV3(props, "RandomSpace", "P2", p2);
}

// The qualified call bypasses virtual dispatch, so a class derived from this one that overrides
// only RandomAffectParticle is not reached by this loop; it needs its own AffectParticles too.
void CRandomDisplaceAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt))
        AffectEach(system,
                   [this](CParticle* p) { CRandomDisplaceAffector::RandomAffectParticle(p); });
}

// The method receives no dt, so the time factor comes from lastStep.
void CRandomDisplaceAffector::RandomAffectParticle(CParticle* p) {
    vector3 rv;
    GenerateRandomVector(rv);
    p->position += rv * lastStep;
}

void CRandomAccelAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt))
        AffectEach(system, [this](CParticle* p) { CRandomAccelAffector::RandomAffectParticle(p); });
}

void CRandomAccelAffector::RandomAffectParticle(CParticle* p) {
    vector3 rv;
    GenerateRandomVector(rv);
    p->velocity += rv * lastStep;
}

void CRandomVelocityAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt))
        AffectEach(system,
                   [this](CParticle* p) { CRandomVelocityAffector::RandomAffectParticle(p); });
}

// The vector replaces the velocity with no time factor, so whatever earlier affectors added to it
// is dropped.
void CRandomVelocityAffector::RandomAffectParticle(CParticle* p) {
    vector3 rv;
    GenerateRandomVector(rv);
    p->velocity = rv;
}

// Jet.

void CJetAffector::AffectParticles(CParticleSystem* system, float dt) {
    // RandomAffectParticle sees only the particle, so the step's constants are put into members
    // first; calling it without this leaves it with old values. The system is used here ahead of
    // TimingStep, so a null one is met with a default vector3.
    stepMagnitude = magnitude * dt;
    maxRadiusSquared = maxRadius * maxRadius;
    worldCenter = jetCenter + (system ? system->GetPosition() : vector3());
    if (TimingStep(system, dt))
        AffectEach(system, [this](CParticle* p) { CJetAffector::RandomAffectParticle(p); });
}

void CJetAffector::RandomAffectParticle(CParticle* p) {
    const float r2 = (p->position - worldCenter).lensquared();
    // Returning before GenerateRandomVector means that particles out of reach use up no random
    // numbers. The negated comparison also turns away a NaN distance when the reach is limited.
    if (!affector::IsUnlimited(maxRadiusSquared) && !(r2 < maxRadiusSquared)) return;
    const float divisor = r2 + epsilon;
    if (!affector::UsableDivisor(divisor)) return;
    vector3 rv;
    GenerateRandomVector(rv);
    // The kick falls with the squared distance. With magnitude 100, dt 0.01 and epsilon 0.1, the
    // random vector is scaled by 1 / 4.1, about 0.24, at distance 2 and by 1 / 0.1 = 10 at the
    // centre itself.
    p->velocity += rv * (stepMagnitude / divisor);
}

bool CJetAffector::Load(CStoreBuffer& b) {
    return CParticleRandomAffector::Load(b) && GetVec3(b, jetCenter) && b.GetFloat(magnitude) &&
           b.GetFloat(epsilon) && b.GetFloat(maxRadius);
}

bool CJetAffector::Save(CStoreBuffer& b) {
    return CParticleRandomAffector::Save(b) && StoreVec3(b, jetCenter) && b.StoreFloat(magnitude) &&
           b.StoreFloat(epsilon) && b.StoreFloat(maxRadius);
}

// Only lengths and points are scaled; magnitude and epsilon keep their values.
void CJetAffector::ScaleParticleSystem(float f) {
    CParticleRandomAffector::ScaleParticleSystem(f);
    maxRadius *= f;
    jetCenter *= f;
}

void CJetAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleRandomAffector::GetProperties(props);
    props->AddVec3("Jet", "Center", jetCenter, kReadBack);
    props->AddF("Jet", "Magnitude", magnitude, kReadBack);
    props->AddF("Jet", "MaxRadius", maxRadius, kReadBack);
    props->AddF("Jet", "Epsilon", epsilon, kReadBack);
}

void CJetAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleRandomAffector::SetProperties(props);
    affector::ReadV3(props, "Jet", "Center", jetCenter);
    affector::ReadF(props, "Jet", "Magnitude", magnitude);
    affector::ReadF(props, "Jet", "MaxRadius", maxRadius);
    affector::ReadF(props, "Jet", "Epsilon", epsilon);
}
