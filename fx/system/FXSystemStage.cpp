/*
 * Runs one time span of an effect. BeginPlay resets the clock, Tick advances it, and EndPlay moves
 * it to the end of the span. During the span Tick switches objects on and off by their own delays;
 * after it, Tick only switches objects off, until none is left on. In both phases affectors and
 * motion then act on the objects. Objects are linked by name: one going off can arm others whose
 * tag matches its event. The stage owns its objects and affectors, and Load rebuilds both lists
 * through the same Add methods used at run time.
 */
#include "fx/system/FXSystemStage.h"

#include <strings.h>

#include <cmath>
#include <cstdio>

#include "fx/core/ObjectProperties.h"
#include "fx/core/StoreBuffer.h"
#include "fx/particles/ParticleSystem.h"
#include "fx/system/FXBounceAffectors.h"
#include "fx/system/FXObjectAffector.h"
#include "fx/system/FXSinkAffectors.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemObject.h"

namespace {

// kReadBack marks the values SetObjectProperties takes back; kShowOnly marks the object count,
// which it ignores.
constexpr int kReadBack = 1;
constexpr int kShowOnly = 2;

bool NonZero(const vector3& v) { return v.x != 0.0f || v.y != 0.0f || v.z != 0.0f; }

// Degrees into [0, 360); a value that is not finite counts as 0.
float WrapDegrees(float a) {
    // fmodf of an infinity is NaN, which would pass both comparisons below and end up in the
    // object's rotation.
    if (!std::isfinite(a)) return 0.0f;
    // fmodf keeps the sign of its first argument: -450 gives -90, which the next step lifts to
    // 270.
    a = fmodf(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 when 360 is added, so the open upper
    // end needs its own test.
    if (a >= 360.0f) a = 0.0f;
    return a;
}

}  // namespace

CFXSystemStage::~CFXSystemStage() { Destroy(); }

void CFXSystemStage::RecalcOwnerBBox() {
    if (owner) owner->RecalcBBox();
}

void CFXSystemStage::BeginPlay() {
    ending = false;
    elapsed = 0.0f;
    for (int i = 0; i < affectors.count; ++i) {
        CFXObjectAffector* a = affectors[i];
        a->SetStartTime(a->GetStartTime());
        // Affectors with a later start time are not switched on here.
        if (a->GetStartTime() == 0.0f) a->SetEnabled(true);
    }
    for (int i = 0; i < objects.count; ++i) {
        objects[i]->BeginPlay();
        // Affectors meet each object only after its own BeginPlay, so whatever they set up is not
        // overwritten by that reset.
        for (int j = 0; j < affectors.count; ++j) affectors[j]->InitFXObject(objects[i]);
    }
}

void CFXSystemStage::EndPlay(bool immediate) {
    // Puts the clock where Tick measures the wind-down from zero: with Duration 5 it becomes 5 and
    // Tick subtracts 5 again; an endless stage has no length to subtract, so it starts from 0.
    elapsed = Duration < 0.0f ? 0.0f : Duration;
    if (immediate) {
        for (int i = 0; i < objects.count; ++i) objects[i]->EndPlay();
        return;
    }
    for (int i = 0; i < objects.count; ++i) objects[i]->DelayDisableStart();
    ending = true;
}

void CFXSystemStage::Enable(bool b) {
    for (int i = 0; i < objects.count; ++i) {
        CWorldObject* w = objects[i]->worldObject;
        if (!w) continue;
        w->SetEnabled(b);
        // A stage that is winding down keeps its particle systems' emissionStopped flags, so
        // enabling it does not undo the soft end.
        if (!ending) {
            if (CParticleSystem* ps = objects[i]->GetParticleSystem()) ps->emissionStopped = false;
        }
    }
    // Remembered for AddParticleSystem, which switches a new system on at once in an enabled
    // stage.
    enabled = b;
}

int CFXSystemStage::Tick(float dt) {
    elapsed += dt;
    // Only exactly -1 counts as endless here. An endless stage therefore reaches the ending phase
    // only through the flag set by a soft EndPlay.
    const bool endingPhase = (Duration != -1.0f && elapsed >= Duration) || ending;
    if (endingPhase) {
        // Time since the span ended. With Duration 2 and elapsed 2.5 it is 0.5: an object with
        // delayDisable 0.3 goes off, one with 1.0 keeps ticking.
        const float t = Duration > 0.0f ? elapsed - Duration : elapsed;
        int alive = 0;
        for (int i = 0; i < objects.count; ++i) {
            CFXStageObject* o = objects[i];
            if (!o->worldObject || !o->worldObject->bEnabled) continue;
            if (o->delayDisable < t) {
                o->worldObject->SetEnabled(false);
            } else {
                o->Tick(dt);
                ++alive;
            }
        }
        // Objects switched off in this pass are not counted, so the stage can report its end in
        // the same tick, skipping affectors and motion.
        if (alive == 0) return 0;
    } else {
        for (int i = 0; i < objects.count; ++i) {
            CFXStageObject* o = objects[i];
            CWorldObject* w = o->worldObject;
            if (o->finished || !w) continue;
            // Both are read before the object's own Tick, so the tests below judge the time
            // reached before this step, while the on state is read after it.
            const float onTime = o->enabledTime;
            const float duration = o->Duration;
            if (w->bEnabled) o->Tick(dt);
            const bool on = w->bEnabled;
            if (onTime == 0.0f && !on) {
                // Only an object with no on-time yet can start here. One that waits for an event
                // must also be triggered, and delayEnable counts from the start of the stage, not
                // from the event.
                if ((!o->EnabledByEvent || o->triggered) && elapsed >= o->delayEnable)
                    w->SetEnabled(true);
            } else if (onTime > duration && duration > 0.0f && on) {
                // With a duration of 2 and an on-time of 2.5 this is 0.5, so a delayDisable of 0.3
                // switches the object off and one of 1.0 holds it until its on-time passes 3. A
                // duration of zero or less sets no limit.
                const float over = onTime - duration;
                if (o->delayDisable > 0.0f && !o->disableStarted) o->DelayDisableStart();
                if (o->delayDisable < over) {
                    w->SetEnabled(false);
                    // Armed objects later in the list can come on in this same pass; earlier ones
                    // wait for the next tick.
                    if (o->OnDisable) TriggerEvent(o);
                }
            }
        }
    }
    // Affectors go first, so a velocity or displacement they change takes effect in this tick.
    TriggerAffectors(dt);
    ApplyMotion(dt);
    return 1;
}

void CFXSystemStage::TriggerAffectors(float dt) {
    for (int i = 0; i < affectors.count; ++i) affectors[i]->AffectFXObjects(this, dt);
}

void CFXSystemStage::TriggerDisableObject(CFXStageObject* object) {
    if (object) object->TriggerDisable();
}

// Only arms the matching objects; Tick switches them on once their delayEnable has passed. The
// match ignores case, and empty names match nothing. Objects already on are skipped, so an event
// never moves a running one. The source's position and rotation are copied at this moment, and its
// later movement does not carry over.
void CFXSystemStage::TriggerEvent(CFXStageObject* source) {
    if (!source || !source->worldObject) return;
    const vector3 pos = source->worldObject->objectPosition;
    const quaternion rot = source->worldObject->objectRotation;
    if (source->EventName[0] == '\0') return;
    for (int i = 0; i < objects.count; ++i) {
        CFXStageObject* o = objects[i];
        CWorldObject* w = o->worldObject;
        if (!w || w->bEnabled || o->TagName[0] == '\0') continue;
        if (strcasecmp(o->TagName, source->EventName) != 0) continue;
        o->triggered = true;
        if (o->DerivePos) {
            w->objectPosition = pos;
            w->objectMatrixDirty = true;
        }
        if (o->DeriveRot) {
            w->objectRotation = rot;
            w->objectMatrixDirty = true;
        }
    }
}

void CFXSystemStage::ApplyMotion(float dt) {
    for (int i = 0; i < objects.count; ++i) {
        CFXStageObject* o = objects[i];
        CWorldObject* w = o->worldObject;
        if (!w || !w->bEnabled) continue;
        if (NonZero(o->velocity) || NonZero(o->displacement)) {
            // Velocity is scaled by dt but displacement is added whole: velocity 10, displacement
            // 1 and dt 0.1 move the object by 2 along that axis.
            w->objectPosition = o->velocity * dt + (w->objectPosition + o->displacement);
            w->objectMatrixDirty = true;
        }
        // The angular velocity only decides whether to rotate. The rotation is set outright from
        // the object's angles, which are not advanced here.
        if (NonZero(o->angularVelocity)) {
            const float k = 0.017453292f;
            w->objectRotation.SetRotateXYZ(WrapDegrees(o->angles.x) * k,
                                           WrapDegrees(o->angles.y) * k,
                                           WrapDegrees(o->angles.z) * k);
            w->objectMatrixDirty = true;
        }
    }
}

void CFXSystemStage::Render() {
    for (int i = 0; i < objects.count; ++i) objects[i]->Render();
}

void CFXSystemStage::Render(eng::Node* node, eng::Renderer* renderer, const eng::Mat4& transform,
                            uint32_t flags) {
    for (int i = 0; i < objects.count; ++i) objects[i]->Render(node, renderer, transform, flags);
}

CFXStageObject* CFXSystemStage::AddParticleSystem(bool) {
    CFXStageObject* o = new CFXStageObject;
    CParticleSystem* ps = new CParticleSystem;
    ps->SetMaxParticles(100, true);
    o->stage = this;
    o->SetWorldObject(ps);
    if (enabled) ps->SetEnabled(true);
    objects.Append(o);
    RecalcOwnerBBox();
    return o;
}

CFXObjectAffector* CFXSystemStage::AddAffector(int type) {
    CFXObjectAffector* a = CreateFXObjectAffector(type);
    if (!a) return nullptr;
    if (owner) {
        // An owner box of 4 by 2 by 6 gives a 4 by 6 rectangle, spheres of radius 3 and a 4 by 2
        // by 6 box. Without an owner the affector keeps its own defaults.
        const vector3 e = owner->bbox.vMax - owner->bbox.vMin;
        const float m = fmaxf(e.x, fmaxf(e.y, e.z));
        switch (type) {
            case FX_AFFECTOR_RECTANGLE_BOUNCE:
                static_cast<CFXRectangleBounceAffector*>(a)->SetRectSize(vector2(e.x, e.z));
                break;
            case FX_AFFECTOR_SPHERE_BOUNCE:
                static_cast<CFXSphereBounceAffector*>(a)->SetRadius(m * 0.5f);
                break;
            case FX_AFFECTOR_SPHERE_SINK:
                static_cast<CFXSphereSinkAffector*>(a)->SetRadius(m * 0.5f);
                break;
            case FX_AFFECTOR_BOX_SINK:
                static_cast<CFXBoxSinkAffector*>(a)->SetSize(e.x, e.y, e.z);
                break;
            default:
                break;
        }
    }
    affectors.Append(a);
    // Nothing in this class lowers the counter, so names and ids are not reused after a removal:
    // add two, remove one, and the next still gets 3.
    ++affectorCounter;
    char text[64];
    snprintf(text, sizeof(text), "%s%i", FXObjectAffectorBaseName(type), affectorCounter);
    a->SetName(text);
    a->id = static_cast<unsigned int>(affectorCounter);
    a->owner = owner;
    return a;
}

// An object that is not in this stage's list is left untouched. The last object fills the gap, so
// list order and indices held by callers change.
void CFXSystemStage::DestroyObject(CFXStageObject* object) {
    for (int i = 0; i < objects.count; ++i) {
        if (objects[i] != object) continue;
        object->Destroy();
        delete object;
        objects[i] = objects[objects.count - 1];
        --objects.count;
        RecalcOwnerBBox();
        return;
    }
}

CFXObjectAffector* CFXSystemStage::GetAffectorByID(unsigned int id) const {
    for (int i = 0; i < affectors.count; ++i)
        if (affectors[i]->id == id) return affectors[i];
    return nullptr;
}

void CFXSystemStage::RemoveAffector(int index) {
    if (index < 0 || index >= affectors.count) return;
    delete affectors[index];
    // Removing index 0 from A, B, C leaves C, B. Code that must find an affector again after a
    // removal should keep its id rather than its index.
    affectors[index] = affectors[affectors.count - 1];
    --affectors.count;
}

void CFXSystemStage::RemoveAllAffectors() {
    for (int i = 0; i < affectors.count; ++i) delete affectors[i];
    affectors.RemoveAll();
}

bool CFXSystemStage::GetAffectorProperties(int index, CObjectProperties* props) {
    CFXObjectAffector* a = GetAffector(index);
    if (!a) return false;
    a->GetProperties(props);
    return true;
}

bool CFXSystemStage::SetAffectorProperties(int index, CObjectProperties* props) {
    CFXObjectAffector* a = GetAffector(index);
    if (!a) return false;
    a->SetProperties(props);
    return true;
}

// Emptying both lists makes a second call harmless, which matters because the destructor calls
// this again. The owner's box is not recomputed here, unlike in DestroyObject.
void CFXSystemStage::Destroy() {
    for (int i = 0; i < objects.count; ++i) {
        objects[i]->Destroy();
        delete objects[i];
    }
    objects.RemoveAll();
    RemoveAllAffectors();
}

void CFXSystemStage::GetObjectProperties(CObjectProperties* props) {
    if (!props) return;
    props->AddI("FXStage", "Objects", objects.count, kShowOnly);
    props->AddF("FXStage", "Duration", Duration, kReadBack);
    props->AddF("FXStage", "Delay", Delay, kReadBack);
}

void CFXSystemStage::SetObjectProperties(CObjectProperties* props, bool all) {
    if (!props) return;
    // With all set, unmodified values are taken too, but each must still be valid.
    if ((all || props->IsModified("FXStage", "Duration")) &&
        props->IsValid("FXStage", "Duration")) {
        const float d = props->GetValF("FXStage", "Duration");
        // Any negative entry becomes the -1 that Tick tests for, so -0.5 means endless; a negative
        // Delay below becomes 0 instead.
        Duration = d < 0.0f ? -1.0f : d;
    }
    if ((all || props->IsModified("FXStage", "Delay")) && props->IsValid("FXStage", "Delay")) {
        const float d = props->GetValF("FXStage", "Delay");
        Delay = d < 0.0f ? 0.0f : d;
    }
}

// Appends to what the stage already holds. A failure part way leaves the objects and affectors
// made so far in the lists, where Destroy frees them.
bool CFXSystemStage::Load(CStoreBuffer& b) {
    int n = 0;
    // Negative counts are damage, not "none".
    if (!b.GetFloat(Duration) || !b.GetFloat(Delay) || !b.GetLong(n) || n < 0) return false;
    for (int i = 0; i < n; ++i) {
        int type = -1;
        if (!b.GetLong(type) || type != CWorldObject::kTypeParticleSystem) return false;
        if (!AddParticleSystem(false)->Load(b)) return false;
    }
    int m = 0;
    if (!b.GetLong(m) || m < 0) return false;
    for (int i = 0; i < m; ++i) {
        int type = -1;
        if (!b.GetLong(type)) return false;
        // An unknown type yields null and fails the load, since the length of its record cannot be
        // known.
        CFXObjectAffector* a = AddAffector(type);
        if (!a || !a->Load(b)) return false;
    }
    return true;
}

bool CFXSystemStage::Save(CStoreBuffer& b) {
    if (!b.StoreFloat(Duration) || !b.StoreFloat(Delay) || !b.StoreLong(objects.count))
        return false;
    for (int i = 0; i < objects.count; ++i) {
        CWorldObject* w = objects[i]->worldObject;
        // Only particle systems can be read back; anything else would make a file that
        // fails to load, so the save fails instead.
        if (!w || w->objectType != CWorldObject::kTypeParticleSystem) return false;
        if (!b.StoreLong(w->objectType) || !objects[i]->Save(b)) return false;
    }
    // The affector block follows the objects, each record led by its type, in the order Load reads
    // them.
    if (!b.StoreLong(affectors.count)) return false;
    for (int i = 0; i < affectors.count; ++i) {
        if (!b.StoreLong(affectors[i]->type) || !affectors[i]->Save(b)) return false;
    }
    return true;
}
