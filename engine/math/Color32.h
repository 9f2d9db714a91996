#pragma once
// A colour as four bytes r, g, b, a: compact storage, texture pixels, packed colour values.

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  // Each channel clamped to [0, 1], times 255, to the nearest integer (halves to even, as
  // Mathf::Round); NaN becomes 0.
  explicit Color32(Color c);
  // Each byte divided by 255.
  constexpr explicit operator Color() const { return ToColor(); }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static Color32 FromColor(Color c) { return Color32(c); }

  // Per channel, rounded to the nearest byte; Lerp clamps t to [0, 1], LerpUnclamped clamps the bytes.
  static Color32 Lerp(Color32 x, Color32 y, float t);
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t);

  REFLECT(Color32, FIELD(r), FIELD(g), FIELD(b), FIELD(a))
};

inline bool operator==(Color32 x, Color32 y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(Color32 x, Color32 y) {
  return !(x == y);
}

}  // namespace engine
