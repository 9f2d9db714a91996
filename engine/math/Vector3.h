/*
 * Supplies the arithmetic, products, interpolation and comparison for 3D points and directions.
 * Values are passed and returned by copy; only the compound assignments, Normalize and the
 * non-const index operator change a vector in place. Short operations are inline here, and those
 * with more steps are only declared. Lengths and distances all come down to SqrMagnitude, which is
 * the cheaper choice when only comparing lengths.
 */
#pragma once
// A 3D float vector in world space: left-handed, +X right, +Y up, +Z forward.

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // z keeps its member default of 0.
  constexpr Vector3(float x, float y) : x(x), y(y) {}
  // Explicit, so a Vector2 never turns into a Vector3 unnoticed in a call or an expression.
  constexpr explicit Vector3(Vector2 v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}
  // Drops z.
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  // Throws std::out_of_range outside 0..2.
  float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("Vector3 index must be 0, 1 or 2");
  }
  float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  // Unit length, or zero when too short to have a direction.
  Vector3 Normalized() const {
    float m = Magnitude();
    // The length test also keeps a zero vector from being divided by zero.
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross(Right, Up) == Forward, Cross(Up, Forward) == Right.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    // Order matters: swapping a and b negates the result, and parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    // t outside [0, 1] extrapolates along the line: from 0 to 10 with t = 1.5 gives 15.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Steps in a straight line and stops at target: from x = 0 towards x = 10 by 3 gives 3, and from
  // x = 9 gives 10.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is near zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle in degrees, signed by which side of `axis` the turn from `from` to `to` lies.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Shortens v to maxLength keeping its direction; a shorter v is returned as it is.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  // Zero when onNormal is zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  // What is left of v after removing its part along planeNormal, which need not be unit length
  // because Project divides by its squared length.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  // Mirrors direction in the plane with this normal, which must be unit length for the result to
  // keep its length.
  static Vector3 Reflect(Vector3 direction, Vector3 normal);

  REFLECT(Vector3, FIELD(x), FIELD(y), FIELD(z))
};

inline Vector3 operator+(Vector3 a, Vector3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(Vector3 a, Vector3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator-(Vector3 v) {
  return {-v.x, -v.y, -v.z};
}
inline Vector3 operator*(Vector3 v, float s) {
  return {v.x * s, v.y * s, v.z * s};
}
inline Vector3 operator*(float s, Vector3 v) {
  return {v.x * s, v.y * s, v.z * s};
}
// s should be nonzero: float division by zero yields infinities or NaN rather than an error.
inline Vector3 operator/(Vector3 v, float s) {
  return {v.x / s, v.y / s, v.z / s};
}
// Approximate: the squared distance is below 1e-5 squared.
inline bool operator==(Vector3 a, Vector3 b) {
  // Not transitive: x values 0, 0.000008 and 0.000016 match their neighbours, yet the first and
  // last differ. A NaN component makes this false, even against itself.
  return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector3 a, Vector3 b) {
  return !(a == b);
}

}  // namespace engine
