/*
 * Tests the stage's objects against a plane, box or sphere and has the stage disable those on the
 * killing side. The base class holds the loop and asks the virtual IsInside about each object, so
 * a shape adds just its test and one field of its own. Load, Save and the property methods call
 * the parent first. The stored order is therefore the affector base, Position, bKillInside, then
 * the shape's field, and Load and Save have to keep it alike.
 */
#include "fx/system/FXSinkAffectors.h"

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

void CFXSinkAffector::AffectFXObjects(CFXSystemStage* stage, float dt) {
    // The base call comes before the active test, so it runs for an inactive affector too.
    CFXObjectAffector::AffectFXObjects(stage, dt);
    if (!active || !stage) return;
    for (int i = 0; i < stage->objects.count; ++i) {
        CFXStageObject* o = stage->objects[i];
        if (fxaffect::Skipped(o)) continue;
        // Equality covers both modes. With bKillInside false, an object 12 points from a sphere of
        // radius 10 gives false == false and is disabled, while one at 8 gives true and stays.
        if (IsInside(o) == bKillInside) stage->TriggerDisableObject(o);
    }
}

bool CFXSinkAffector::Load(CStoreBuffer& b) {
    // The && chain stops at the first failed read; fields read before it keep their new values.
    return CFXObjectAffector::Load(b) && GetVec3(b, Position) && b.GetBool(bKillInside);
}

bool CFXSinkAffector::Save(CStoreBuffer& b) {
    return CFXObjectAffector::Save(b) && StoreVec3(b, Position) && b.StoreBool(bKillInside);
}

void CFXSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::GetProperties(props);
    shaperows::AddSink(props, *this);
}

void CFXSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::SetProperties(props);
    shaperows::ReadSink(props, *this);
}

// ---- plane

void CFXPlaneSinkAffector::SetDirection(const vector3& d) {
    // SetDirection stores a unit vector, whereas Load restores the saved one unchanged.
    Direction = d;
    Direction.normalize();
}

bool CFXPlaneSinkAffector::IsInside(CFXStageObject* o) {
    // Position is an offset from the owner. With Position (0,5,0), the owner at (0,10,0) and
    // Direction up, the plane lies at y = 15, and an object exactly there has distance 0 and
    // counts as inside.
    return shapegeom::PlaneDistance(Direction, Position + OwnerPosition(),
                                    fxaffect::ObjectPosition(o)) >= 0.0f;
}

bool CFXPlaneSinkAffector::Load(CStoreBuffer& b) {
    return CFXSinkAffector::Load(b) && GetVec3(b, Direction);
}

bool CFXPlaneSinkAffector::Save(CStoreBuffer& b) {
    return CFXSinkAffector::Save(b) && StoreVec3(b, Direction);
}

void CFXPlaneSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXSinkAffector::GetProperties(props);
    props->AddVec3("Sink", "Direction", Direction, kReadBack);
}

void CFXPlaneSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXSinkAffector::SetProperties(props);
    // An edited direction goes through the setter to be normalised.
    if (props->IsModified("Sink", "Direction"))
        SetDirection(props->GetValVec3("Sink", "Direction"));
}

// ---- box

bool CFXBoxSinkAffector::IsInside(CFXStageObject* o) {
    // Just the owner's position is added, so the box follows the owner but does not turn with it.
    return shapegeom::InsideBox(fxaffect::ObjectPosition(o), Position + OwnerPosition(), BoxSize);
}

bool CFXBoxSinkAffector::Load(CStoreBuffer& b) {
    return CFXSinkAffector::Load(b) && GetVec3(b, BoxSize);
}

bool CFXBoxSinkAffector::Save(CStoreBuffer& b) {
    return CFXSinkAffector::Save(b) && StoreVec3(b, BoxSize);
}

void CFXBoxSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXSinkAffector::GetProperties(props);
    props->AddVec3("Sink", "BoxSize", BoxSize, kReadBack);
}

void CFXBoxSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXSinkAffector::SetProperties(props);
    if (props->IsModified("Sink", "BoxSize")) {
        const vector3 s = props->GetValVec3("Sink", "BoxSize");
        SetSize(s.x, s.y, s.z);
    }
}

// ---- sphere

bool CFXSphereSinkAffector::IsInside(CFXStageObject* o) {
    return shapegeom::InsideSphere(fxaffect::ObjectPosition(o), Position + OwnerPosition(),
                                   SphereRadius);
}

bool CFXSphereSinkAffector::Load(CStoreBuffer& b) {
    return CFXSinkAffector::Load(b) && b.GetFloat(SphereRadius);
}

bool CFXSphereSinkAffector::Save(CStoreBuffer& b) {
    return CFXSinkAffector::Save(b) && b.StoreFloat(SphereRadius);
}

void CFXSphereSinkAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXSinkAffector::GetProperties(props);
    props->AddF("Sink", "SphereRadius", SphereRadius, kReadBack);
}

void CFXSphereSinkAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXSinkAffector::SetProperties(props);
    if (props->IsModified("Sink", "SphereRadius"))
        SetRadius(props->GetValF("Sink", "SphereRadius"));
}
