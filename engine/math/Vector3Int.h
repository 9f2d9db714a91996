/*
 * Holds three ints and does plain component-wise arithmetic on them, with no overflow checks and
 * no state beyond the components. Going to Vector3 takes an explicit conversion, and coming back
 * takes one of the three rounding functions, so the caller picks how fractions are lost. Equality
 * is exact, unlike Vector4's.
 */
#pragma once
// A 3D integer vector: grid cells and whole-unit positions.

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  // With two arguments z is 0, so (2, 3) gives the cell (2, 3, 0).
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
  // Exact for ints up to 2^24 in magnitude.
  constexpr explicit operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }
  constexpr Vector3 ToVector3() const { return static_cast<Vector3>(*this); }

  static constexpr Vector3Int Zero() { return {0, 0, 0}; }
  static constexpr Vector3Int One() { return {1, 1, 1}; }
  static constexpr Vector3Int Up() { return {0, 1, 0}; }
  static constexpr Vector3Int Down() { return {0, -1, 0}; }
  static constexpr Vector3Int Left() { return {-1, 0, 0}; }
  static constexpr Vector3Int Right() { return {1, 0, 0}; }
  static constexpr Vector3Int Forward() { return {0, 0, 1}; }
  static constexpr Vector3Int Back() { return {0, 0, -1}; }

  // Throws std::out_of_range outside 0..2.
  int& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    if (i == 2) return z;
    throw std::out_of_range("Vector3Int index must be 0, 1 or 2");
  }
  // Borrows the non-const version for its range check. Casting const away does no harm here
  // because the element is only read, and it is returned by value.
  int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

  // Computed in int: with 32-bit ints a single component of 46341 already overflows, since its
  // square passes 2147483647.
  int SqrMagnitude() const { return x * x + y * y + z * z; }
  // Converts to float first, so it does not go through the int products of SqrMagnitude.
  float Magnitude() const { return static_cast<Vector3>(*this).Magnitude(); }

  Vector3Int& operator+=(Vector3Int o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3Int& operator-=(Vector3Int o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3Int& operator*=(int s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }

  static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Picks per component, so the result may be neither input: (1, 5, 2) and (3, 0, 2) give (1, 0,
  // 2).
  static Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static Vector3Int FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  static Vector3Int RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }

  REFLECT(Vector3Int, FIELD(x), FIELD(y), FIELD(z))
};

inline Vector3Int operator+(Vector3Int a, Vector3Int b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3Int operator-(Vector3Int a, Vector3Int b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3Int operator-(Vector3Int v) {
  return {-v.x, -v.y, -v.z};
}
inline Vector3Int operator*(Vector3Int v, int s) {
  return {v.x * s, v.y * s, v.z * s};
}
inline Vector3Int operator*(int s, Vector3Int v) {
  return {v.x * s, v.y * s, v.z * s};
}
// Component by component like Scale, neither dot nor cross product: (1, 2, 3) * (4, 5, 6) is (4,
// 10, 18).
inline Vector3Int operator*(Vector3Int a, Vector3Int b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline bool operator==(Vector3Int a, Vector3Int b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(Vector3Int a, Vector3Int b) {
  return !(a == b);
}

}  // namespace engine
