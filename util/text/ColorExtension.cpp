/*
 * Computes lightness, saturation and hue from the largest and smallest of r, g and b, and makes,
 * shifts and prints float colours. Alpha plays no part in the three measures. Hexadecimal text
 * goes through Color32Extension, so both colour types print alike.
 */
#include "util/text/ColorExtension.h"

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "util/text/Color32Extension.h"

namespace tapfit {

using engine::Color;
using engine::Mathf;

namespace {

float MaxChannel(Color c) {
  return Mathf::Max(Mathf::Max(c.r, c.g), c.b);
}

float MinChannel(Color c) {
  return Mathf::Min(Mathf::Min(c.r, c.g), c.b);
}

}  // namespace

Color ColorExtension::RandomColor() {
  const float r = engine::Random::Value();
  const float g = engine::Random::Value();
  const float b = engine::Random::Value();
  return {r, g, b, 1.0f};
}

Color ColorExtension::Set(Color c, float r, float g, float b, float a) {
  c.r = r;
  c.g = g;
  c.b = b;
  c.a = a;
  return c;
}

float ColorExtension::GetBrightness(Color c) {
  return (MaxChannel(c) + MinChannel(c)) / 2.0f;
}

float ColorExtension::GetSaturation(Color c) {
  const float max = MaxChannel(c);
  const float min = MinChannel(c);
  // Greys leave here, which also keeps black and white from dividing by zero below.
  if (Mathf::Approximately(max, min)) return 0.0f;
  // The divisor depends on the lightness half: (0.6, 0.2, 0.2) gives 0.4 / 0.8 = 0.5 here, and
  // (0.8, 0.4, 0.4) gives 0.4 / (2 - 1.2) = 0.5 below.
  if ((max + min) / 2.0f <= 0.5f) return (max - min) / (max + min);
  return (max - min) / (2.0f - max - min);
}

float ColorExtension::GetHue(Color c) {
  if (Mathf::Approximately(c.r, c.g) && Mathf::Approximately(c.g, c.b)) return 0.0f;
  const float max = MaxChannel(c);
  const float delta = max - MinChannel(c);
  float hue = 0.0f;
  // The largest channel picks the base of 0, 2 or 4 sixths of the circle, and the other two move
  // the hue up to one sixth either way.
  if (Mathf::Approximately(c.r, max)) {
    hue = (c.g - c.b) / delta;
  } else if (Mathf::Approximately(c.g, max)) {
    hue = (c.b - c.r) / delta + 2.0f;
  } else {
    hue = (c.r - c.g) / delta + 4.0f;
  }
  hue *= 60.0f;
  // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5, then -30, then 330.
  if (hue < 0.0f) hue += 360.0f;
  return hue;
}

Color ColorExtension::Shift(Color c, float shift) {
  return {Mathf::Clamp01(c.r + shift), Mathf::Clamp01(c.g + shift), Mathf::Clamp01(c.b + shift), c.a};
}

std::string ColorExtension::ToHex(Color c) {
  return Color32Extension::ToHex(engine::Color32(c));
}

}  // namespace tapfit
