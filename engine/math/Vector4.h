/*
 * Stores four floats and treats w like the other three in arithmetic, length, dot product and
 * comparison, so the w of a homogeneous point counts towards its length. The explicit conversions
 * to smaller vectors only drop components; they do not divide by w. Length, normalising and
 * distance all rest on SqrMagnitude, and equality is a distance test rather than a bitwise one.
 */
#pragma once
// A 4D float vector: homogeneous points, matrix columns and rows, packed shader parameters.

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // w keeps its default of 0, so a homogeneous point needs the four-argument form with w = 1.
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr explicit Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}
  constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
  // Drop w (and z).
  constexpr explicit operator Vector3() const { return {x, y, z}; }
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Throws std::out_of_range outside 0..3.
  float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    if (i == 3) return w;
    throw std::out_of_range("Vector4 index must be 0 to 3");
  }
  // Shares the non-const version's range check; the cast is harmless because the element is only
  // read and returned by value.
  float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  // Unit length, or zero when too short to have a direction.
  Vector4 Normalized() const {
    float m = Magnitude();
    // (0, 3, 0, 4) has length 5 and gives (0, 0.6, 0, 0.8). The threshold keeps tiny lengths out
    // of the division, and a NaN length fails the comparison too and gives zero.
    return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : Zero();
  }
  // Can leave the vector at zero, so callers can't count on unit length afterwards.
  void Normalize() { *this = Normalized(); }

  Vector4& operator+=(Vector4 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  Vector4& operator-=(Vector4 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  // s is not checked: under IEEE floats a zero gives infinities or NaN, not an exception.
  Vector4& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }

  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).Magnitude();
  }
  // t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8. At t = 1 rounding can leave the
  // result slightly off b.
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // Doesn't overshoot: a step at least as long as the remaining distance returns target itself.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  // Keeps the direction and shortens only: (0, 3, 0, 4) with maxLength 2 becomes (0, 1.2, 0, 1.6),
  // while shorter vectors come back unchanged.
  static Vector4 ClampMagnitude(Vector4 v, float maxLength);
  // Zero when onNormal is zero.
  static Vector4 Project(Vector4 v, Vector4 onNormal);

  REFLECT(Vector4, FIELD(x), FIELD(y), FIELD(z), FIELD(w))
};

inline Vector4 operator+(Vector4 a, Vector4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(Vector4 a, Vector4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(Vector4 v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
inline Vector4 operator*(Vector4 v, float s) {
  return {v.x * s, v.y * s, v.z * s, v.w * s};
}
inline Vector4 operator*(float s, Vector4 v) {
  return {v.x * s, v.y * s, v.z * s, v.w * s};
}
inline Vector4 operator/(Vector4 v, float s) {
  return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// Approximate: the squared distance is below 1e-5 squared.
inline bool operator==(Vector4 a, Vector4 b) {
  // Not transitive: three points in a row 6e-6 apart equal their neighbours, but the ends, 1.2e-5
  // apart, differ. A vector holding NaN is unequal even to itself.
  return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector4 a, Vector4 b) {
  return !(a == b);
}

}  // namespace engine
