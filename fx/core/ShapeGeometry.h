#pragma once

#include <cmath>

#include "fx/core/Vector3.h"
#include "fx/core/Vector4.h"

// The shape tests the particle affectors and the effect-object affectors share: planes,
// axis-aligned boxes, spheres, the horizontal rectangle of the rectangle shapes, and the turn
// and pull of the vortex and orbit-line fields. Lengths are points, angles radians.
namespace shapegeom {

// Signed distance of p from the plane through k with the unit normal n: positive on the side
// the normal points to.
inline float PlaneDistance(const vector3& n, const vector3& k, const vector3& p) {
    return n.dot(p) - n.dot(k);
}

// True when the step from p0 to p1 crosses that plane (the two ends on strictly opposite
// sides); d0 and d1 are the two ends' signed distances.
inline bool CrossesPlane(const vector3& n, const vector3& k, const vector3& p0, const vector3& p1,
                         float& d0, float& d1) {
    const float nk = n.dot(k);
    d0 = n.dot(p0) - nk;
    d1 = n.dot(p1) - nk;
    return d0 * d1 < 0.0f;
}

// Where the path p0 + v t meets that plane, p0 being d0 from it: true when the point lies on
// the rectangle centred on k, size.x along world x and size.y along world z. A path along the
// plane, or a zero-sized rectangle (NaN), never hits.
inline bool HitsRectangle(const vector3& n, const vector3& k, const vector3& p0, const vector3& v,
                          float d0, const vector2& size) {
    const float nv = n.dot(v);
    if (nv == 0.0f) return false;
    const vector3 l = p0 + v * (-d0 / nv) - k;
    const float u = l.x / size.x + 0.5f;
    const float w = l.z / size.y + 0.5f;
    return u >= 0.0f && u <= 1.0f && w >= 0.0f && w <= 1.0f;
}

// Inside the axis-aligned box of the full size centred on k, faces included.
inline bool InsideBox(const vector3& p, const vector3& k, const vector3& size) {
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] * 0.5f;
        if (p[axis] < k[axis] - half || p[axis] > k[axis] + half) return false;
    }
    return true;
}

// Inside the sphere of the radius around k, surface included.
inline bool InsideSphere(const vector3& p, const vector3& k, float radius) {
    return (p - k).lensquared() <= radius * radius;
}

// The unit vector d / |d| from a sphere's centre, or straight up when d is shorter than
// 0.001 and has no usable direction.
inline vector3 OutwardNormal(const vector3& d) {
    const float len = sqrtf(d.lensquared());
    return len > 0.001f ? d / len : vector3(0.0f, 1.0f, 0.0f);
}

// The vector from p to the nearest point of the line through k along the unit axis a.
inline vector3 PullToLine(const vector3& p, const vector3& k, const vector3& a) {
    const vector3 q = p - k;
    return a * a.dot(q) - q;
}

// The vector u turned by theta about the unit axis a (right-handed). The turn is linear, so u
// may have any length: turning d itself spares a division and a square root per particle
// over turning d / |d| and scaling back.
inline vector3 TurnAbout(const vector3& a, const vector3& u, float theta) {
    const vector3 along = a * a.dot(u);
    const vector3 w = u - along;
    return along + w * cosf(theta) + a.cross(w) * sinf(theta);
}

}  // namespace shapegeom
