/*
 * Carries one stage object through a run: BeginPlay resets its state and draws a starting
 * velocity, Tick advances it, DelayDisableStart and TriggerDisable wind it down, and EndPlay puts
 * the starting pose back. The world object does the simulation and drawing; particle-only work
 * goes through GetParticleSystem and is skipped for other types. Set stage before SetWorldObject,
 * which finds the owner through it, and set the world object before Load, which reads into it.
 */
#include "fx/system/FXStageObject.h"

#include "fx/core/FixedName.h"
#include "fx/core/ObjectProperties.h"
#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/core/VectorRandomDeviant.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/particles/Record.h"
#include "fx/system/FXSystemObject.h"
#include "fx/system/FXSystemStage.h"

namespace {

constexpr int kReadBack = 1;

CFXSystemObject* OwnerOf(const CFXSystemStage* stage) { return stage ? stage->owner : nullptr; }

}  // namespace

// Destroy clears the pointer, so an earlier explicit Destroy does not lead to a second delete
// here.
CFXStageObject::~CFXStageObject() { Destroy(); }

void CFXStageObject::SetName(const char* text) { CopyFixedName(Name, text); }

CParticleSystem* CFXStageObject::GetParticleSystem() const {
    // static_cast checks nothing at run time, so the type is compared first. Callers rely on the
    // null result to leave other objects alone.
    if (!worldObject || worldObject->objectType != CWorldObject::kTypeParticleSystem)
        return nullptr;
    return static_cast<CParticleSystem*>(worldObject);
}

void CFXStageObject::SetWorldObject(CWorldObject* object) {
    worldObject = object;
    if (!object) return;
    CFXSystemObject* owner = OwnerOf(stage);
    // Without a stage or owner the parent becomes null and the object keeps its position.
    object->parent = owner;
    if (owner) {
        CWorldObject* root = owner;
        // Climbs to the topmost parent. The limit of 64 steps ends the walk even if the parent
        // links form a loop.
        for (int depth = 0; root->parent && depth < 64; ++depth) root = root->parent;
        object->SetPosWorldSpace(root->position);
    }
    object->SetEnabled(false);
}

void CFXStageObject::Tick(float dt) {
    // The time counts on even when there is no world object.
    enabledTime += dt;
    if (worldObject) worldObject->Tick(dt);
}

void CFXStageObject::BeginPlay() {
    // Clears what the last run left behind, so that a replay starts from the same state.
    displacement = angles = angularVelocity = vector3();
    triggered = finished = disableStarted = false;
    enabledTime = 0.0f;
    if (!worldObject) return;
    worldObject->totalTime = 0.0f;
    if (CParticleSystem* ps = GetParticleSystem()) {
        // DelayDisableStart may have set this in the previous run; left set, the replay would
        // begin with emission stopped.
        ps->emissionStopped = false;
        ps->Reset();
    }
    // Remembers the pose that EndPlay restores, taken before the run can move the object.
    initialPosition = worldObject->objectPosition;
    initialRotation = worldObject->objectRotation;
    // The direction must come first, since the second call scales it in place. With Direction
    // (0,1,0), Angle 0, speeds 2 to 6 and a draw of 0.5, the velocity becomes (0,1,0) and then
    // (0,4,0).
    GenInitDirection(velocity);
    GenInitVelocity(velocity);
}

void CFXStageObject::EndPlay() {
    if (!worldObject) return;
    worldObject->objectPosition = initialPosition;
    worldObject->objectRotation = initialRotation;
    // The pose fields were written directly, so the matrix has to be marked as out of date.
    worldObject->objectMatrixDirty = true;
}

// Begins the wind-down: a particle system stops emitting but stays enabled, so it can still be
// ticked and drawn. Other types just get the flag.
void CFXStageObject::DelayDisableStart() {
    disableStarted = true;
    if (CParticleSystem* ps = GetParticleSystem()) ps->emissionStopped = true;
}

void CFXStageObject::TriggerDisable() {
    finished = true;
    if (worldObject) worldObject->SetEnabled(false);
}

void CFXStageObject::GenInitDirection(vector3& out) const {
    // A zero spread returns before any random draw, so such an object does not advance the random
    // sequence.
    if (Angle == 0.0f) {
        out = Direction;
        return;
    }
    // The draw picks a fraction of Angle as the tilt: 0.4 radians with a draw of 0.5 tilts by 0.2.
    out = VectorRandomDeviant(Angle * RandFloat(), Direction, directionNormal);
}

void CFXStageObject::GenInitVelocity(vector3& v) const {
    float speed = MinSpeed;
    // Equal bounds use no draw. Otherwise the speed runs linearly from MinSpeed: 2 to 6 with a
    // draw of 0.25 gives 3.
    if (MinSpeed != MaxSpeed) speed = MinSpeed + RandFloat() * (MaxSpeed - MinSpeed);
    v *= speed;
}

void CFXStageObject::SetInitDirection(const vector3& d) {
    Direction = d;
    Direction.normalize();
    // Any vector perpendicular to Direction will do. The cross product with X vanishes when
    // Direction lies along X, so Y is used then: (1,0,0) gives (0,0,1). The default (0,1,0) gives
    // (0,0,-1), which matches the field's initial value.
    directionNormal = Direction.cross(vector3(1.0f, 0.0f, 0.0f));
    if (directionNormal.lensquared() < 1e-12f)
        directionNormal = Direction.cross(vector3(0.0f, 1.0f, 0.0f));
    directionNormal.normalize();
}

// Runs before each draw, so the particles face the owner's current camera. The scaled axes also
// take in the system's own size factors. Without an owner the old camera values stay.
void CFXStageObject::CopyCamera(CParticleSystem* ps) {
    CFXSystemObject* owner = OwnerOf(stage);
    if (!owner) return;
    ps->cameraRight = owner->cameraRight;
    ps->cameraUp = owner->cameraUp;
    ps->cameraView = owner->cameraView;
    ps->scaledRight = owner->cameraRight * ps->particleSizeScaleX;
    ps->scaledUp = owner->cameraUp * ps->particleSizeScaleY;
}

void CFXStageObject::Render() {
    if (!worldObject || !worldObject->bEnabled) return;
    if (CParticleSystem* ps = GetParticleSystem()) CopyCamera(ps);
    worldObject->Render();
}

void CFXStageObject::Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                            uint32_t flags) {
    CParticleSystem* ps = GetParticleSystem();
    // This overload draws particle systems alone; any other world object is ignored.
    if (!ps || !ps->bEnabled) return;
    CopyCamera(ps);
    ps->Render(node, renderer, transform, flags);
}

void CFXStageObject::SetScaleParticleSize(float x, float y) {
    if (CParticleSystem* ps = GetParticleSystem()) ps->SetScaleParticleSize(x, y);
}

void CFXStageObject::ScaleFXSystem(float factor) {
    if (CParticleSystem* ps = GetParticleSystem()) ps->ScaleParticleSystem(factor);
}

void CFXStageObject::Destroy() {
    if (!worldObject) return;
    worldObject->Destroy();
    delete worldObject;
    worldObject = nullptr;
}

void CFXStageObject::GetObjectProperties(CObjectProperties* props) {
    if (!props) return;
    props->AddS("Object", "Name", Name, kReadBack);
    if (worldObject) {
        float yaw, pitch, roll;
        worldObject->objectRotation.ToYawPitchRoll(yaw, pitch, roll, true, true);
        props->AddVec3("Object", "Position", worldObject->objectPosition, kReadBack);
        // The angles come out as yaw, pitch, roll, but the property takes pitch, yaw, roll.
        props->AddRot("Object", "Rotation", vector3(pitch, yaw, roll), kReadBack);
    }
    props->AddF("Object", "Delay Enable", delayEnable, kReadBack);
    props->AddF("Object", "Delay Disable", delayDisable, kReadBack);
    props->AddF("Object", "Duration", Duration, kReadBack);
    props->AddB("Object", "IgnoreAffectors", IgnoreAffectors, kReadBack);
    props->AddB("Object", "EnabledByEvent", EnabledByEvent, kReadBack);
    props->AddVec3("Velocity", "Direction", Direction, kReadBack);
    // Angle is kept in radians and shown in degrees; the setter converts back.
    props->AddF("Velocity", "Angle", GetInitAngle(), kReadBack);
    props->AddF("Velocity", "MinSpeed", MinSpeed, kReadBack);
    props->AddF("Velocity", "MaxSpeed", MaxSpeed, kReadBack);
    props->AddS("Events", "EventName", EventName, kReadBack);
    props->AddS("Events", "TagName", TagName, kReadBack);
    props->AddB("Events", "OnDisable", OnDisable, kReadBack);
    props->AddB("OnTrigger", "DerivePos", DerivePos, kReadBack);
    props->AddB("OnTrigger", "DeriveRot", DeriveRot, kReadBack);
}

void CFXStageObject::SetObjectProperties(CObjectProperties* props, bool all) {
    if (!props) return;
    // The all flag bypasses the modified test for the Object group alone, and those values must
    // also be valid. The other groups apply modified values whatever all says.
    auto obj = [&](const char* n) {
        return (all || props->IsModified("Object", n)) && props->IsValid("Object", n);
    };
    auto mod = [&](const char* c, const char* n) { return props->IsModified(c, n); };
    if (obj("Name")) SetName(props->GetValS("Object", "Name"));
    if (worldObject && obj("Position")) {
        worldObject->objectPosition = props->GetValVec3("Object", "Position");
        worldObject->objectMatrixDirty = true;
        // Updates the saved pose too; otherwise EndPlay would put back the position from before
        // the edit. The rotation below needs the same.
        initialPosition = worldObject->objectPosition;
    }
    if (worldObject && obj("Rotation")) {
        worldObject->SetRotObjectSpace(props->GetValRot("Object", "Rotation"));
        initialRotation = worldObject->objectRotation;
    }
    auto nonNegative = [&](const char* n, float& field) {
        if (!obj(n)) return;
        const float v = props->GetValF("Object", n);
        // A negative value leaves the field as it was; zero is accepted, and for Duration it means
        // no limit.
        if (v >= 0.0f) field = v;
    };
    nonNegative("Delay Enable", delayEnable);
    nonNegative("Delay Disable", delayDisable);
    nonNegative("Duration", Duration);
    if (obj("IgnoreAffectors")) IgnoreAffectors = props->GetValB("Object", "IgnoreAffectors");
    if (obj("EnabledByEvent")) EnabledByEvent = props->GetValB("Object", "EnabledByEvent");
    // Goes through the setter so that directionNormal stays perpendicular to the new direction.
    if (mod("Velocity", "Direction")) SetInitDirection(props->GetValVec3("Velocity", "Direction"));
    if (mod("Velocity", "Angle")) SetInitAngle(props->GetValF("Velocity", "Angle"));
    if (mod("Velocity", "MinSpeed")) MinSpeed = props->GetValF("Velocity", "MinSpeed");
    if (mod("Velocity", "MaxSpeed")) MaxSpeed = props->GetValF("Velocity", "MaxSpeed");
    if (mod("Events", "EventName")) CopyFixedName(EventName, props->GetValS("Events", "EventName"));
    if (mod("Events", "TagName")) CopyFixedName(TagName, props->GetValS("Events", "TagName"));
    if (mod("Events", "OnDisable")) OnDisable = props->GetValB("Events", "OnDisable");
    if (mod("OnTrigger", "DerivePos")) DerivePos = props->GetValB("OnTrigger", "DerivePos");
    if (mod("OnTrigger", "DeriveRot")) DeriveRot = props->GetValB("OnTrigger", "DeriveRot");
}

bool CFXStageObject::Load(CStoreBuffer& b) {
    // Reads in exactly the order Save writes. The string limit 47 is one less than the 48-byte
    // fields, which leaves room for the terminator. A failure part way leaves the earlier fields
    // changed.
    if (!b.GetString(Name, 47) || !b.GetFloat(delayEnable) || !b.GetFloat(delayDisable) ||
        !b.GetFloat(Duration) || !b.GetBool(IgnoreAffectors) || !b.GetBool(EnabledByEvent) ||
        !GetVec3(b, Direction) || !GetVec3(b, directionNormal) || !b.GetFloat(Angle) ||
        !b.GetFloat(MinSpeed) || !b.GetFloat(MaxSpeed) || !b.GetString(EventName, 47) ||
        !b.GetString(TagName, 47) || !b.GetBool(OnDisable) || !b.GetBool(DerivePos) ||
        !b.GetBool(DeriveRot))
        return false;
    if (!worldObject) return false;
    // A plain object is stored as seven floats, position then quaternion x, y, z, w, in place of
    // its own Load format. Save makes the same choice by type.
    if (worldObject->objectType == kTypePlainObject) {
        quaternion& q = worldObject->objectRotation;
        const bool ok = GetVec3(b, worldObject->objectPosition) && b.GetFloat(q.x) &&
                        b.GetFloat(q.y) && b.GetFloat(q.z) && b.GetFloat(q.w);
        worldObject->objectMatrixDirty = true;
        return ok;
    }
    // The object keeps the id it has now, whatever its Load reads and whether or not it succeeds.
    const unsigned int keptId = worldObject->id;
    const bool ok = worldObject->Load(b);
    worldObject->id = keptId;
    return ok;
}

bool CFXStageObject::Save(CStoreBuffer& b) {
    if (!b.StoreString(Name) || !b.StoreFloat(delayEnable) || !b.StoreFloat(delayDisable) ||
        !b.StoreFloat(Duration) || !b.StoreBool(IgnoreAffectors) || !b.StoreBool(EnabledByEvent) ||
        !StoreVec3(b, Direction) || !StoreVec3(b, directionNormal) || !b.StoreFloat(Angle) ||
        !b.StoreFloat(MinSpeed) || !b.StoreFloat(MaxSpeed) || !b.StoreString(EventName) ||
        !b.StoreString(TagName) || !b.StoreBool(OnDisable) || !b.StoreBool(DerivePos) ||
        !b.StoreBool(DeriveRot))
        return false;
    if (!worldObject) return false;
    if (worldObject->objectType == kTypePlainObject) {
        const quaternion& q = worldObject->objectRotation;
        return StoreVec3(b, worldObject->objectPosition) && b.StoreFloat(q.x) &&
               b.StoreFloat(q.y) && b.StoreFloat(q.z) && b.StoreFloat(q.w);
    }
    return worldObject->Save(b);
}
