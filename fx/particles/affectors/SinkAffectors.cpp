#include "fx/particles/affectors/SinkAffectors.h"

#include <algorithm>

#include "fx/core/ShapeGeometry.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"
#include "fx/particles/affectors/ShapeRows.h"

using affector::kReadBack;

void CParticleSinkAffector::AffectParticles(CParticleSystem* system, float dt) {
    CParticleAffector::AffectParticles(system, dt);
    if (!enabled || !system) return;
    // From the end, so the particle moved into a freed slot has been tested already.
    CParticle* p = system->GetParticles();
    for (int i = system->GetNumParticles() - 1; i >= 0; --i)
        if (IsInside(&p[i]) == killInside) system->KillParticle(i);
}

bool CParticleSinkAffector::Load(CStoreBuffer& b) {
    return CParticleAffector::Load(b) && GetVec3(b, position) && b.GetBool(killInside);
}

bool CParticleSinkAffector::Save(CStoreBuffer& b) {
    return CParticleAffector::Save(b) && StoreVec3(b, position) && b.StoreBool(killInside);
}

void CParticleSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::GetProperties(props);
    shaperows::AddSink(props, *this);
}

void CParticleSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    shaperows::ReadSink(props, *this);
}

// Plane sink.

bool CPlaneSinkAffector::IsInside(const CParticle* p) const {
    return shapegeom::PlaneDistance(direction, Centre(), p->position) >= 0.0f;
}

bool CPlaneSinkAffector::Load(CStoreBuffer& b) {
    return CParticleSinkAffector::Load(b) && GetVec3(b, direction);
}

bool CPlaneSinkAffector::Save(CStoreBuffer& b) {
    return CParticleSinkAffector::Save(b) && StoreVec3(b, direction);
}

void CPlaneSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleSinkAffector::GetProperties(props);
    props->AddVec3("Sink", "Direction", direction, kReadBack);
}

void CPlaneSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleSinkAffector::SetProperties(props);
    if (props->IsModified("Sink", "Direction"))
        SetDirection(props->GetValVec3("Sink", "Direction"));
}

// Box sink.

bool CBoxSinkAffector::IsInside(const CParticle* p) const {
    return shapegeom::InsideBox(p->position, Centre(), size);
}

bool CBoxSinkAffector::Load(CStoreBuffer& b) {
    return CParticleSinkAffector::Load(b) && GetVec3(b, size);
}

bool CBoxSinkAffector::Save(CStoreBuffer& b) {
    return CParticleSinkAffector::Save(b) && StoreVec3(b, size);
}

void CBoxSinkAffector::ScaleParticleSystem(float f) {
    CParticleSinkAffector::ScaleParticleSystem(f);
    size *= f;
}

void CBoxSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleSinkAffector::GetProperties(props);
    props->AddVec3("Sink", "BoxSize", size, kReadBack);
}

void CBoxSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleSinkAffector::SetProperties(props);
    if (props->IsModified("Sink", "BoxSize")) SetSize(props->GetValVec3("Sink", "BoxSize"));
}

// Sphere sink.

bool CSphereSinkAffector::IsInside(const CParticle* p) const {
    return shapegeom::InsideSphere(p->position, Centre(), radius);
}

bool CSphereSinkAffector::Load(CStoreBuffer& b) {
    return CParticleSinkAffector::Load(b) && b.GetFloat(radius);
}

bool CSphereSinkAffector::Save(CStoreBuffer& b) {
    return CParticleSinkAffector::Save(b) && b.StoreFloat(radius);
}

void CSphereSinkAffector::ScaleParticleSystem(float f) {
    CParticleSinkAffector::ScaleParticleSystem(f);
    radius *= f;
}

void CSphereSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleSinkAffector::GetProperties(props);
    props->AddF("Sink", "SphereRadius", radius, kReadBack);
}

void CSphereSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleSinkAffector::SetProperties(props);
    if (props->IsModified("Sink", "SphereRadius"))
        SetRadius(props->GetValF("Sink", "SphereRadius"));
}

void CSphereSinkAffector::SizeFromSystemBox(const vector3& e) {
    radius = 0.5f * std::max(e.x, std::max(e.y, e.z));
}
