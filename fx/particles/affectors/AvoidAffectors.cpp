/*
 * Bends particle velocities round a plane, a rectangle or a ball while keeping their speed.
 * BeginStep runs the timing test and sets stepMagnitude; when it lets the step through, AvoidEach
 * hands every particle to the shape's AvoidParticle. That method decides whether the obstacle
 * matters to the particle, picks a direction and passes it to Steer with a strength that falls
 * with squared distance or time. Load, Save and the property methods call the parent class first,
 * so each level adds its fields after the inherited ones.
 */
#include "fx/particles/affectors/AvoidAffectors.h"

#include <algorithm>

#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"

using affector::kReadBack;
using affector::Steer;

namespace {

// Taking the callable as a template parameter lets its body be inlined into the loop. Array and
// count are fetched once, so the callable must not add or remove particles.
template <typename Avoid>
void AvoidEach(CParticleSystem* system, Avoid avoid) {
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) avoid(&p[i]);
}

}  // namespace

// Calls AvoidParticle virtually, so a new shape derived straight from this class works without its
// own AffectParticles.
void CParticleAvoidAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (BeginStep(system, dt)) AvoidEach(system, [this](CParticle* p) { AvoidParticle(p); });
}

bool CParticleAvoidAffector::Load(CStoreBuffer& b) {
    return CParticleAffector::Load(b) && GetVec3(b, position) && b.GetFloat(magnitude) &&
           b.GetFloat(epsilon) && b.GetFloat(lookAhead);
}

bool CParticleAvoidAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, position) && b.StoreFloat(magnitude) &&
           b.StoreFloat(epsilon) && b.StoreFloat(lookAhead);
}

void CParticleAvoidAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    props->AddF("Avoid", "Magnitude", magnitude, kReadBack);
    props->AddF("Avoid", "Epsilon", epsilon, kReadBack);
    props->AddF("Avoid", "LookAhead", lookAhead, kReadBack);
    props->AddVec3("Avoid", "Position", position, kReadBack);
}

void CParticleAvoidAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    // Edits go through the virtual setters, so a subclass can adjust or react to a value.
    if (props->IsModified("Avoid", "Magnitude")) SetMagnitude(props->GetValF("Avoid", "Magnitude"));
    if (props->IsModified("Avoid", "Epsilon")) SetEpsilon(props->GetValF("Avoid", "Epsilon"));
    if (props->IsModified("Avoid", "LookAhead")) SetLookAhead(props->GetValF("Avoid", "LookAhead"));
    if (props->IsModified("Avoid", "Position")) SetPosition(props->GetValVec3("Avoid", "Position"));
}

// Plane avoid.

void CPlaneAvoidAffector::AffectParticles(CParticleSystem* system, float dt) {
    // The qualified call always runs the plane's test. A class derived from this one must
    // therefore override AffectParticles along with AvoidParticle, as the rectangle does.
    if (BeginStep(system, dt))
        AvoidEach(system, [this](CParticle* p) { CPlaneAvoidAffector::AvoidParticle(p); });
}

void CPlaneAvoidAffector::AvoidParticle(CParticle* p) {
    // Signed distance from the plane along its direction, negative behind it. With direction (0,
    // 1, 0), the centre at height 2 and a particle at height 5, d is 3.
    const float d = direction.dot(p->position) - direction.dot(Centre());
    // Under a finite limit the negated comparison also skips a particle whose distance is NaN.
    if (!affector::IsUnlimited(lookAhead) && !(d < lookAhead)) return;
    // With magnitude 5, dt 0.1, epsilon 2 and d = 3 the strength is 0.5 / 11, about 0.045.
    Steer(p->velocity, direction, stepMagnitude / (d * d + epsilon));
}

bool CPlaneAvoidAffector::Load(CStoreBuffer& b) {
    return CParticleAvoidAffector::Load(b) && GetVec3(b, direction);
}

bool CPlaneAvoidAffector::Save(CStoreBuffer& b) {
    return CParticleAvoidAffector::Save(b) && StoreVec3(b, direction);
}

void CPlaneAvoidAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAvoidAffector::GetProperties(props);
    props->AddVec3("Avoid", "PlaneDirection", direction, kReadBack);
}

void CPlaneAvoidAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAvoidAffector::SetProperties(props);
    // The setter normalises the entry, (0, 2, 0) to (0, 1, 0), which keeps d in AvoidParticle a
    // distance in points.
    if (props->IsModified("Avoid", "PlaneDirection"))
        SetDirection(props->GetValVec3("Avoid", "PlaneDirection"));
}

// Rectangle avoid.

CRectangleAvoidAffector::CRectangleAvoidAffector()
    : CPlaneAvoidAffector(PARTICLE_AFFECTOR_RECTANGLE_AVOID) {
    // Virtual calls made in a constructor stop at this class, so an override further down is not
    // reached.
    SetMagnitude(500.0f);
    SetEpsilon(5.0f);
    SetLookAhead(10.0f);
}

void CRectangleAvoidAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (BeginStep(system, dt))
        AvoidEach(system, [this](CParticle* p) { CRectangleAvoidAffector::AvoidParticle(p); });
}

void CRectangleAvoidAffector::AvoidParticle(CParticle* p) {
    const vector3 c = Centre();
    const vector3& n = direction;
    const vector3& v = p->velocity;
    const float nc = n.dot(c);
    const float d0 = n.dot(p->position) - nc;
    // The same distance after `lookAhead` more steps at the present velocity: with lastStep 0.02
    // and lookAhead 10 the probe lies 0.2 seconds ahead.
    const float d1 = n.dot(p->position + v * (lastStep * lookAhead)) - nc;
    // Only opposite signs mean that the path crosses the plane within that time. A particle
    // exactly on the plane gives 0 and is left alone.
    if (!(d0 * d1 < 0.0f)) return;
    const float nv = n.dot(v);
    if (nv == 0.0f) return;
    // A particle 3 points above a level plane and falling at 6 points per second gives 0.5.
    const float s = -d0 / nv;  // seconds until the path meets the plane
    // The point where the path meets the plane, relative to the rectangle's centre.
    const vector3 l = p->position + v * s - c;
    const float width = rectSize.x, depth = rectSize.y;
    // Maps the width onto 0 to 1 with the centre at 0.5: for a width of 10, l.x = 4 gives 0.9 and
    // is inside, while 6 gives 1.1 and is outside.
    const float u = l.x / width + 0.5f;
    const float w = l.z / depth + 0.5f;
    // Written so that a NaN (zero-sized rectangle) fails the test.
    if (!(u >= 0.0f && u <= 1.0f && w >= 0.0f && w <= 1.0f)) return;
    // Candidates: towards the line through c along x, the line along z, and the far edge.
    const vector3 a(0.0f, -l.y, -l.z);
    const vector3 bv(-l.x, -l.y, 0.0f);
    const vector3 g(0.0f, l.y, l.z - depth);
    // Squared lengths of the three candidates, enough for comparing them without square roots.
    const float a2 = l.y * l.y + l.z * l.z;
    const float b2 = l.x * l.x + l.y * l.y;
    const float g2 = l.y * l.y + (depth - l.z) * (depth - l.z);
    vector3 chosen;
    // The shortest candidate wins. On a tie `a` goes before the others, and `bv` before `g`.
    if (a2 <= b2 && a2 <= g2)
        chosen = a;
    else
        chosen = b2 > g2 ? g : bv;
    const float len = chosen.len();
    // A candidate this short has no reliable direction and dividing by its length could blow up,
    // so straight up is used.
    const vector3 e = len > 0.001f ? chosen / len : vector3(0.0f, 1.0f, 0.0f);
    // The falloff runs on seconds to the hit, not on distance. With magnitude 500, dt 0.02,
    // epsilon 5 and s = 0.5 the strength is 10 / 5.25, about 1.9.
    Steer(p->velocity, e, stepMagnitude / (s * s + epsilon));
}

bool CRectangleAvoidAffector::Load(CStoreBuffer& b) {
    return CPlaneAvoidAffector::Load(b) && affector::GetVec2(b, rectSize);
}

bool CRectangleAvoidAffector::Save(CStoreBuffer& b) {
    return CPlaneAvoidAffector::Save(b) && affector::StoreVec2(b, rectSize);
}

void CRectangleAvoidAffector::ScaleParticleSystem(float f) {
    CPlaneAvoidAffector::ScaleParticleSystem(f);
    // The sides are lengths and scale like the position; `lookAhead` counts steps here and needs
    // no scaling.
    rectSize.x *= f;
    rectSize.y *= f;
}

void CRectangleAvoidAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CPlaneAvoidAffector::GetProperties(props);
    props->AddVec2("Avoid", "RectSize", rectSize, kReadBack);
}

void CRectangleAvoidAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CPlaneAvoidAffector::SetProperties(props);
    if (props->IsModified("Avoid", "RectSize")) SetRectSize(props->GetValVec2("Avoid", "RectSize"));
}

// Sphere avoid.

CSphereAvoidAffector::CSphereAvoidAffector()
    : CParticleAvoidAffector(PARTICLE_AFFECTOR_SPHERE_AVOID) {
    SetMagnitude(50.0f);
    SetEpsilon(2.0f);
    SetLookAhead(10.0f);
}

void CSphereAvoidAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (BeginStep(system, dt))
        AvoidEach(system, [this](CParticle* p) { CSphereAvoidAffector::AvoidParticle(p); });
}

void CSphereAvoidAffector::AvoidParticle(CParticle* p) {
    const float speed = p->velocity.len();
    // A particle at rest has no path to test, and the next line would divide by zero.
    if (speed == 0.0f) return;
    const vector3 dir = p->velocity / speed;
    const vector3 w = Centre() - p->position;
    const float b = dir.dot(w);
    // b is how far along the path the point nearest the centre lies, and disc is the squared
    // radius less the squared miss distance. For a centre 20 points ahead and 6 to the side with
    // radius 10, disc = 100 - 436 + 400 = 64 and t = 20 - 8 = 12.
    const float disc = radius * radius - w.lensquared() + b * b;
    if (disc < 0.0f) return;          // the path misses the ball
    const float t = b - sqrtf(disc);  // points along the path to the surface
    // A negative t means that the ball lies behind or that the particle is already inside it. The
    // upper bound is the distance covered in `lookAhead` seconds.
    if (t < 0.0f || t > speed * lookAhead) return;
    // Crossing the path with this axis again gives a sideways push away from the centre: for dir
    // (1, 0, 0) and w (20, 6, 0) the axis is (0, 0, 1) and the push is (0, -1, 0).
    vector3 axis = dir.cross(w);
    const float alen = axis.len();
    // On a head-on path dir and w are parallel and their cross product vanishes, so the y axis
    // stands in.
    axis = alen > 0.001f ? axis / alen : vector3(0.0f, 1.0f, 0.0f);
    Steer(p->velocity, dir.cross(axis), stepMagnitude / (t * t + epsilon));
}

bool CSphereAvoidAffector::Load(CStoreBuffer& b) {
    return CParticleAvoidAffector::Load(b) && b.GetFloat(radius);
}

bool CSphereAvoidAffector::Save(CStoreBuffer& b) {
    return CParticleAvoidAffector::Save(b) && b.StoreFloat(radius);
}

void CSphereAvoidAffector::ScaleParticleSystem(float f) {
    CParticleAvoidAffector::ScaleParticleSystem(f);
    // The radius is a length and scales along with the position; `lookAhead` is in seconds and
    // stays.
    radius *= f;
}

void CSphereAvoidAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAvoidAffector::GetProperties(props);
    props->AddF("Avoid", "SphereRadius", radius, kReadBack);
}

void CSphereAvoidAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAvoidAffector::SetProperties(props);
    if (props->IsModified("Avoid", "SphereRadius"))
        SetRadius(props->GetValF("Avoid", "SphereRadius"));
}

void CSphereAvoidAffector::SizeFromSystemBox(const vector3& e) {
    // Half the largest extent: a box of 4 by 10 by 6 gives a radius of 5.
    radius = 0.5f * std::max(e.x, std::max(e.y, e.z));
}
