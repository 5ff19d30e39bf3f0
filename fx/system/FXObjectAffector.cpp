/*
 * Gives the affectors their common timing, naming, storage and property rows. The timing state
 * lives in plain fields of the affector, and Clock() presents them as a CActivityClock whenever it
 * is to be armed, stepped, loaded or saved. A change of state reported by the step goes through
 * SetEnabled, which also arms the countdown of the new state.
 */
#include "fx/system/FXObjectAffector.h"

#include "fx/core/ActivityClock.h"
#include "fx/core/FixedName.h"
#include "fx/core/ObjectProperties.h"
#include "fx/core/PropertyEnum.h"
#include "fx/core/StoreBuffer.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemObject.h"

namespace {
constexpr int kReadBack = 1;
}

namespace fxaffect {

// Needs a world object; callers test for one first, through Skipped or directly.
vector3 ObjectPosition(CFXStageObject* object) {
    return object->worldObject->GetPosition() + object->displacement;
}

bool Skipped(const CFXStageObject* object) {
    // The null test must stay first, as the second test reads through the pointer.
    return !object->worldObject || !object->worldObject->bEnabled || object->IgnoreAffectors;
}

bool Unlimited(float maxRadius) {
    const double r = maxRadius;
    // The border lies near 1.84e14: a radius of 1e14 squares to 1e28 and still limits, 2e14
    // squares to 4e28 and does not.
    return r * r >= 3.4e28;
}

}  // namespace fxaffect

void CFXObjectAffector::SetName(const char* text) { CopyFixedName(name, text); }

vector3 CFXObjectAffector::OwnerPosition() const {
    return owner ? owner->GetPosition() : vector3();
}

CActivityClock CFXObjectAffector::Clock() {
    // The values are matched by position, so this order must follow what CActivityClock expects.
    return {active,         StartTime,      startCountdown,
            DurationMin,    DurationMax,    durationCountdown,
            RepeatDelayMin, RepeatDelayMax, repeatCountdown};
}

void CFXObjectAffector::InitDurationRepeat() { Clock().Arm(); }

void CFXObjectAffector::SetEnabled(bool b) {
    // Set before arming, because the state decides which countdown is armed. Passing the state
    // already in force restarts its countdown.
    active = b;
    InitDurationRepeat();
}

void CFXObjectAffector::SetStartTime(float t) {
    // Only a start time of exactly 0 switches the affector on at once; 2 switches it off with 2
    // seconds left to count.
    SetEnabled(t == 0.0f);
    StartTime = startCountdown = t;
}

void CFXObjectAffector::SetDuration(float d) {
    SetDuration(d, d);
    InitDurationRepeat();
}

void CFXObjectAffector::SetDuration(float mn, float mx) {
    DurationMin = mn;
    DurationMax = mx;
    InitDurationRepeat();
}

void CFXObjectAffector::SetMinDuration(float d) {
    DurationMin = d;
    // Arms again so that the new bound counts now and not only from the next period; the running
    // countdown starts over.
    InitDurationRepeat();
}

void CFXObjectAffector::SetMaxDuration(float d) {
    DurationMax = d;
    InitDurationRepeat();
}

void CFXObjectAffector::AffectFXObjects(CFXSystemStage*, float dt) {
    // Stored even while inactive, for methods such as BounceObject that are given no dt.
    lastDt = dt;
    const CActivityClock::EChange change = Clock().Step(dt);
    // Calling SetEnabled without a change would restart the countdown each frame, and it would
    // never run out.
    if (change != CActivityClock::kNoChange) SetEnabled(change == CActivityClock::kSwitchOn);
}

bool CFXObjectAffector::Load(CStoreBuffer& b) {
    int source = 0;
    // 47 is one less than the size of name, which leaves room for the closing zero. If a later
    // read fails, the fields read before it keep their new values.
    if (!b.GetString(name, 47) || !b.GetBool(bHiddenEd) || !b.GetLong(source) || !Clock().Load(b))
        return false;
    SetTimeSource(source);
    InitDurationRepeat();
    return true;
}

bool CFXObjectAffector::Save(CStoreBuffer& b) {
    return b.StoreString(name) && b.StoreBool(bHiddenEd) && b.StoreLong(TimeSource) &&
           Clock().Save(b);
}

void CFXObjectAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    props->AddB("Object", "bHiddenEd", bHiddenEd, kReadBack);
    CPropertyEnum sources;
    sources.Add("System");
    sources.Add("Object");
    props->AddEnum("Affector", "TimeSource", sources, kReadBack);
    props->SetValEnum("Affector", "TimeSource", GetTimeSource());
    props->AddF("Affector", "StartTime", GetStartTime(), kReadBack);
    props->AddF("Affector", "DurationMin", GetMinDuration(), kReadBack);
    props->AddF("Affector", "DurationMax", GetMaxDuration(), kReadBack);
    props->AddF("Affector", "RepeatDelayMin", GetMinRepeatDelay(), kReadBack);
    props->AddF("Affector", "RepeatDelayMax", GetMaxRepeatDelay(), kReadBack);
}

void CFXObjectAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    auto mod = [&](const char* c, const char* n) { return props->IsModified(c, n); };
    if (mod("Object", "bHiddenEd")) bHiddenEd = props->GetValB("Object", "bHiddenEd");
    if (mod("Affector", "TimeSource")) SetTimeSource(props->GetValEnumI("Affector", "TimeSource"));
    // An edited start time also switches the affector on or off; the duration edits after it only
    // arm the state it leaves.
    if (mod("Affector", "StartTime")) SetStartTime(props->GetValF("Affector", "StartTime"));
    if (mod("Affector", "DurationMin")) SetMinDuration(props->GetValF("Affector", "DurationMin"));
    if (mod("Affector", "DurationMax")) SetMaxDuration(props->GetValF("Affector", "DurationMax"));
    if (mod("Affector", "RepeatDelayMin"))
        SetMinRepeatDelay(props->GetValF("Affector", "RepeatDelayMin"));
    if (mod("Affector", "RepeatDelayMax"))
        SetMaxRepeatDelay(props->GetValF("Affector", "RepeatDelayMax"));
}
