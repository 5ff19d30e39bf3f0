// The editable property rows of the particle system, its emitters and the affector base.
#include <initializer_list>

#include "fx/core/ObjectProperties.h"
#include "fx/core/PropertyEnum.h"
#include "fx/particles/AreaEmitters.h"
#include "fx/particles/LineEmitter.h"
#include "fx/particles/ParticleSystem.h"

namespace {

// Passed with every row added below, so all of them carry the same flag.
constexpr int kReadBack = 1;

// Adds a drop-down row and sets its current choice. The names are added in list order and selected
// is a position in that list, so the order must match the numbers the field stores: reordering the
// names would change what saved values mean.
void AddChoices(CObjectProperties* props, const char* category, const char* name,
                std::initializer_list<const char*> names, int selected) {
    CPropertyEnum choices;
    for (const char* n : names) choices.Add(n);
    props->AddEnum(category, name, choices, kReadBack);
    props->SetValEnum(category, name, selected);
}

// Pulls a fraction outside 0 to 1 back just inside the range: -0.5 gives 0.001 and 1.5 gives
// 0.999. Values from 0 to 1, both ends included, pass unchanged.
float Clamp01Open(float v) { return v < 0.0f ? 0.001f : (v > 1.0f ? 0.999f : v); }

}  // namespace

void CParticleSystem::GetObjectProperties(CObjectProperties* props) {
    if (!props) return;
    CVisualFXObject::GetObjectProperties(props);
    const char* cat = "Particle System";
    // The row shows the extent of the box, not its corners: a box from (-1, -1, -1) to (1, 1, 1)
    // reads (2, 2, 2). SetObjectProperties hands the edited extent to SetSize.
    props->AddVec3(cat, "PSysSize", bbox.vMax - bbox.vMin, kReadBack);
    props->AddI(cat, "MaxParticles", maxParticles, kReadBack);
    props->AddB(cat, "DepthSort", bDepthSort, kReadBack);
    props->AddB(cat, "ParticlesInWorldSpace", bParticlesInWorldSpace, kReadBack);
    AddChoices(props, cat, "ParticlesOrientation", {"View", "Aimed", "X axis", "Y axis", "Z axis"},
               particlesOrientation);
    props->AddF(cat, "InitialForwardTime", initialForwardTime, kReadBack);
}

// Applies the base object's rows first, then those of the particle system. With all set, each row
// is read whether or not it was modified, so the table has to hold the full set that
// GetObjectProperties adds.
void CParticleSystem::SetObjectProperties(CObjectProperties* props, bool all) {
    if (!props) return;
    CVisualFXObject::SetObjectProperties(props, all);
    const char* cat = "Particle System";
    // Rows are found by category and name, so these strings must match those in
    // GetObjectProperties exactly.
    auto want = [&](const char* n) { return all || props->IsModified(cat, n); };
    if (want("PSysSize")) SetSize(props->GetValVec3(cat, "PSysSize"));
    if (want("MaxParticles")) SetMaxParticles(props->GetValI(cat, "MaxParticles"), true);
    if (want("DepthSort")) bDepthSort = props->GetValB(cat, "DepthSort");
    if (want("ParticlesInWorldSpace"))
        bParticlesInWorldSpace = props->GetValB(cat, "ParticlesInWorldSpace");
    if (want("ParticlesOrientation")) {
        const int o = props->GetValEnumI(cat, "ParticlesOrientation");
        // An index outside the list, such as -1 or 7, falls back to 0, the View choice, so the
        // field never takes an unknown mode from the table.
        particlesOrientation = o >= 0 && o <= PARTICLES_ORIENTATION_Z_AXIS ? o : 0;
    }
    if (want("InitialForwardTime"))
        SetInitialForwardTime(props->GetValF(cat, "InitialForwardTime"));
}

// Fills the table with the rows common to all emitters. Values come from the accessors, so the
// table holds the units those use, not the raw fields.
void CParticleEmitter::GetProperties(CObjectProperties* props) {
    if (!props) return;
    // Because the table is emptied here, a derived emitter must call this method before it adds
    // its own rows; called afterwards, it would erase them.
    props->RemoveAll();
    props->AddB("Object", "bHiddenEd", bHiddenEd, kReadBack);
    props->AddVec3("General", "Position", GetPosition(), kReadBack);
    props->AddVec3("General", "Direction", GetDirection(), kReadBack);
    props->AddF("General", "ParticleSize", GetParticleSize(), kReadBack);
    props->AddF("General", "EmissionRate", GetEmissionRate(), kReadBack);
    props->AddColor("Color", "RangeStart", GetColorRangeStart(), kReadBack);
    props->AddColor("Color", "RangeEnd", GetColorRangeEnd(), kReadBack);
    props->AddF("Emitter", "StartTime", GetStartTime(), kReadBack);
    // Shown in degrees: a stored half-angle of 0.5 radians reads about 28.65, and SetAngle
    // converts it back.
    props->AddF("Emitter", "Angle", GetAngle(), kReadBack);
    props->AddF("Emitter", "MinSpeed", GetMinParticleVelocity(), kReadBack);
    props->AddF("Emitter", "MaxSpeed", GetMaxParticleVelocity(), kReadBack);
    props->AddF("Emitter", "MinTimeToLive", GetMinTimeToLive(), kReadBack);
    props->AddF("Emitter", "MaxTimeToLive", GetMaxTimeToLive(), kReadBack);
    props->AddF("Emitter", "DurationMin", GetMinDuration(), kReadBack);
    props->AddF("Emitter", "DurationMax", GetMaxDuration(), kReadBack);
    props->AddF("Emitter", "RepeatDelayMin", GetMinRepeatDelay(), kReadBack);
    props->AddF("Emitter", "RepeatDelayMax", GetMaxRepeatDelay(), kReadBack);
}

// Writes back just the rows marked modified, so untouched settings keep their exact values and
// avoid a round trip through the table, which for the angle would include two rounded conversions.
void CParticleEmitter::SetProperties(CObjectProperties* props) {
    if (!props) return;
    auto mod = [&](const char* c, const char* n) { return props->IsModified(c, n); };
    if (mod("Object", "bHiddenEd")) bHiddenEd = props->GetValB("Object", "bHiddenEd");
    if (mod("General", "Position")) SetPosition(props->GetValVec3("General", "Position"));
    // SetDirection also normalises the vector and rebuilds perpendicular, which
    // GenEmissionDirection needs; assigning the field directly would leave the two out of step.
    if (mod("General", "Direction")) SetDirection(props->GetValVec3("General", "Direction"));
    if (mod("General", "ParticleSize")) SetParticleSize(props->GetValF("General", "ParticleSize"));
    if (mod("General", "EmissionRate")) SetEmissionRate(props->GetValF("General", "EmissionRate"));
    if (mod("Color", "RangeStart")) SetColorRangeStart(props->GetValColor("Color", "RangeStart"));
    if (mod("Color", "RangeEnd")) SetColorRangeEnd(props->GetValColor("Color", "RangeEnd"));
    if (mod("Emitter", "Angle")) SetAngle(props->GetValF("Emitter", "Angle"));
    // Minimum and maximum are applied separately and not compared here. GenEmissionVelocity copes
    // with either order, since it interpolates: 3 and 1 with a draw of 0.5 give 2.
    if (mod("Emitter", "MinSpeed")) SetMinParticleVelocity(props->GetValF("Emitter", "MinSpeed"));
    if (mod("Emitter", "MaxSpeed")) SetMaxParticleVelocity(props->GetValF("Emitter", "MaxSpeed"));
    if (mod("Emitter", "StartTime")) SetStartTime(props->GetValF("Emitter", "StartTime"));
    if (mod("Emitter", "MinTimeToLive"))
        SetMinTimeToLive(props->GetValF("Emitter", "MinTimeToLive"));
    if (mod("Emitter", "MaxTimeToLive"))
        SetMaxTimeToLive(props->GetValF("Emitter", "MaxTimeToLive"));
    // The bounds arrive one at a time: when a range of 0.1 to 0.2 becomes 0.5 to 0.8, the old
    // maximum 0.2 is still in place while SetMinDuration runs.
    if (mod("Emitter", "DurationMin")) SetMinDuration(props->GetValF("Emitter", "DurationMin"));
    if (mod("Emitter", "DurationMax")) SetMaxDuration(props->GetValF("Emitter", "DurationMax"));
    if (mod("Emitter", "RepeatDelayMin"))
        SetMinRepeatDelay(props->GetValF("Emitter", "RepeatDelayMin"));
    if (mod("Emitter", "RepeatDelayMax"))
        SetMaxRepeatDelay(props->GetValF("Emitter", "RepeatDelayMax"));
}

void CAreaEmitter::GetProperties(CObjectProperties* props) {
    if (!props) return;
    // The base call comes first because it empties the table.
    CParticleEmitter::GetProperties(props);
    props->AddVec3("Area Emitter", "AreaSize", areaSize, kReadBack);
}

void CAreaEmitter::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleEmitter::SetProperties(props);
    if (props->IsModified("Area Emitter", "AreaSize"))
        SetSize(props->GetValVec3("Area Emitter", "AreaSize"));
}

// Each level calls the one above it before adding its own rows, so the table is emptied once, then
// filled with the common rows, AreaSize and finally InnerSize.
void CHollowEllipsoidEmitter::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CAreaEmitter::GetProperties(props);
    props->AddVec3("Area Emitter", "InnerSize", innerSize, kReadBack);
}

void CHollowEllipsoidEmitter::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CAreaEmitter::SetProperties(props);
    // Returning here loses nothing: the base call has already applied the other modified rows.
    if (!props->IsModified("Area Emitter", "InnerSize")) return;
    const vector3 v = props->GetValVec3("Area Emitter", "InnerSize");
    // Each axis is limited on its own: (-1, 0.5, 2) becomes (0.001, 0.5, 0.999).
    SetInnerSize(Clamp01Open(v.x), Clamp01Open(v.y), Clamp01Open(v.z));
}

void CRingEmitter::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CAreaEmitter::GetProperties(props);
    // Has the same category and name as the hollow ellipsoid's row but holds two components, so
    // SetProperties must read it with GetValVec2. A table filled by one of these emitters does not
    // suit the other.
    props->AddVec2("Area Emitter", "InnerSize", innerSize, kReadBack);
}

void CRingEmitter::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CAreaEmitter::SetProperties(props);
    if (!props->IsModified("Area Emitter", "InnerSize")) return;
    const vector2 v = props->GetValVec2("Area Emitter", "InnerSize");
    SetInnerSize(Clamp01Open(v.x), Clamp01Open(v.y));
}

void CLineEmitter::GetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleEmitter::GetProperties(props);
    props->AddVec3("Line", "Start", lineStart, kReadBack);
    props->AddVec3("Line", "End", lineEnd, kReadBack);
    // The list order gives the stored numbers: Random is 0, Uniform 1 and Constant 2.
    AddChoices(props, "Line", "Distribution", {"Random", "Uniform", "Constant"}, distribution);
    props->AddF("Line", "ConstDist", constDist, kReadBack);
}

void CLineEmitter::SetProperties(CObjectProperties* props) {
    if (!props) return;
    CParticleEmitter::SetProperties(props);
    // The end points are plain fields written directly and independently, so moving one leaves the
    // other where it was.
    if (props->IsModified("Line", "Start")) lineStart = props->GetValVec3("Line", "Start");
    if (props->IsModified("Line", "End")) lineEnd = props->GetValVec3("Line", "End");
    if (props->IsModified("Line", "Distribution"))
        distribution = props->GetValEnumI("Line", "Distribution");
    if (props->IsModified("Line", "ConstDist")) SetConstDist(props->GetValF("Line", "ConstDist"));
}

// Unlike the emitter version, this does not empty the table: rows already in it stay, and these
// are added to them. The timing rows sit under "Affector" instead of "Emitter", so SetProperties
// has to ask for that category.
void CParticleAffector::GetProperties(CObjectProperties* props) {
    if (!props) return;
    props->AddB("Object", "bHiddenEd", bHiddenEd, kReadBack);
    props->AddF("Affector", "StartTime", GetStartTime(), kReadBack);
    props->AddF("Affector", "DurationMin", GetMinDuration(), kReadBack);
    props->AddF("Affector", "DurationMax", GetMaxDuration(), kReadBack);
    props->AddF("Affector", "RepeatDelayMin", GetMinRepeatDelay(), kReadBack);
    props->AddF("Affector", "RepeatDelayMax", GetMaxRepeatDelay(), kReadBack);
}

// Rows not marked modified are skipped, so the matching timers keep their settings.
void CParticleAffector::SetProperties(CObjectProperties* props) {
    if (!props) return;
    if (props->IsModified("Object", "bHiddenEd")) bHiddenEd = props->GetValB("Object", "bHiddenEd");
    if (props->IsModified("Affector", "StartTime"))
        SetStartTime(props->GetValF("Affector", "StartTime"));
    if (props->IsModified("Affector", "DurationMin"))
        SetMinDuration(props->GetValF("Affector", "DurationMin"));
    if (props->IsModified("Affector", "DurationMax"))
        SetMaxDuration(props->GetValF("Affector", "DurationMax"));
    if (props->IsModified("Affector", "RepeatDelayMin"))
        SetMinRepeatDelay(props->GetValF("Affector", "RepeatDelayMin"));
    if (props->IsModified("Affector", "RepeatDelayMax"))
        SetMaxRepeatDelay(props->GetValF("Affector", "RepeatDelayMax"));
}

// Returns false and leaves the table alone when the index gives no emitter. The call is virtual,
// so a ring or line emitter adds its own rows too. True tells only that the emitter was found:
// with a null props the GetProperties methods above simply return.
bool CParticleSystem::GetEmitterProperties(int index, CObjectProperties* props) {
    CParticleEmitter* e = GetEmitter(index);
    if (!e) return false;
    e->GetProperties(props);
    return true;
}

// The table should have been filled from the same kind of emitter, since the virtual call looks up
// that kind's rows by category and name.
bool CParticleSystem::SetEmitterProperties(int index, CObjectProperties* props) {
    CParticleEmitter* e = GetEmitter(index);
    if (!e) return false;
    e->SetProperties(props);
    return true;
}

bool CParticleSystem::GetAffectorProperties(int index, CObjectProperties* props) {
    CParticleAffector* a = GetAffector(index);
    if (!a) return false;
    a->GetProperties(props);
    return true;
}

// Like the emitter version, true means the affector exists, not that a row was changed; a table
// without modified rows also gives true.
bool CParticleSystem::SetAffectorProperties(int index, CObjectProperties* props) {
    CParticleAffector* a = GetAffector(index);
    if (!a) return false;
    a->SetProperties(props);
    return true;
}
