#pragma once
// A cell of an integer grid, with the grid (Manhattan) distance and a text form "x  y" that reads back.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

struct Vector2i {
  int x = 0;
  int y = 0;

  constexpr Vector2i() = default;
  constexpr Vector2i(int x, int y) : x(x), y(y) {}
  // From text: two integers between spaces ("3 -4"); anything else, or an absent or empty text, is
  // (0, 0). A part that is not an integer (current culture) reads as 0.
  explicit Vector2i(std::string_view text);
  explicit Vector2i(const char* text);

  static const Vector2i zero;
  static const Vector2i one;
  static const Vector2i left;
  static const Vector2i right;
  static const Vector2i up;
  static const Vector2i down;

  engine::Vector3 ConvertToV3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
  // |dx| + |dy|.
  static int Distance(Vector2i a, Vector2i b);

  int GetHashCode() const { return x ^ y; }
  bool Equals(const Vector2i& other) const { return x == other.x && y == other.y; }
  // x, two spaces, y: "3  -4".
  std::string ToString() const;

  friend constexpr bool operator==(Vector2i a, Vector2i b) { return a.x == b.x && a.y == b.y; }
  friend constexpr Vector2i operator+(Vector2i a, Vector2i b) { return {a.x + b.x, a.y + b.y}; }

  REFLECT(Vector2i, FIELD(x), FIELD(y))
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};

}  // namespace tapfit

template <>
struct std::hash<tapfit::Vector2i> {
  std::size_t operator()(const tapfit::Vector2i& v) const noexcept {
    return static_cast<std::size_t>(static_cast<unsigned>(v.GetHashCode()));
  }
};
