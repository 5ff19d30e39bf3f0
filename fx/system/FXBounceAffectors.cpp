/*
 * Changes the velocity of stage objects that meet a plane, a rectangle or a sphere. Once per frame
 * the shared AffectFXObjects runs the base timing step, which also sets lastDt, and hands the
 * objects that are not skipped to the shape's BounceObject. The shape predicts where the velocity
 * will carry the object during lastDt and, on a hit, normally passes the velocity to Respond.
 * Positions are left alone, so the bounce shows only when the new velocity is next applied. Load
 * and Save run the parent class first, so both must keep the same field order.
 */
#include "fx/system/FXBounceAffectors.h"

#include "fx/core/ObjectProperties.h"
#include "fx/core/ShapeGeometry.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/Record.h"
#include "fx/particles/affectors/ShapeRows.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemStage.h"

namespace {
constexpr int kReadBack = 1;
}

// ---- bounce base

void CFXBounceAffector::SetFriction(float f) {
    Friction = f;
    // Kept in step with Friction, because Respond reads only this derived factor. Code that writes
    // Friction directly must call the setter afterwards.
    oneMinusFriction = 1.0f - f;
}

void CFXBounceAffector::SetCutoff(float c) {
    Cutoff = c;
    // Squared once here so that Respond can compare squared lengths without a root. The sign is
    // lost: a cutoff of -3 acts like 3.
    cutoffSquared = c * c;
}

// Splits v into a part along n and a part along the surface, which is only correct for a unit n.
// With n (0, 1, 0), v (4, -10, 0), Friction 0.25, Resilience 0.5 and Cutoff 0, the parts are (0,
// -10, 0) and (4, 0, 0), and v becomes (3, 5, 0).
void CFXBounceAffector::Respond(vector3& v, const vector3& n) const {
    const vector3 vn = n * v.dot(n);
    vector3 vt = v - vn;
    // A slide exactly at the cutoff speed is not slowed.
    if (vt.lensquared() > cutoffSquared) vt *= oneMinusFriction;
    v = vt - vn * Resilience;
}

void CFXBounceAffector::AffectFXObjects(CFXSystemStage* stage, float dt) {
    // Must run before the test of active: it can switch the affector on or off in this very frame,
    // and a paused affector needs it to wake up again.
    CFXObjectAffector::AffectFXObjects(stage, dt);
    if (!active || !stage) return;
    for (int i = 0; i < stage->objects.count; ++i) {
        CFXStageObject* o = stage->objects[i];
        if (!fxaffect::Skipped(o)) BounceObject(o);
    }
}

bool CFXBounceAffector::Load(CStoreBuffer& b) {
    if (!CFXObjectAffector::Load(b) || !GetVec3(b, Position) || !b.GetFloat(Friction) ||
        !b.GetFloat(Resilience) || !b.GetFloat(Cutoff))
        return false;
    // The reads above filled the plain fields only; the setters bring oneMinusFriction and
    // cutoffSquared into line with them.
    SetFriction(Friction);
    SetCutoff(Cutoff);
    return true;
}

bool CFXBounceAffector::Save(CStoreBuffer& b) {
    return CFXObjectAffector::Save(b) && StoreVec3(b, Position) && b.StoreFloat(Friction) &&
           b.StoreFloat(Resilience) && b.StoreFloat(Cutoff);
}

void CFXBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::GetProperties(props);
    shaperows::AddBounce(props, *this);
}

void CFXBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::SetProperties(props);
    shaperows::ReadBounce(props, *this);
}

// ---- plane

void CFXPlaneBounceAffector::SetDirection(const vector3& d) {
    // The normal may be given in any length: (0, 5, 0) is kept as (0, 1, 0), the unit length
    // Respond needs.
    PlaneDirection = d;
    PlaneDirection.normalize();
}

bool CFXPlaneBounceAffector::Crosses(CFXStageObject* o, const vector3& K, float& a, float& b) {
    const vector3 P0 = fxaffect::ObjectPosition(o);
    return shapegeom::CrossesPlane(PlaneDirection, K, P0, P0 + o->velocity * lastDt, a, b);
}

void CFXPlaneBounceAffector::BounceObject(CFXStageObject* o) {
    float a, b;
    // The plane has no edge, so a crossing alone is enough and the heights go unused.
    if (Crosses(o, Position + OwnerPosition(), a, b)) Respond(o->velocity, PlaneDirection);
}

bool CFXPlaneBounceAffector::Load(CStoreBuffer& b) {
    return CFXBounceAffector::Load(b) && GetVec3(b, PlaneDirection);
}

bool CFXPlaneBounceAffector::Save(CStoreBuffer& b) {
    return CFXBounceAffector::Save(b) && StoreVec3(b, PlaneDirection);
}

void CFXPlaneBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXBounceAffector::GetProperties(props);
    props->AddVec3("Bounce", "PlaneDirection", PlaneDirection, kReadBack);
}

void CFXPlaneBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXBounceAffector::SetProperties(props);
    if (props->IsModified("Bounce", "PlaneDirection"))
        SetDirection(props->GetValVec3("Bounce", "PlaneDirection"));
}

// ---- rectangle

void CFXRectangleBounceAffector::BounceObject(CFXStageObject* o) {
    const vector3 K = Position + OwnerPosition();
    float a, b;
    if (!Crosses(o, K, a, b)) return;
    // The path may cross the endless plane beside the rectangle; the object then keeps its
    // velocity.
    if (shapegeom::HitsRectangle(PlaneDirection, K, fxaffect::ObjectPosition(o), o->velocity, a,
                                 RectSize))
        Respond(o->velocity, PlaneDirection);
}

bool CFXRectangleBounceAffector::Load(CStoreBuffer& b) {
    return CFXPlaneBounceAffector::Load(b) && b.GetFloat(RectSize.x) && b.GetFloat(RectSize.y);
}

bool CFXRectangleBounceAffector::Save(CStoreBuffer& b) {
    return CFXPlaneBounceAffector::Save(b) && b.StoreFloat(RectSize.x) && b.StoreFloat(RectSize.y);
}

void CFXRectangleBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXPlaneBounceAffector::GetProperties(props);
    props->AddVec2("Bounce", "RectSize", RectSize, kReadBack);
}

void CFXRectangleBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXPlaneBounceAffector::SetProperties(props);
    if (props->IsModified("Bounce", "RectSize"))
        SetRectSize(props->GetValVec2("Bounce", "RectSize"));
}

// ---- sphere

void CFXSphereBounceAffector::BounceObject(CFXStageObject* o) {
    const vector3 K = Position + OwnerPosition();
    const vector3 P0 = fxaffect::ObjectPosition(o);
    const vector3 P1 = P0 + o->velocity * lastDt;
    const float r2 = SphereRadius * SphereRadius;
    // Decided by the predicted end of the step; a point exactly on the surface counts as inside.
    if ((P1 - K).lensquared() > r2) return;
    const vector3 D = P0 - K;
    const vector3 n = shapegeom::OutwardNormal(D);
    vector3& v = o->velocity;
    // Started outside and ends inside, so this is an entry. With the centre at the origin, radius
    // 10, P0 (12, 0, 0), velocity (-30, 0, 0) and lastDt 0.1, P1 is (9, 0, 0); a Resilience of 0.5
    // then gives (15, 0, 0).
    if (D.lensquared() > r2) {
        Respond(v, n);
    } else if (v.dot(n) < 0.0f) {
        const vector3 vn = n * v.dot(n);
        // Taking vn away once removes the inward part, twice reverses it. Friction and Resilience
        // play no part here: (-30, 0, 0) with normal (1, 0, 0) becomes (30, 0, 0) at full speed.
        v = (v - vn) - vn;
    }
}

bool CFXSphereBounceAffector::Load(CStoreBuffer& b) {
    return CFXBounceAffector::Load(b) && b.GetFloat(SphereRadius);
}

bool CFXSphereBounceAffector::Save(CStoreBuffer& b) {
    return CFXBounceAffector::Save(b) && b.StoreFloat(SphereRadius);
}

void CFXSphereBounceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXBounceAffector::GetProperties(props);
    props->AddF("Bounce", "SphereRadius", SphereRadius, kReadBack);
}

void CFXSphereBounceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXBounceAffector::SetProperties(props);
    if (props->IsModified("Bounce", "SphereRadius"))
        SetRadius(props->GetValF("Bounce", "SphereRadius"));
}
