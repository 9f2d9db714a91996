#pragma once
// Operations on byte colours: random colours, one channel replaced, a brightness shift, "#RRGGBBAA"
// text, and packing into one 32-bit value laid out 0xAARRGGBB. Lightness, saturation and hue are those
// of the float colour (each byte / 255).

#include <cstdint>
#include <string>

#include "engine/math/Color32.h"

namespace tapfit {

class Color32Extension {
 public:
  Color32Extension() = delete;

  // r, g and b each uniform in [0, 255] from the engine's shared random stream; alpha 255.
  static engine::Color32 RandomColor();

  static engine::Color32 Set(engine::Color32 c, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                             std::uint8_t a);
  static engine::Color32 SetR(engine::Color32 c, std::uint8_t r) { return {r, c.g, c.b, c.a}; }
  static engine::Color32 SetG(engine::Color32 c, std::uint8_t g) { return {c.r, g, c.b, c.a}; }
  static engine::Color32 SetB(engine::Color32 c, std::uint8_t b) { return {c.r, c.g, b, c.a}; }
  static engine::Color32 SetA(engine::Color32 c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

  static float GetBrightness(engine::Color32 c);
  static float GetSaturation(engine::Color32 c);
  static float GetHue(engine::Color32 c);

  // `shift` added to r, g and b, each sum kept at 255 at most; alpha unchanged.
  static engine::Color32 Shift(engine::Color32 c, std::uint8_t shift);

  // "#RRGGBBAA" in upper-case hexadecimal.
  static std::string ToHex(engine::Color32 c);

  // 0xAARRGGBB, unsigned and signed; ToColor32 unpacks either.
  static std::uint32_t ToUInt(engine::Color32 c);
  static std::int32_t ToInt(engine::Color32 c) { return static_cast<std::int32_t>(ToUInt(c)); }
  static engine::Color32 ToColor32(std::uint32_t value);
  static engine::Color32 ToColor32(std::int32_t value) {
    return ToColor32(static_cast<std::uint32_t>(value));
  }
};

}  // namespace tapfit
