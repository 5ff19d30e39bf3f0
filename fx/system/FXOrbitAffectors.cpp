/*
 * Pulls stage objects towards a point or a line, or turns them around a centre. The point and line
 * forms share one AffectFXObjects and differ in PullVector, which supplies the direction and
 * distance of the pull. The pull changes velocity and so builds up over the frames, whereas the
 * vortex rewrites displacement and leaves velocity alone. Both run the base timing step first,
 * measure from a centre relative to the owner, and weaken with distance.
 */
#include "fx/system/FXOrbitAffectors.h"

#include <cmath>

#include "fx/core/ObjectProperties.h"
#include "fx/core/ShapeGeometry.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/Record.h"
#include "fx/particles/WorldObject.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemStage.h"

namespace {

constexpr int kReadBack = 1;

// Below this distance (points) an object sits on the centre or the axis and has no
// direction to be pulled or turned in.
constexpr float kOnCentre = 1e-6f;

}  // namespace

// ---- orbit point

void CFXOrbitPointAffector::AffectFXObjects(CFXSystemStage* stage, float dt) {
    CFXObjectAffector::AffectFXObjects(stage, dt);
    if (!active || !stage) return;
    // Worked out anew each frame, so the centre follows an owner that moves.
    const vector3 K = Center + OwnerPosition();
    const float k = Magnitude * dt;
    const bool unlimited = fxaffect::Unlimited(MaxRadius);
    const float maxR2 = MaxRadius * MaxRadius;
    for (int i = 0; i < stage->objects.count; ++i) {
        CFXStageObject* o = stage->objects[i];
        // Only the world object is required, since ObjectPosition reads it. Unlike with Skipped,
        // objects that are switched off or marked IgnoreAffectors are pulled as well.
        if (!o->worldObject) continue;
        const vector3 D = PullVector(fxaffect::ObjectPosition(o), K);
        const float d2 = D.lensquared();
        // An object exactly at MaxRadius is left out, so a MaxRadius of 0 pulls nothing.
        if (!unlimited && d2 >= maxR2) continue;
        // With Epsilon 0 (or negative) the divisor can vanish; such an object is skipped
        // instead of getting a velocity that is not a number.
        const float divisor = sqrtf(d2) + (d2 + Epsilon);
        // The finite test also drops objects so far away that the squared distance overflows.
        if (!(fabsf(divisor) > 0.0f) || !std::isfinite(divisor)) continue;
        // D is not a unit vector, so its length d counts too: the change of speed is k * d / (d +
        // d * d + Epsilon). With Magnitude 100, dt 0.1, Epsilon 0 and d 3, that is 10 * 3 / 12 =
        // 2.5. A negative Magnitude turns the pull into a push.
        o->velocity += D * (k / divisor);
    }
}

bool CFXOrbitPointAffector::Load(CStoreBuffer& b) {
    return CFXObjectAffector::Load(b) && GetVec3(b, Center) && b.GetFloat(Magnitude) &&
           b.GetFloat(Epsilon) && b.GetFloat(MaxRadius);
}

bool CFXOrbitPointAffector::Save(CStoreBuffer& b) {
    return CFXObjectAffector::Save(b) && StoreVec3(b, Center) && b.StoreFloat(Magnitude) &&
           b.StoreFloat(Epsilon) && b.StoreFloat(MaxRadius);
}

void CFXOrbitPointAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::GetProperties(props);
    props->AddVec3("Orbit", "Center", Center, kReadBack);
    props->AddF("Orbit", "Magnitude", Magnitude, kReadBack);
    props->AddF("Orbit", "MaxRadius", MaxRadius, kReadBack);
    props->AddF("Orbit", "Epsilon", Epsilon, kReadBack);
}

void CFXOrbitPointAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::SetProperties(props);
    if (props->IsModified("Orbit", "Center")) SetOrbitCenter(props->GetValVec3("Orbit", "Center"));
    if (props->IsModified("Orbit", "Magnitude")) SetMagnitude(props->GetValF("Orbit", "Magnitude"));
    if (props->IsModified("Orbit", "MaxRadius")) SetMaxRadius(props->GetValF("Orbit", "MaxRadius"));
    if (props->IsModified("Orbit", "Epsilon")) SetEpsilon(props->GetValF("Orbit", "Epsilon"));
}

// ---- orbit line

void CFXOrbitLineAffector::SetOrbitAxis(const vector3& a) {
    Axis = a;
    // Only the direction of the axis matters, so it may be given in any length.
    Axis.normalize();
}

vector3 CFXOrbitLineAffector::PullVector(const vector3& P, const vector3& K) const {
    return shapegeom::PullToLine(P, K, Axis);
}

bool CFXOrbitLineAffector::Load(CStoreBuffer& b) {
    // The axis comes last, after the whole orbit point record; the vortex below stores its axis
    // directly after the centre instead.
    return CFXOrbitPointAffector::Load(b) && GetVec3(b, Axis);
}

bool CFXOrbitLineAffector::Save(CStoreBuffer& b) {
    return CFXOrbitPointAffector::Save(b) && StoreVec3(b, Axis);
}

void CFXOrbitLineAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXOrbitPointAffector::GetProperties(props);
    props->AddVec3("Orbit", "Axis", Axis, kReadBack);
}

void CFXOrbitLineAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXOrbitPointAffector::SetProperties(props);
    if (props->IsModified("Orbit", "Axis")) SetOrbitAxis(props->GetValVec3("Orbit", "Axis"));
}

// ---- vortex

void CFXVortexAffector::AffectFXObjects(CFXSystemStage* stage, float dt) {
    CFXObjectAffector::AffectFXObjects(stage, dt);
    if (!active || !stage) return;
    const vector3 K = Center + OwnerPosition();
    const float k = Magnitude * dt;
    const bool unlimited = fxaffect::Unlimited(MaxRadius);
    const float maxR2 = MaxRadius * MaxRadius;
    const vector3& a = Axis;
    for (int i = 0; i < stage->objects.count; ++i) {
        CFXStageObject* o = stage->objects[i];
        if (!o->worldObject) continue;
        // Runs from the centre out to the object. Its full length, not the distance from the axis,
        // sets both the limit and the angle.
        const vector3 D = fxaffect::ObjectPosition(o) - K;
        const float d2 = D.lensquared();
        // Here an object exactly at MaxRadius is still turned, unlike in the orbit affectors.
        if (!unlimited && d2 > maxR2) continue;
        const float len = sqrtf(d2);
        // An object on the centre has no direction to turn.
        if (!(len > kOnCentre)) continue;
        // The angle falls with the square of the distance: with k 10 and Epsilon 0 it is 0.4 at
        // distance 5 and 0.1 at distance 10.
        const float theta = k / (d2 + Epsilon);
        // A negative Epsilon can cancel d2 and make the angle infinite; the object then stays put
        // for this frame.
        if (!std::isfinite(theta)) continue;
        // Turns the unit direction only; multiplying by len afterwards restores the distance from
        // the centre.
        const vector3 turned = shapegeom::TurnAbout(a, D / len, theta);
        // An object's position is its world object's position plus displacement, so the
        // displacement is what remains after taking the former away. With K at the origin, a
        // turned point (0, 0, 5) and the world object at (2, 0, 0), it becomes (-2, 0, 5). This
        // replaces the old displacement, which already went into D.
        o->displacement = K + turned * len - o->worldObject->GetPosition();
    }
}

bool CFXVortexAffector::Load(CStoreBuffer& b) {
    return CFXObjectAffector::Load(b) && GetVec3(b, Center) && GetVec3(b, Axis) &&
           b.GetFloat(Magnitude) && b.GetFloat(Epsilon) && b.GetFloat(MaxRadius);
}

bool CFXVortexAffector::Save(CStoreBuffer& b) {
    return CFXObjectAffector::Save(b) && StoreVec3(b, Center) && StoreVec3(b, Axis) &&
           b.StoreFloat(Magnitude) && b.StoreFloat(Epsilon) && b.StoreFloat(MaxRadius);
}

void CFXVortexAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::GetProperties(props);
    props->AddVec3("Vortex", "Center", Center, kReadBack);
    props->AddVec3("Vortex", "Axis", Axis, kReadBack);
    props->AddF("Vortex", "Magnitude", Magnitude, kReadBack);
    props->AddF("Vortex", "MaxRadius", MaxRadius, kReadBack);
    props->AddF("Vortex", "Epsilon", Epsilon, kReadBack);
}

void CFXVortexAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::SetProperties(props);
    // Rows are looked up by group and name, so these strings must match those in GetProperties.
    // Values whose rows were not edited stay untouched.
    if (props->IsModified("Vortex", "Center"))
        SetVortexCenter(props->GetValVec3("Vortex", "Center"));
    if (props->IsModified("Vortex", "Axis")) SetVortexAxis(props->GetValVec3("Vortex", "Axis"));
    if (props->IsModified("Vortex", "Magnitude"))
        SetMagnitude(props->GetValF("Vortex", "Magnitude"));
    if (props->IsModified("Vortex", "MaxRadius"))
        SetMaxRadius(props->GetValF("Vortex", "MaxRadius"));
    if (props->IsModified("Vortex", "Epsilon")) SetEpsilon(props->GetValF("Vortex", "Epsilon"));
}
