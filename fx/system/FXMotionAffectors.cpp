/*
 * Drives stage objects by a force, a spin or a random shift. The AffectFXObjects methods run the
 * base timing step first and then, while active, visit the objects that are not skipped. The force
 * changes velocity, the spin advances angles, and the random shift adds to displacement, so they
 * can work on the same object side by side. The spin makes its random draws once in InitFXObject
 * and then only advances the angles, while the random shift draws anew for an object in each
 * active frame.
 */
#include "fx/system/FXMotionAffectors.h"

#include "fx/core/ObjectProperties.h"
#include "fx/core/PropertyEnum.h"
#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/Record.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemStage.h"

namespace {

constexpr int kReadBack = 1;

// Each component between a and b, one draw per component in x, y, z order.
vector3 Between(const vector3& a, const vector3& b) {
    // Filled by separate statements because C++ does not fix the order in which function arguments
    // are evaluated, and the draws have to come in x, y, z order. The bounds may be given either
    // way round: from 5 to -5, a draw of 0.25 gives 2.5.
    vector3 v;
    v.x = a.x + RandFloat() * (b.x - a.x);
    v.y = a.y + RandFloat() * (b.y - a.y);
    v.z = a.z + RandFloat() * (b.z - a.z);
    return v;
}

}  // namespace

// ---- linear force

bool CFXLinearForceAffector::Load(CStoreBuffer& b) {
    return CFXObjectAffector::Load(b) && GetVec3(b, ForceVector) && b.GetLong(ForceApplication);
}

bool CFXLinearForceAffector::Save(CStoreBuffer& b) {
    return CFXObjectAffector::Save(b) && StoreVec3(b, ForceVector) && b.StoreLong(ForceApplication);
}

void CFXLinearForceAffector::AffectFXObjects(CFXSystemStage* stage, float dt) {
    CFXObjectAffector::AffectFXObjects(stage, dt);
    if (!active || !stage) return;
    for (int i = 0; i < stage->objects.count; ++i) {
        CFXStageObject* o = stage->objects[i];
        if (fxaffect::Skipped(o)) continue;
        // With ForceVector (0, -10, 0) and dt 0.1, ADD lowers the y velocity by 1 per frame.
        // AVERAGE takes an object at rest to -5, then -7.5, then -8.75, closing in on -10 without
        // passing it. A ForceApplication outside the two known values leaves the velocity as it
        // is.
        if (ForceApplication == FORCE_APPLICATION_ADD)
            o->velocity += ForceVector * dt;
        else if (ForceApplication == FORCE_APPLICATION_AVERAGE)
            o->velocity = (o->velocity + ForceVector) * 0.5f;
    }
}

void CFXLinearForceAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::GetProperties(props);
    props->AddVec3("Linear Force", "ForceVector", ForceVector, kReadBack);
    CPropertyEnum modes;
    // The names are added in the order of EForceApplication, because ForceApplication itself is
    // passed below as the number of the chosen entry.
    modes.Add("AVERAGE");
    modes.Add("ADD");
    props->AddEnum("Linear Force", "ForceApply", modes, kReadBack);
    props->SetValEnum("Linear Force", "ForceApply", ForceApplication);
}

void CFXLinearForceAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::SetProperties(props);
    if (props->IsModified("Linear Force", "ForceVector"))
        SetForceVector(props->GetValVec3("Linear Force", "ForceVector"));
    if (props->IsModified("Linear Force", "ForceApply"))
        SetForceApplication(props->GetValEnumI("Linear Force", "ForceApply"));
}

// ---- rotation

bool CFXRotationAffector::Load(CStoreBuffer& b) {
    return CFXObjectAffector::Load(b) && GetVec3(b, SpeedRangeStart) && GetVec3(b, SpeedRangeEnd) &&
           GetVec3(b, RangeStart) && GetVec3(b, RangeEnd);
}

bool CFXRotationAffector::Save(CStoreBuffer& b) {
    return CFXObjectAffector::Save(b) && StoreVec3(b, SpeedRangeStart) &&
           StoreVec3(b, SpeedRangeEnd) && StoreVec3(b, RangeStart) && StoreVec3(b, RangeEnd);
}

// Draws the three angles first and the three speeds second; equal bounds give a fixed value. The
// active flag is not consulted, so an object that begins during a pause has its spin ready for
// when the affector switches on.
void CFXRotationAffector::InitFXObject(CFXStageObject* o) {
    if (!o) return;
    o->angles = Between(RangeStart, RangeEnd);
    o->angularVelocity = Between(SpeedRangeStart, SpeedRangeEnd);
}

void CFXRotationAffector::AffectFXObjects(CFXSystemStage* stage, float dt) {
    CFXObjectAffector::AffectFXObjects(stage, dt);
    if (!active || !stage) return;
    for (int i = 0; i < stage->objects.count; ++i) {
        CFXStageObject* o = stage->objects[i];
        if (fxaffect::Skipped(o)) continue;
        // Uses the speed stored in the object, so later edits of the ranges do not change objects
        // already set up. The sum is not wrapped at a full turn.
        o->angles += o->angularVelocity * dt;
    }
}

void CFXRotationAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::GetProperties(props);
    props->AddVec3("Rotation", "SpeedRangeStart", SpeedRangeStart, kReadBack);
    props->AddVec3("Rotation", "SpeedRangeEnd", SpeedRangeEnd, kReadBack);
    // The angle ranges use rotation rows while the speeds use plain vector rows; SetProperties has
    // to read them back with the matching getters.
    props->AddRot("Rotation", "RangeStart", RangeStart, kReadBack);
    props->AddRot("Rotation", "RangeEnd", RangeEnd, kReadBack);
}

void CFXRotationAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::SetProperties(props);
    if (props->IsModified("Rotation", "SpeedRangeStart"))
        SpeedRangeStart = props->GetValVec3("Rotation", "SpeedRangeStart");
    if (props->IsModified("Rotation", "SpeedRangeEnd"))
        SpeedRangeEnd = props->GetValVec3("Rotation", "SpeedRangeEnd");
    if (props->IsModified("Rotation", "RangeStart"))
        RangeStart = props->GetValRot("Rotation", "RangeStart");
    if (props->IsModified("Rotation", "RangeEnd"))
        RangeEnd = props->GetValRot("Rotation", "RangeEnd");
}

// ---- random

void CFXRandomAffector::SetRandomSpace(int s) {
    RandomSpace = s;
    switch (s) {
        case AFFECTOR_RANDOM_LINE:
            P1 = vector3(-5.0f, 0.0f, 0.0f);
            P2 = vector3(5.0f, 0.0f, 0.0f);
            break;
        case AFFECTOR_RANDOM_BOX:
            P1 = vector3(-5.0f, -5.0f, -5.0f);
            P2 = vector3(5.0f, 5.0f, 5.0f);
            break;
        case AFFECTOR_RANDOM_RECTANGLE:
            P1 = vector3(0.0f, 0.0f, 0.0f);
            // For the rectangle P2 holds sizes, not a corner: x is the extent along x, and y the
            // extent along z.
            P2 = vector3(20.0f, 20.0f, 0.0f);
            break;
        case AFFECTOR_RANDOM_SPHERE:
            P1 = vector3(0.0f, 0.0f, 0.0f);
            // For the sphere P2.x and P2.y are the two bounds of the radius, in either order, and
            // P2.z is not used.
            P2 = vector3(5.0f, 10.0f, 0.0f);
            break;
        default:
            break;
    }
}

void CFXRandomAffector::GenerateRandomVector(vector3& v) const {
    switch (RandomSpace) {
        case AFFECTOR_RANDOM_LINE:
            v = P1 + P2 * RandFloat();
            break;
        case AFFECTOR_RANDOM_BOX:
            v = Between(P1, P2);
            break;
        case AFFECTOR_RANDOM_RECTANGLE: {
            const float r1 = RandFloat();
            const float r2 = RandFloat();
            // P1 is the centre. With the default points, draws of 0.75 and 0 give (5, 0, -10).
            v = vector3(P1.x + (r1 - 0.5f) * P2.x, P1.y, P1.z + (r2 - 0.5f) * P2.y);
            break;
        }
        case AFFECTOR_RANDOM_SPHERE: {
            const float r1 = RandFloat();
            const float r2 = RandFloat();
            const float r3 = RandFloat();
            // Moving the draws by a half lets the direction point to both sides of each axis;
            // normalizing leaves the length to the radius below.
            vector3 d(r1 - 0.5f, r2 - 0.5f, r3 - 0.5f);
            d.normalize();
            // Equal bounds give a shell of fixed radius and take no fourth draw, so the number of
            // random values used depends on P2. With the default 5 and 10, a draw of 0.25 gives 10
            // + 0.25 * (5 - 10) = 8.75.
            const float radius = P2.x == P2.y ? P2.x : P2.y + RandFloat() * (P2.x - P2.y);
            v = P1 + d * radius;
            break;
        }
        default:
            break;
    }
}

bool CFXRandomAffector::Load(CStoreBuffer& b) {
    // Reads the space straight into the field: the record carries its own points, so the defaults
    // of SetRandomSpace are not wanted here.
    return CFXObjectAffector::Load(b) && b.GetLong(RandomSpace) && GetVec3(b, P1) && GetVec3(b, P2);
}

bool CFXRandomAffector::Save(CStoreBuffer& b) {
    return CFXObjectAffector::Save(b) && b.StoreLong(RandomSpace) && StoreVec3(b, P1) &&
           StoreVec3(b, P2);
}

void CFXRandomAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::GetProperties(props);
    CPropertyEnum spaces;
    // Same order as EAffectorRandomSpace, since RandomSpace is passed as the number of the chosen
    // entry.
    spaces.Add("Line");
    spaces.Add("Box");
    spaces.Add("Rectangle");
    spaces.Add("Sphere");
    props->AddEnum("RandomSpace", "SpaceType", spaces, kReadBack);
    props->SetValEnum("RandomSpace", "SpaceType", RandomSpace);
    props->AddVec3("RandomSpace", "P1", P1, kReadBack);
    props->AddVec3("RandomSpace", "P2", P2, kReadBack);
}

void CFXRandomAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CFXObjectAffector::SetProperties(props);
    // Has to come before the points. SetRandomSpace resets P1 and P2, so points edited in the same
    // pass would be lost if they were applied first.
    if (props->IsModified("RandomSpace", "SpaceType"))
        SetRandomSpace(props->GetValEnumI("RandomSpace", "SpaceType"));
    if (props->IsModified("RandomSpace", "P1")) SetP1(props->GetValVec3("RandomSpace", "P1"));
    if (props->IsModified("RandomSpace", "P2")) SetP2(props->GetValVec3("RandomSpace", "P2"));
}

void CFXRandomDisplaceAffector::AffectFXObjects(CFXSystemStage* stage, float dt) {
    CFXObjectAffector::AffectFXObjects(stage, dt);
    if (!active || !stage) return;
    for (int i = 0; i < stage->objects.count; ++i) {
        CFXStageObject* o = stage->objects[i];
        if (fxaffect::Skipped(o)) continue;
        RandomAffectObject(o);
    }
}

void CFXRandomDisplaceAffector::RandomAffectObject(CFXStageObject* o) {
    vector3 v;
    GenerateRandomVector(v);
    // Takes the frame time from lastDt, which the timing step has just set, as this method gets no
    // dt. A drawn x of 5 in a frame of 0.02 s shifts the object by 0.1. The shifts add up over the
    // frames, while the world object itself stays where it is.
    o->displacement += v * lastDt;
}
