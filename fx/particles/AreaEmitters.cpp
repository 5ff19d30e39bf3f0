/*
 * Places new particles at a point or within boxes, cylinders, ellipsoids, hollow ellipsoids and
 * rings. The area shapes draw random coefficients and combine them with the axis vectors into a
 * position, which is set before InitParticleCommon runs. Those vectors derive from areaSize, so
 * code that changes the size must rebuild them through UpdateAxes.
 */
#include "fx/particles/AreaEmitters.h"

#include <cmath>

#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"

void CPointEmitter::InitParticle(CParticle* p) {
    p->position = position;
    InitParticleCommon(p);
}

void CAreaEmitter::InitDefaults() {
    direction = vector3(0.0f, 1.0f, 0.0f);
    perpendicular = vector3(0.0f, 0.0f, 1.0f);
    SetSize(vector3(100.0f, 100.0f, 100.0f));
}

// The vectors are half-sizes, so coefficients from -1 to 1 span the full size: a width of 100
// gives 50 to either side of the centre.
void CAreaEmitter::UpdateAxes() {
    axisX = vector3(areaSize.x * 0.5f, 0.0f, 0.0f);
    axisY = vector3(0.0f, areaSize.y * 0.5f, 0.0f);
    axisZ = vector3(0.0f, 0.0f, areaSize.z * 0.5f);
}

void CAreaEmitter::SetSize(const vector3& size) {
    areaSize = size;
    UpdateAxes();
}

void CAreaEmitter::SetDirection(const vector3& d) {
    CParticleEmitter::SetDirection(d);
    UpdateAxes();
}

void CAreaEmitter::ScaleParticleSystem(float f) {
    CParticleEmitter::ScaleParticleSystem(f);
    SetSize(areaSize * f);
}

bool CAreaEmitter::Load(CStoreBuffer& b) {
    if (!CParticleEmitter::Load(b) || !GetVec3(b, areaSize)) return false;
    // The file holds only the size, so the vectors are rebuilt after reading it.
    UpdateAxes();
    return true;
}

bool CAreaEmitter::Save(CStoreBuffer& b) {
    return CParticleEmitter::Save(b) && StoreVec3(b, areaSize);
}

void CBoxEmitter::InitParticle(CParticle* p) {
    const float a = RandSymmetric();
    const float b = RandSymmetric();
    const float c = RandSymmetric();
    quaternion q = owner ? owner->objectRotation : quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    vector3 ax = axisX * a, ay = axisY * b, az = axisZ * c;
    // The owner's rotation turns the offset only, not the emitter's position; without an owner the
    // identity leaves it unturned.
    p->position = position + q * ax + q * ay + q * az;
    InitParticleCommon(p);
}

void CCylinderEmitter::InitParticle(CParticle* p) {
    float a, b, c;
    // Redraws until (a, b) falls in the unit circle, which fills the section evenly; about 79% of
    // tries pass. c is free, but is redrawn too, so the number of draws varies.
    do {
        a = RandSymmetric();
        b = RandSymmetric();
        c = RandSymmetric();
    } while (a * a + b * b > 1.0f);
    p->position = AxisPoint(a, b, c);
    InitParticleCommon(p);
}

void CEllipsoidEmitter::InitParticle(CParticle* p) {
    float a, b, c;
    // The unit sphere fills about 52% of the cube, so roughly two tries are needed on average.
    do {
        a = RandSymmetric();
        b = RandSymmetric();
        c = RandSymmetric();
    } while (a * a + b * b + c * c > 1.0f);
    p->position = AxisPoint(a, b, c);
    InitParticleCommon(p);
}

void CHollowEllipsoidEmitter::InitParticle(CParticle* p) {
    const float r1 = RandFloat(), r2 = RandFloat(), r3 = RandFloat(), r4 = RandFloat(),
                r5 = RandFloat();
    const float theta = r1 * 6.2831855f;
    const float phi = r2 * 3.1415927f;
    // innerSize is a fraction of the outer size: with 0.5, a draw of 0.5 gives 0.75, and 1 pins
    // the factor to the outer surface. Each axis has its own draw.
    const float kx = innerSize.x + (1.0f - innerSize.x) * r3;
    const float ky = innerSize.y + (1.0f - innerSize.y) * r4;
    const float kz = innerSize.z + (1.0f - innerSize.z) * r5;
    p->position =
        AxisPoint(kx * cosf(theta) * sinf(phi), ky * sinf(theta) * sinf(phi), kz * cosf(phi));
    InitParticleCommon(p);
}

bool CHollowEllipsoidEmitter::Load(CStoreBuffer& b) {
    return CAreaEmitter::Load(b) && GetVec3(b, innerSize);
}

bool CHollowEllipsoidEmitter::Save(CStoreBuffer& b) {
    return CAreaEmitter::Save(b) && StoreVec3(b, innerSize);
}

void CRingEmitter::InitParticle(CParticle* p) {
    const float r1 = RandFloat(), r2 = RandFloat(), r3 = RandFloat(), r4 = RandFloat();
    const float theta = r1 * 6.2831855f;
    const float kx = innerSize.x + (1.0f - innerSize.x) * r2;
    // The ring lies across x and z, so the second component of innerSize applies to z.
    const float kz = innerSize.y + (1.0f - innerSize.y) * r3;
    p->position = AxisPoint(sinf(theta) * kx, r4, cosf(theta) * kz);
    InitParticleCommon(p);
}

bool CRingEmitter::Load(CStoreBuffer& b) {
    // Reads the two fractions after the area fields, in the order Save writes them.
    return CAreaEmitter::Load(b) && b.GetFloat(innerSize.x) && b.GetFloat(innerSize.y);
}

bool CRingEmitter::Save(CStoreBuffer& b) {
    return CAreaEmitter::Save(b) && StoreFloatValue(b, innerSize.x) &&
           StoreFloatValue(b, innerSize.y);
}
