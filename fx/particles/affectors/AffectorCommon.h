#pragma once

#include <cmath>
#include <initializer_list>

#include "fx/core/ObjectProperties.h"
#include "fx/core/PropertyEnum.h"
#include "fx/core/StoreBuffer.h"
#include "fx/core/Vector3.h"
#include "fx/core/Vector4.h"
#include "fx/particles/Particle.h"

// Small shared pieces of the affector families: the "no limit" test, the steering step, the
// two-float record field and the property-row helpers.
namespace affector {

// Property rows that the setter reads back.
constexpr int kReadBack = 1;

// A radius, squared radius or look-ahead at or above 3.4e28 (tested in double precision)
// means no limit at all.
inline bool IsUnlimited(float value) { return static_cast<double>(value) >= 3.4e28; }

// A divisor of a force falloff that may be used: not zero and finite. An epsilon of 0 (or a
// negative one) read from a file can make the falloff's divisor vanish; the particle or pair
// is then skipped instead of getting a velocity that is not a number.
inline bool UsableDivisor(float divisor) {
    return std::fabs(divisor) > 0.0f && std::isfinite(divisor);
}

// Turns v towards the unit direction e by the strength k and keeps its speed (points per
// second). A particle at rest has no direction and is left alone.
inline void Steer(vector3& v, const vector3& e, float k) {
    const float speed = v.len();
    if (speed == 0.0f) return;
    const vector3 u = v / speed + e * k;
    const float ulen = u.len();
    if (ulen == 0.0f) return;
    v = u * (speed / ulen);
}

inline bool GetVec2(CStoreBuffer& b, vector2& v) { return b.GetFloat(v.x) && b.GetFloat(v.y); }
inline bool StoreVec2(CStoreBuffer& b, const vector2& v) {
    return b.StoreFloat(v.x) && b.StoreFloat(v.y);
}

// An enumeration row with the given choices, selecting `selected`.
inline void AddChoices(CObjectProperties* props, const char* category, const char* name,
                       std::initializer_list<const char*> names, int selected) {
    CPropertyEnum choices;
    for (const char* n : names) choices.Add(n);
    props->AddEnum(category, name, choices, kReadBack);
    props->SetValEnum(category, name, selected);
}

// Read-back of a modified row straight into a field; untouched when the row was not changed.
inline void ReadF(CObjectProperties* p, const char* c, const char* n, float& v) {
    if (p->IsModified(c, n)) v = p->GetValF(c, n);
}
inline void ReadB(CObjectProperties* p, const char* c, const char* n, bool& v) {
    if (p->IsModified(c, n)) v = p->GetValB(c, n);
}
inline void ReadV3(CObjectProperties* p, const char* c, const char* n, vector3& v) {
    if (p->IsModified(c, n)) v = p->GetValVec3(c, n);
}
inline void ReadV2(CObjectProperties* p, const char* c, const char* n, vector2& v) {
    if (p->IsModified(c, n)) v = p->GetValVec2(c, n);
}

}  // namespace affector
