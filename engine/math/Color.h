#pragma once
// A colour as four floats r, g, b, a, nominally 0..1 (values above 1 are allowed for HDR).

#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
  constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  constexpr explicit operator Vector4() const { return {r, g, b, a}; }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Throws std::out_of_range outside 0..3 (r, g, b, a).
  float& operator[](int i) {
    if (i == 0) return r;
    if (i == 1) return g;
    if (i == 2) return b;
    if (i == 3) return a;
    throw std::out_of_range("Color index must be 0 to 3");
  }
  float operator[](int i) const { return const_cast<Color&>(*this)[i]; }

  // Perceived brightness (Rec. 601 weights).
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  // sRGB-encoded colour converted to linear light, and back; alpha unchanged.
  Color Linear() const;
  Color Gamma() const;

  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

  // Hue, saturation and value, each in [0, 1] for colours in [0, 1]; alpha is ignored.
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);
  // Opaque colour from hue (wrapped into [0, 1)), saturation and value; without hdr the
  // channels are clamped to [0, 1].
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);

  REFLECT(Color, FIELD(r), FIELD(g), FIELD(b), FIELD(a))
};

inline Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
inline Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
inline Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
inline Color operator*(Color c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}
inline Color operator*(float s, Color c) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}
inline Color operator/(Color c, float s) {
  return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Approximate, as for Vector4.
inline bool operator==(Color x, Color y) {
  return x.ToVector4() == y.ToVector4();
}
inline bool operator!=(Color x, Color y) {
  return !(x == y);
}

}  // namespace engine
