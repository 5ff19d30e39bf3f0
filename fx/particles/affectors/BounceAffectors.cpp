/*
 * Turns particles back at a plane, a rectangle or a sphere by rewriting their velocity; positions
 * are only read. A step passes TimingStep first, then BounceOf copies the shape's fields into a
 * callable and BounceEach runs it over the system's particle array. BounceParticle builds the same
 * callable for a single particle, so both routes share one piece of arithmetic. A hit is predicted
 * from the position plus velocity times lastStep, and Response then works out the new velocity.
 * Load and Save run the base class first and must keep the same field order.
 */
#include "fx/particles/affectors/BounceAffectors.h"

#include <algorithm>

#include "fx/core/ShapeGeometry.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"
#include "fx/particles/affectors/ShapeRows.h"

using affector::kReadBack;

namespace {

// The response with the affector's constants copied: the tangential part loses the friction
// above the cutoff, the normal part is reversed and scaled by the resilience.
struct Response {
    float cutoffSquared, frictionFactor, resilience;
    // With n = (0,1,0), friction 0.5, resilience 0.5 and cutoff 0, a velocity of (3,-4,0) gives vn
    // = -4 and t = (3,0,0); the result is (1.5,2,0). The normal must have unit length, or the
    // split into the two parts is wrong.
    void operator()(vector3& v, const vector3& n) const {
        const float vn = n.dot(v);
        vector3 t = v - n * vn;
        // Squares are compared to avoid a root. A tangential speed exactly at the cutoff keeps its
        // full value.
        if (t.lensquared() > cutoffSquared) t *= frictionFactor;
        v = t - n * (vn * resilience);
    }
};

// Takes the derived cutoffSquared and frictionFactor, so both must already match cutoff and
// friction when a step starts.
Response ResponseOf(const CParticleBounceAffector& a) {
    return Response{a.cutoffSquared, a.frictionFactor, a.resilience};
}

// The bounce of one particle on copies of the shape's fields, so a step's loop works the
// constants out once. The centre is the offset plus the system's position of the last step.
auto BounceOf(const CPlaneBounceAffector& a) {
    return [n = a.direction, k = a.position + a.systemPosition, h = a.lastStep,
            respond = ResponseOf(a)](CParticle& p) {
        float d0, d1;
        // The segment tested is the move the present velocity would make over lastStep. The
        // distances d0 and d1 are not needed further for an endless plane.
        if (shapegeom::CrossesPlane(n, k, p.position, p.position + p.velocity * h, d0, d1))
            respond(p.velocity, n);
    };
}

auto BounceOf(const CRectangleBounceAffector& a) {
    return [n = a.direction, k = a.position + a.systemPosition, h = a.lastStep, size = a.rectSize,
            respond = ResponseOf(a)](CParticle& p) {
        float d0, d1;
        if (!shapegeom::CrossesPlane(n, k, p.position, p.position + p.velocity * h, d0, d1)) return;
        // Must follow the plane test, because it uses the d0 that CrossesPlane has just written.
        if (!shapegeom::HitsRectangle(n, k, p.position, p.velocity, d0, size)) return;
        respond(p.velocity, n);
    };
}

// Particles entering get the full response, particles inside moving towards the centre a
// mirror reflection.
auto BounceOf(const CSphereBounceAffector& a) {
    return [c = a.position + a.systemPosition, r2 = a.radius * a.radius, h = a.lastStep,
            respond = ResponseOf(a)](CParticle& p) {
        // Only the predicted end of the move counts here: if it lies outside the ball, the
        // velocity is left alone.
        if ((p.position + p.velocity * h - c).lensquared() > r2) return;
        const vector3 rel = p.position - c;
        const vector3 n = shapegeom::OutwardNormal(rel);
        // The start point separates entering from being inside. A particle exactly on the surface
        // counts as inside.
        if (rel.lensquared() > r2) {
            respond(p.velocity, n);  // entering from outside
            return;
        }
        const float vn = n.dot(p.velocity);
        // Friction and resilience play no part, so the speed is kept: with n = (0,1,0), (1,-2,0)
        // becomes (1,2,0). A particle already moving outwards is not changed.
        if (vn < 0.0f) p.velocity = p.velocity - n * (2.0f * vn);  // mirror, stays inside
    };
}

// The callable's type is a template parameter, so its body can be inlined into the loop instead of
// going through a virtual call.
template <typename Bounce>
void BounceEach(CParticleSystem* system, Bounce bounce) {
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) bounce(p[i]);
}

}  // namespace

void CParticleBounceAffector::AffectParticles(CParticleSystem* system, float dt) {
    // The system is used below without a null test, so a true result here has to mean there is one
    // to walk.
    if (!TimingStep(system, dt)) return;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) BounceParticle(&p[i]);
}

bool CParticleBounceAffector::Load(CStoreBuffer& b) {
    if (!CParticleAffector::Load(b) || !GetVec3(b, position)) return false;
    // Read into locals and passed through the setters, which also refresh frictionFactor and
    // cutoffSquared. If one of these reads fails, friction, resilience and cutoff keep their old
    // values, although position has already been read.
    float f = 0.0f, r = 0.0f, c = 0.0f;
    if (!b.GetFloat(f) || !b.GetFloat(r) || !b.GetFloat(c)) return false;
    SetFriction(f);
    SetResilience(r);
    SetCutoff(c);
    return true;
}

bool CParticleBounceAffector::Save(CStoreBuffer& b) {
    // The two derived values are not stored, since Load rebuilds them.
    return CParticleAffector::Save(b) && StoreVec3(b, position) && b.StoreFloat(friction) &&
           b.StoreFloat(resilience) && b.StoreFloat(cutoff);
}

void CParticleBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    shaperows::AddBounce(props, *this);
}

void CParticleBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    shaperows::ReadBounce(props, *this);
}

// Plane bounce.

void CPlaneBounceAffector::AffectParticles(CParticleSystem* system, float dt) {
    // TimingStep comes before BounceOf because the callable copies lastStep and systemPosition
    // when it is built.
    if (TimingStep(system, dt)) BounceEach(system, BounceOf(*this));
}

// Does no timing of its own: it works with the lastStep and systemPosition the affector already
// holds.
void CPlaneBounceAffector::BounceParticle(CParticle* p) { BounceOf (*this)(*p); }

bool CPlaneBounceAffector::Load(CStoreBuffer& b) {
    return CParticleBounceAffector::Load(b) && GetVec3(b, direction);
}

bool CPlaneBounceAffector::Save(CStoreBuffer& b) {
    return CParticleBounceAffector::Save(b) && StoreVec3(b, direction);
}

void CPlaneBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleBounceAffector::GetProperties(props);
    props->AddVec3("Bounce", "PlaneDirection", direction, kReadBack);
}

void CPlaneBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleBounceAffector::SetProperties(props);
    // Goes through SetDirection so that an edited vector is normalized before it serves as the
    // normal.
    if (props->IsModified("Bounce", "PlaneDirection"))
        SetDirection(props->GetValVec3("Bounce", "PlaneDirection"));
}

// Rectangle bounce.

void CRectangleBounceAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt)) BounceEach(system, BounceOf(*this));
}

void CRectangleBounceAffector::BounceParticle(CParticle* p) { BounceOf (*this)(*p); }

bool CRectangleBounceAffector::Load(CStoreBuffer& b) {
    return CPlaneBounceAffector::Load(b) && affector::GetVec2(b, rectSize);
}

bool CRectangleBounceAffector::Save(CStoreBuffer& b) {
    return CPlaneBounceAffector::Save(b) && affector::StoreVec2(b, rectSize);
}

void CRectangleBounceAffector::ScaleParticleSystem(float f) {
    // The inherited scaling handles the centre offset; the direction stays as it is, because it
    // must keep unit length.
    CPlaneBounceAffector::ScaleParticleSystem(f);
    rectSize.x *= f;
    rectSize.y *= f;
}

void CRectangleBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CPlaneBounceAffector::GetProperties(props);
    props->AddVec2("Bounce", "RectSize", rectSize, kReadBack);
}

void CRectangleBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CPlaneBounceAffector::SetProperties(props);
    if (props->IsModified("Bounce", "RectSize"))
        SetRectSize(props->GetValVec2("Bounce", "RectSize"));
}

// Sphere bounce.

void CSphereBounceAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt)) BounceEach(system, BounceOf(*this));
}

void CSphereBounceAffector::BounceParticle(CParticle* p) { BounceOf (*this)(*p); }

bool CSphereBounceAffector::Load(CStoreBuffer& b) {
    return CParticleBounceAffector::Load(b) && b.GetFloat(radius);
}

bool CSphereBounceAffector::Save(CStoreBuffer& b) {
    return CParticleBounceAffector::Save(b) && b.StoreFloat(radius);
}

void CSphereBounceAffector::ScaleParticleSystem(float f) {
    CParticleBounceAffector::ScaleParticleSystem(f);
    radius *= f;
}

void CSphereBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleBounceAffector::GetProperties(props);
    props->AddF("Bounce", "SphereRadius", radius, kReadBack);
}

void CSphereBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleBounceAffector::SetProperties(props);
    if (props->IsModified("Bounce", "SphereRadius"))
        SetRadius(props->GetValF("Bounce", "SphereRadius"));
}

void CSphereBounceAffector::SizeFromSystemBox(const vector3& e) {
    // Half the longest side becomes the radius: an extent of (4,10,6) gives 5.
    radius = 0.5f * std::max(e.x, std::max(e.y, e.z));
}
