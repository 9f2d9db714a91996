#pragma once
// A 2D float vector: points and directions on screen and in the UI plane (+X right, +Y up).

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  // Throws std::out_of_range outside 0..1.
  float& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Vector2 index must be 0 or 1");
  }
  float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  // Unit length, or zero when too short to have a direction.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is near zero.
  static float Angle(Vector2 from, Vector2 to);
  // Angle in degrees, positive when `to` is counter-clockwise of `from`.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  static Vector2 Project(Vector2 v, Vector2 onNormal);
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  // `v` turned 90 degrees counter-clockwise.
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

  REFLECT(Vector2, FIELD(x), FIELD(y))
};

inline Vector2 operator+(Vector2 a, Vector2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(Vector2 a, Vector2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vector2 operator-(Vector2 v) {
  return {-v.x, -v.y};
}
inline Vector2 operator*(Vector2 v, float s) {
  return {v.x * s, v.y * s};
}
inline Vector2 operator*(float s, Vector2 v) {
  return {v.x * s, v.y * s};
}
inline Vector2 operator/(Vector2 v, float s) {
  return {v.x / s, v.y / s};
}
// Approximate: the squared distance is below 1e-5 squared.
inline bool operator==(Vector2 a, Vector2 b) {
  return (a - b).SqrMagnitude() < 9.99999944e-11f;
}
inline bool operator!=(Vector2 a, Vector2 b) {
  return !(a == b);
}

}  // namespace engine
