/*
 * Kills the particles that lie on the chosen side of a plane, box or sphere placed relative to the
 * system. A step passes TimingStep, then TestOf turns the shape into a small position test and
 * KillWhere runs it over the live particles. IsInside answers through the same TestOf, so single
 * queries and whole steps agree on what is inside. Storage and property rows are layered: the base
 * handles position and side, and each shape adds its own field after it.
 */
#include "fx/particles/affectors/SinkAffectors.h"

#include <algorithm>

#include "fx/core/ShapeGeometry.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/AffectorCommon.h"
#include "fx/particles/affectors/ShapeRows.h"

using affector::kReadBack;

namespace {

// Removes the particles whose inside(position) equals killInside. From the end, so the
// particle moved into a freed slot has been tested already.
template <typename Inside>
void KillWhere(CParticleSystem* system, bool killInside, Inside inside) {
    // The array pointer is kept across kills, so KillParticle must leave the array in place. With
    // 5 particles, killing index 2 can only bring in one from index 3 or 4, and both have been
    // tested.
    CParticle* p = system->GetParticles();
    for (int i = system->GetNumParticles() - 1; i >= 0; --i)
        if (inside(p[i].position) == killInside) system->KillParticle(i);
}

// The shape tests on copies of the shape's fields, so a step's loop works the constants out
// once. The centre is the offset plus the system's position of the last step.
auto TestOf(const CPlaneSinkAffector& a) {
    // The test owns copies and no reference to the sink, so it stays valid after TestOf returns
    // but misses later changes to the shape. A distance of exactly zero counts as inside.
    return [n = a.direction, k = a.position + a.systemPosition](const vector3& p) {
        return shapegeom::PlaneDistance(n, k, p) >= 0.0f;
    };
}

auto TestOf(const CBoxSinkAffector& a) {
    return [k = a.position + a.systemPosition, size = a.size](const vector3& p) {
        return shapegeom::InsideBox(p, k, size);
    };
}

auto TestOf(const CSphereSinkAffector& a) {
    return [k = a.position + a.systemPosition, r = a.radius](const vector3& p) {
        return shapegeom::InsideSphere(p, k, r);
    };
}

}  // namespace

// The general route, for a shape that defines IsInside but no step of its own. With killInside
// false the comparison reverses and the shape becomes a container: what lies outside is killed.
void CParticleSinkAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (!TimingStep(system, dt)) return;
    CParticle* p = system->GetParticles();
    for (int i = system->GetNumParticles() - 1; i >= 0; --i)
        if (IsInside(&p[i]) == killInside) system->KillParticle(i);
}

// TestOf is evaluated only once TimingStep has agreed, so it copies systemPosition as that call
// left it. Building it earlier could use the position of the step before.
void CPlaneSinkAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt)) KillWhere(system, killInside, TestOf(*this));
}

void CBoxSinkAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt)) KillWhere(system, killInside, TestOf(*this));
}

void CSphereSinkAffector::AffectParticles(CParticleSystem* system, float dt) {
    if (TimingStep(system, dt)) KillWhere(system, killInside, TestOf(*this));
}

// The base part of each shape's record. Shapes append their field after killInside, so a change of
// order or count here shifts everything read behind it.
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

// ReadSink is instantiated for the base type and handles only the shared rows; the shapes read
// their own rows in their overrides.
void CParticleSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleAffector::SetProperties(props);
    shaperows::ReadSink(props, *this);
}

// Plane sink.

bool CPlaneSinkAffector::IsInside(const CParticle* p) const { return TestOf(*this)(p->position); }

// The stored direction goes straight into the field, whereas a property edit passes through
// SetDirection.
bool CPlaneSinkAffector::Load(CStoreBuffer& b) {
    return CParticleSinkAffector::Load(b) && GetVec3(b, direction);
}

bool CPlaneSinkAffector::Save(CStoreBuffer& b) {
    return CParticleSinkAffector::Save(b) && StoreVec3(b, direction);
}

void CPlaneSinkAffector::GetProperties(CObjectProperties* props) {
    // The null test is repeated in each override because the one in the base only returns from the
    // base, and props is used again here afterwards.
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

bool CBoxSinkAffector::IsInside(const CParticle* p) const { return TestOf(*this)(p->position); }

bool CBoxSinkAffector::Load(CStoreBuffer& b) {
    return CParticleSinkAffector::Load(b) && GetVec3(b, size);
}

bool CBoxSinkAffector::Save(CStoreBuffer& b) {
    return CParticleSinkAffector::Save(b) && StoreVec3(b, size);
}

// The base call comes with the size change so that what the base scales and the box extents grow
// by the same factor.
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

bool CSphereSinkAffector::IsInside(const CParticle* p) const { return TestOf(*this)(p->position); }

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

// Takes e as full edge lengths and uses half of the longest: (4, 10, 6) gives a radius of 5. A
// sphere at the box's centre then reaches the faces across the longest edge, while the corners lie
// outside it. The position is not changed.
void CSphereSinkAffector::SizeFromSystemBox(const vector3& e) {
    radius = 0.5f * std::max(e.x, std::max(e.y, e.z));
}
