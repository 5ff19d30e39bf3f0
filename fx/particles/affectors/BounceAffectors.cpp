#include "fx/particles/affectors/BounceAffectors.h"

#include <algorithm>

#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"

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
    props->AddF("Bounce", "Friction", friction, kReadBack);
    props->AddF("Bounce", "Resilience", resilience, kReadBack);
    props->AddF("Bounce", "Cutoff", cutoff, kReadBack);
    props->AddVec3("Bounce", "Position", position, kReadBack);
}

void CParticleBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    if (props->IsModified("Bounce", "Friction")) SetFriction(props->GetValF("Bounce", "Friction"));
    if (props->IsModified("Bounce", "Resilience"))
        SetResilience(props->GetValF("Bounce", "Resilience"));
    if (props->IsModified("Bounce", "Cutoff")) SetCutoff(props->GetValF("Bounce", "Cutoff"));
    if (props->IsModified("Bounce", "Position"))
        SetPosition(props->GetValVec3("Bounce", "Position"));
}

// Plane bounce.

bool CPlaneBounceAffector::Crosses(const CParticle* p, float& d0, float& d1) const {
    const float nc = direction.dot(Centre());
    d0 = direction.dot(p->position) - nc;
    d1 = direction.dot(p->position + p->velocity * lastStep) - nc;
    return d0 * d1 < 0.0f;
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
    const float nv = direction.dot(p->velocity);
    if (nv == 0.0f) return;  // a crossing implies motion along the normal; guard anyway
    const vector3 hit = p->position + p->velocity * (-d0 / nv);
    const vector3 l = hit - Centre();
    const float u = l.x / rectSize.x + 0.5f;
    const float w = l.z / rectSize.y + 0.5f;
    // Written so that a NaN (zero-sized rectangle) fails the test.
    if (!(u >= 0.0f && u <= 1.0f && w >= 0.0f && w <= 1.0f)) return;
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
    const float m = rel.lensquared();
    const float len = sqrtf(m);
    const vector3 n = len > 0.001f ? rel / len : vector3(0.0f, 1.0f, 0.0f);
    if (m > r2) {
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
