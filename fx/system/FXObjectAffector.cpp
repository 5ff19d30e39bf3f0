#include "fx/system/FXObjectAffector.h"

#include <cstring>

#include "fx/core/ObjectProperties.h"
#include "fx/core/PropertyEnum.h"
#include "fx/core/Random.h"
#include "fx/core/StoreBuffer.h"
#include "fx/system/FXStageObject.h"
#include "fx/system/FXSystemObject.h"

namespace {
constexpr int kReadBack = 1;
}

namespace fxaffect {

vector3 ObjectPosition(CFXStageObject* object) {
    return object->worldObject->GetPosition() + object->displacement;
}

bool Skipped(const CFXStageObject* object) {
    return !object->worldObject || !object->worldObject->bEnabled || object->IgnoreAffectors;
}

bool Unlimited(float maxRadius) {
    const double r = maxRadius;
    return r * r >= 3.4e28;
}

}  // namespace fxaffect

void CFXObjectAffector::SetName(const char* text) {
    if (!text) text = "";
    std::strncpy(name, text, sizeof(name) - 1);
    name[sizeof(name) - 1] = '\0';
}

vector3 CFXObjectAffector::OwnerPosition() const {
    return owner ? owner->GetPosition() : vector3();
}

void CFXObjectAffector::InitDurationRepeat() {
    if (active) {
        durationCountdown = DurationMin == DurationMax
                                ? DurationMin
                                : DurationMin + RandFloat() * (DurationMax - DurationMin);
    } else {
        repeatCountdown = RepeatDelayMin == RepeatDelayMax
                              ? RepeatDelayMin
                              : RepeatDelayMax + RandFloat() * (RepeatDelayMin - RepeatDelayMax);
    }
}

void CFXObjectAffector::SetEnabled(bool b) {
    active = b;
    InitDurationRepeat();
}

void CFXObjectAffector::SetStartTime(float t) {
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
    InitDurationRepeat();
}

void CFXObjectAffector::SetMaxDuration(float d) {
    DurationMax = d;
    InitDurationRepeat();
}

void CFXObjectAffector::AffectFXObjects(CFXSystemStage*, float dt) {
    lastDt = dt;
    if (active) {
        if (DurationMax == 0.0f) return;
        durationCountdown -= dt;
        if (durationCountdown <= 0.0f) SetEnabled(false);
    } else if (startCountdown != 0.0f) {
        startCountdown -= dt;
        if (startCountdown <= 0.0f) {
            SetEnabled(true);
            startCountdown = 0.0f;
        }
    } else if (RepeatDelayMax != 0.0f) {
        repeatCountdown -= dt;
        if (repeatCountdown <= 0.0f) SetEnabled(true);
    }
}

bool CFXObjectAffector::Load(CStoreBuffer& b) {
    int source = 0;
    if (!b.GetString(name, 47) || !b.GetBool(bHiddenEd) || !b.GetLong(source) ||
        !b.GetFloat(StartTime) || !b.GetFloat(DurationMin) || !b.GetFloat(DurationMax) ||
        !b.GetFloat(durationCountdown) || !b.GetFloat(RepeatDelayMin) ||
        !b.GetFloat(RepeatDelayMax) || !b.GetFloat(repeatCountdown))
        return false;
    SetTimeSource(source);
    InitDurationRepeat();
    return true;
}

bool CFXObjectAffector::Save(CStoreBuffer& b) {
    return b.StoreString(name) && b.StoreBool(bHiddenEd) && b.StoreLong(TimeSource) &&
           b.StoreFloat(StartTime) && b.StoreFloat(DurationMin) && b.StoreFloat(DurationMax) &&
           b.StoreFloat(durationCountdown) && b.StoreFloat(RepeatDelayMin) &&
           b.StoreFloat(RepeatDelayMax) && b.StoreFloat(repeatCountdown);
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
    if (mod("Affector", "StartTime")) SetStartTime(props->GetValF("Affector", "StartTime"));
    if (mod("Affector", "DurationMin")) SetMinDuration(props->GetValF("Affector", "DurationMin"));
    if (mod("Affector", "DurationMax")) SetMaxDuration(props->GetValF("Affector", "DurationMax"));
    if (mod("Affector", "RepeatDelayMin"))
        SetMinRepeatDelay(props->GetValF("Affector", "RepeatDelayMin"));
    if (mod("Affector", "RepeatDelayMax"))
        SetMaxRepeatDelay(props->GetValF("Affector", "RepeatDelayMax"));
}
