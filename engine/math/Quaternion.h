#pragma once
// A rotation as a unit quaternion (x, y, z vector part, w scalar part).
// World axes are left-handed, +X right, +Y up, +Z forward; a positive angle about an axis turns
// clockwise when looking along the axis, so Euler(0, 90, 0) * Forward() == Right() and
// Euler(90, 0, 0) * Forward() == Down(). Euler angles are degrees, applied Z first, then X, then Y.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;  // a default quaternion is the identity, not the zero quaternion

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation about Z by z, then X by x, then Y by y (degrees): Euler(x, y, z) == qY * qX * qZ.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
  // At x = +-90 the Z and Y turns share an axis; the whole turn is then put in y and z is 0.
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }

  // Rotation of angleDegrees about axis; Identity when the axis is zero.
  static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  // Angle in degrees [0, 360] and unit axis; for no rotation, angle 0 and axis Right().
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

  // Rotation turning +Z to `forward` and +Y as close to `upwards` as possible.
  // Identity when forward is zero; an arbitrary up is chosen when forward and upwards are parallel.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
  // The shortest rotation taking direction `from` to direction `to`; Identity when either is zero.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations, [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  // The opposite rotation (the conjugate scaled by the inverse squared norm).
  static Quaternion Inverse(Quaternion q);
  // Unit length; Identity when the quaternion is (near) zero.
  static Quaternion Normalize(Quaternion q);
  Quaternion Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // Spherical interpolation along the shorter arc; t clamped to [0, 1] except in the Unclamped form.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shorter arc: cheaper, not constant speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns `from` towards `to` by at most maxDegreesDelta degrees (a negative delta turns away).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  REFLECT(Quaternion, FIELD(x), FIELD(y), FIELD(z), FIELD(w))
};

// Composition: (a * b) * v == a * (b * v), so b is applied first.
inline Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// `v` rotated by a unit quaternion.
inline Vector3 operator*(Quaternion q, Vector3 v) {
  Vector3 u(q.x, q.y, q.z);
  Vector3 t = 2.0f * Vector3::Cross(u, v);
  return v + q.w * t + Vector3::Cross(u, t);
}

// The same rotation: q and -q are equal, as are quaternions less than about 0.16 degrees apart.
inline bool operator==(Quaternion a, Quaternion b) {
  return Mathf::Abs(Quaternion::Dot(a, b)) > 1.0f - 1e-6f;
}
inline bool operator!=(Quaternion a, Quaternion b) {
  return !(a == b);
}

}  // namespace engine
