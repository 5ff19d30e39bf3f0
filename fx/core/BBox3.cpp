/*
 * Keeps the eight corners in step with the two extreme points. Code that changes vMin or vMax
 * directly must call UpdateCorners afterwards, or the corners go stale.
 */
#include "fx/core/BBox3.h"

#include <algorithm>

void bbox3::grow(const bbox3& other) {
    // Per axis, -1..2 grown by 0..5 becomes -1..5.
    vMin.x = std::min(vMin.x, other.vMin.x);
    vMin.y = std::min(vMin.y, other.vMin.y);
    vMin.z = std::min(vMin.z, other.vMin.z);
    vMax.x = std::max(vMax.x, other.vMax.x);
    vMax.y = std::max(vMax.y, other.vMax.y);
    vMax.z = std::max(vMax.z, other.vMax.z);
    UpdateCorners();
}

void bbox3::UpdateCorners() {
    const vector3& a = vMin;
    const vector3& b = vMax;
    vCorners[0] = vector3(a.x, a.y, a.z);
    vCorners[1] = vector3(a.x, b.y, a.z);
    vCorners[2] = vector3(b.x, b.y, a.z);
    vCorners[3] = vector3(b.x, a.y, a.z);
    vCorners[4] = vector3(b.x, b.y, b.z);
    vCorners[5] = vector3(a.x, b.y, b.z);
    vCorners[6] = vector3(a.x, a.y, b.z);
    vCorners[7] = vector3(b.x, a.y, b.z);
}
