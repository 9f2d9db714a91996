/*
 * Integer pairs with component-wise arithmetic and exact comparison, unlike the tolerant equality
 * of Vector2. Going to Vector2 takes an explicit cast or ToVector2; coming back, the caller picks
 * floor, ceiling or nearest. The arithmetic is plain int, so results must fit in an int.
 */
#pragma once
// A 2D integer vector: grid cells, pixel sizes, screen coordinates in whole pixels.

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  // Exact for ints up to 2^24 in magnitude.
  constexpr explicit operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  constexpr Vector2 ToVector2() const { return static_cast<Vector2>(*this); }

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  static constexpr Vector2Int Up() { return {0, 1}; }
  static constexpr Vector2Int Down() { return {0, -1}; }
  static constexpr Vector2Int Left() { return {-1, 0}; }
  static constexpr Vector2Int Right() { return {1, 0}; }

  // Throws std::out_of_range outside 0..1.
  int& operator[](int i) {
    if (i == 0) return x;
    if (i == 1) return y;
    throw std::out_of_range("Vector2Int index must be 0 or 1");
  }
  // The cast reuses the bounds check above; the element is only read and returned by value.
  int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

  // The sum must fit in an int, which holds while both components are within 32767 of zero.
  int SqrMagnitude() const { return x * x + y * y; }
  // Each product is formed in float, so large components do not overflow as they could in
  // SqrMagnitude; (3, 4) gives 5.
  float Magnitude() const { return Mathf::Sqrt(static_cast<float>(x) * x + static_cast<float>(y) * y); }

  Vector2Int& operator+=(Vector2Int o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2Int& operator-=(Vector2Int o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2Int& operator*=(int s) {
    x *= s;
    y *= s;
    return *this;
  }

  static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // Floor keeps grid cells even across zero: -0.5 falls in cell -1, where a plain int cast would
  // put it in cell 0 along with 0.5.
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

  REFLECT(Vector2Int, FIELD(x), FIELD(y))
};

inline Vector2Int operator+(Vector2Int a, Vector2Int b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vector2Int operator-(Vector2Int a, Vector2Int b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vector2Int operator-(Vector2Int v) {
  return {-v.x, -v.y};
}
inline Vector2Int operator*(Vector2Int v, int s) {
  return {v.x * s, v.y * s};
}
inline Vector2Int operator*(int s, Vector2Int v) {
  return {v.x * s, v.y * s};
}
// Component by component, the same result as Scale; this is not a dot product.
inline Vector2Int operator*(Vector2Int a, Vector2Int b) {
  return {a.x * b.x, a.y * b.y};
}
inline bool operator==(Vector2Int a, Vector2Int b) {
  return a.x == b.x && a.y == b.y;
}
inline bool operator!=(Vector2Int a, Vector2Int b) {
  return !(a == b);
}

}  // namespace engine
