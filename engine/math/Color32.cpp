/*
 * Turns float colours into bytes and blends byte colours one channel at a time, with NaN caught
 * before the cast to a byte.
 */
#include "engine/math/Color32.h"

#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float unit) {
  if (std::isnan(unit)) return 0;
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(unit) * 255.0f));
}

uint8_t LerpByte(uint8_t x, uint8_t y, float t) {
  // Blended as floats: 10 to 20 at t = 0.25 is 12.5, which rounds to the even 12.
  float v = Mathf::Round(x + (static_cast<float>(y) - x) * t);
  if (std::isnan(v)) return x;
  return static_cast<uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
  return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

}  // namespace engine
