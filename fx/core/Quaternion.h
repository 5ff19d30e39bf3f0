#pragma once

#include "fx/core/Matrix33.h"
#include "fx/core/Matrix44.h"
#include "fx/core/Vector3.h"

// Rotation quaternion (w, x, y, z), scalar first. A unit quaternion
// (cos(a/2), sin(a/2) axis) turns by a radians about the axis, right-handed; products compose
// like matrices: (p * q) applied to v is p applied to (q applied to v).
class quaternion {
  public:
    float w, x, y, z;

    static const quaternion IDENTITY;
    static const quaternion ZERO;
    static const float ms_fEpsilon;  // small-angle threshold

    quaternion() : w(1.0f), x(0.0f), y(0.0f), z(0.0f) {}
    quaternion(float aw, float ax, float ay, float az) : w(aw), x(ax), y(ay), z(az) {}

    void FromRotationMatrix(const matrix33& m);
    void FromRotationMatrix(const matrix44& m);  // upper-left 3x3 block
    void ToRotationMatrix(matrix33& m) const;
    void ToRotationMatrix(matrix44& m) const;
    // The axis is used as given (not normalised).
    void FromAngleAxis(const float& angle, const vector3& axis);
    void SetRotateAxisAngle(const vector3& axis, float angle) { FromAngleAxis(angle, axis); }
    void ToAngleAxis(float& angle, vector3& axis) const;
    void FromAxes(const vector3* axes);
    void FromAxes(const vector3& xAxis, const vector3& yAxis, const vector3& zAxis);
    void ToAxes(vector3* axes) const;
    void ToAxes(vector3& xAxis, vector3& yAxis, vector3& zAxis) const;
    void SetRotateX(float a);
    void SetRotateY(float a);
    void SetRotateZ(float a);
    // qY(ay) * qX(ax) * qZ(az): the inverse of ToYawPitchRoll in radians.
    void SetRotateXYZ(float ax, float ay, float az);
    // YXZ Euler angles of the rotation (yaw about y, pitch about x, roll about z). With degrees
    // they are in degrees and, with wrap, brought into [0, 360); without degrees wrap is ignored.
    void ToYawPitchRoll(float& yaw, float& pitch, float& roll, bool degrees, bool wrap) const;
    // The shortest-arc rotation taking from onto to. Normalises both arguments in place.
    void GetRotationTo(vector3& from, vector3& to);

    quaternion& operator*=(const quaternion& q);
    quaternion operator*(const quaternion& q) const;
    quaternion operator+(const quaternion& q) const;
    quaternion operator-(const quaternion& q) const;
    quaternion operator-() const { return quaternion(-w, -x, -y, -z); }
    quaternion operator*(float s) const { return quaternion(w * s, x * s, y * s, z * s); }
    void Scale(float s);
    // The vector turned by this (unit) quaternion. Inline: the particle drawing turns every
    // world-space particle by its own quaternion.
    vector3 operator*(const vector3& v) const {
        const vector3 u(x, y, z);
        const vector3 t = u.cross(v);
        return v + t * (2.0f * w) + u.cross(t) * 2.0f;
    }
    bool operator==(const quaternion& q) const {
        return w == q.w && x == q.x && y == q.y && z == q.z;
    }

    float Dot(const quaternion& q) const { return w * q.w + x * q.x + y * q.y + z * q.z; }
    float Norm() const { return w * w + x * x + y * y + z * z; }  // squared length
    float Magnitude() const;
    void Normalize();  // zero becomes the identity
    quaternion Inverse() const;
    quaternion UnitInverse() const { return quaternion(w, -x, -y, -z); }
    quaternion Exp() const;
    quaternion Log() const;

    void Slerp(float t, const quaternion& p, const quaternion& q);
    void SlerpExtraSpins(float t, const quaternion& p, const quaternion& q, int spins);
    void Intermediate(const quaternion& q0, const quaternion& q1, const quaternion& q2,
                      quaternion& a, quaternion& b);
    void Squad(float t, const quaternion& p, const quaternion& a, const quaternion& b,
               const quaternion& q);
};

inline quaternion operator*(float s, const quaternion& q) { return q * s; }
