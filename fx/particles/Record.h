#pragma once

#include "fx/core/StoreBuffer.h"
#include "fx/core/Vector3.h"
#include "fx/core/Vector4.h"

// Typed record helpers for the vector and colour fields of the effect records: consecutive
// floats, each read or written in order; false at the first failure.
inline bool GetVec3(CStoreBuffer& b, vector3& v) {
    return b.GetFloat(v.x) && b.GetFloat(v.y) && b.GetFloat(v.z);
}
inline bool StoreVec3(CStoreBuffer& b, vector3 v) {
    return b.StoreFloat(v.x) && b.StoreFloat(v.y) && b.StoreFloat(v.z);
}
inline bool GetColor4(CStoreBuffer& b, color4& c) {
    return b.GetFloat(c.r) && b.GetFloat(c.g) && b.GetFloat(c.b) && b.GetFloat(c.a);
}
inline bool StoreColor4(CStoreBuffer& b, color4 c) {
    return b.StoreFloat(c.r) && b.StoreFloat(c.g) && b.StoreFloat(c.b) && b.StoreFloat(c.a);
}
inline bool StoreFloatValue(CStoreBuffer& b, float f) { return b.StoreFloat(f); }
inline bool StoreBoolValue(CStoreBuffer& b, bool v) { return b.StoreBool(v); }
inline bool StoreLongValue(CStoreBuffer& b, int v) { return b.StoreLong(v); }
inline bool StoreULongValue(CStoreBuffer& b, unsigned int v) { return b.StoreULong(v); }
