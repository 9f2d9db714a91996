#pragma once
// Operations on float colours: random colours, one channel replaced, lightness, saturation and hue of
// the hue-saturation-lightness model, a brightness shift, and "#RRGGBBAA" text.

#include <string>

#include "engine/math/Color.h"

namespace tapfit {

class ColorExtension {
 public:
  ColorExtension() = delete;

  // r, g and b each uniform in [0, 1] from the engine's shared random stream; opaque.
  static engine::Color RandomColor();

  static engine::Color Set(engine::Color c, float r, float g, float b, float a);
  static engine::Color SetR(engine::Color c, float r) { return {r, c.g, c.b, c.a}; }
  static engine::Color SetG(engine::Color c, float g) { return {c.r, g, c.b, c.a}; }
  static engine::Color SetB(engine::Color c, float b) { return {c.r, c.g, b, c.a}; }
  static engine::Color SetA(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

  // (largest + smallest of r, g, b) / 2.
  static float GetBrightness(engine::Color c);
  // 0 for greys.
  static float GetSaturation(engine::Color c);
  // Degrees in [0, 360): red 0, green 120, blue 240; 0 for greys.
  static float GetHue(engine::Color c);

  // r, g and b each moved by `shift` and kept in [0, 1]; alpha unchanged.
  static engine::Color Shift(engine::Color c, float shift);

  // The colour as bytes (engine::Color32's rounding) in upper-case hexadecimal: opaque white is "#FFFFFFFF".
  static std::string ToHex(engine::Color c);
};

}  // namespace tapfit
