#include "fx/particles/affectors/BounceAffectors.h"

#include <algorithm>

#include "fx/core/ShapeGeometry.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"
#include "fx/particles/affectors/ShapeRows.h"

using affector::kReadBack;

void CParticleBounceAffector::AffectParticles(CParticleSystem* system, float dt) {
    CParticleAffector::AffectParticles(system, dt);
    if (!enabled || !system) return;
    CParticle* p = system->GetParticles();
    const int n = system->GetNumParticles();
    for (int i = 0; i < n; ++i) BounceParticle(&p[i]);
}

void CParticleBounceAffector::Respond(vector3& v, const vector3& n) const {
    const float vn = n.dot(v);
    vector3 t = v - n * vn;
    if (t.lensquared() > cutoffSquared) t *= frictionFactor;
    v = t - n * (vn * resilience);
}

bool CParticleBounceAffector::Load(CStoreBuffer& b) {
    if (!CParticleAffector::Load(b) || !GetVec3(b, position)) return false;
    float f = 0.0f, r = 0.0f, c = 0.0f;
    if (!b.GetFloat(f) || !b.GetFloat(r) || !b.GetFloat(c)) return false;
    SetFriction(f);
    SetResilience(r);
    SetCutoff(c);
    return true;
}

bool CParticleBounceAffector::Save(CStoreBuffer& b) {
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

bool CPlaneBounceAffector::Crosses(const CParticle* p, float& d0, float& d1) const {
    return shapegeom::CrossesPlane(direction, Centre(), p->position,
                                   p->position + p->velocity * lastStep, d0, d1);
}

void CPlaneBounceAffector::BounceParticle(CParticle* p) {
    float d0, d1;
    if (!Crosses(p, d0, d1)) return;
    Respond(p->velocity, direction);
}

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
    if (props->IsModified("Bounce", "PlaneDirection"))
        SetDirection(props->GetValVec3("Bounce", "PlaneDirection"));
}

// Rectangle bounce.

void CRectangleBounceAffector::BounceParticle(CParticle* p) {
    float d0, d1;
    if (!Crosses(p, d0, d1)) return;
    if (!shapegeom::HitsRectangle(direction, Centre(), p->position, p->velocity, d0, rectSize))
        return;
    Respond(p->velocity, direction);
}

bool CRectangleBounceAffector::Load(CStoreBuffer& b) {
    return CPlaneBounceAffector::Load(b) && affector::GetVec2(b, rectSize);
}

bool CRectangleBounceAffector::Save(CStoreBuffer& b) {
    return CPlaneBounceAffector::Save(b) && affector::StoreVec2(b, rectSize);
}

void CRectangleBounceAffector::ScaleParticleSystem(float f) {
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

void CSphereBounceAffector::BounceParticle(CParticle* p) {
    const vector3 c = Centre();
    const float r2 = radius * radius;
    if ((p->position + p->velocity * lastStep - c).lensquared() > r2) return;
    const vector3 rel = p->position - c;
    const vector3 n = shapegeom::OutwardNormal(rel);
    if (rel.lensquared() > r2) {
        Respond(p->velocity, n);  // entering from outside
        return;
    }
    const float vn = n.dot(p->velocity);
    if (vn < 0.0f) p->velocity = p->velocity - n * (2.0f * vn);  // mirror, stays inside
}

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
    radius = 0.5f * std::max(e.x, std::max(e.y, e.z));
}
