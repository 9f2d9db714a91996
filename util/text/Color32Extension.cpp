/*
 * Works on colours of four byte channels. Brightness, saturation and hue are handed to
 * ColorExtension after conversion to a float colour, while shifting, hexadecimal text and packing
 * work on the bytes directly. ToUInt and ToColor32 must agree on the same channel positions to
 * undo each other.
 */
#include "util/text/Color32Extension.h"

#include <algorithm>

#include "engine/format/Format.h"
#include "engine/math/Random.h"
#include "util/text/ColorExtension.h"

namespace tapfit {

using engine::Color32;

namespace {

std::uint8_t RandomByte() {
  // The upper bound is exclusive, so 256 lets 255 come up.
  return static_cast<std::uint8_t>(engine::Random::Range(0, 256));
}

std::uint8_t AddClamped(std::uint8_t channel, std::uint8_t shift) {
  // The sum is made in int, so 200 + 100 is 300 and gives 255 instead of wrapping to 44.
  return static_cast<std::uint8_t>(std::min(static_cast<int>(channel) + shift, 255));
}

}  // namespace

Color32 Color32Extension::RandomColor() {
  const std::uint8_t r = RandomByte();
  const std::uint8_t g = RandomByte();
  const std::uint8_t b = RandomByte();
  return {r, g, b, 255};
}

Color32 Color32Extension::Set(Color32 c, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  c.r = r;
  c.g = g;
  c.b = b;
  c.a = a;
  return c;
}

float Color32Extension::GetBrightness(Color32 c) {
  return ColorExtension::GetBrightness(c.ToColor());
}

float Color32Extension::GetSaturation(Color32 c) {
  return ColorExtension::GetSaturation(c.ToColor());
}

float Color32Extension::GetHue(Color32 c) {
  return ColorExtension::GetHue(c.ToColor());
}

Color32 Color32Extension::Shift(Color32 c, std::uint8_t shift) {
  return {AddClamped(c.r, shift), AddClamped(c.g, shift), AddClamped(c.b, shift), c.a};
}

std::string Color32Extension::ToHex(Color32 c) {
  return engine::Format("#{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

std::uint32_t Color32Extension::ToUInt(Color32 c) {
  // Each channel is widened before its shift, so an alpha of 128 or more doesn't run into the sign
  // bit of an int.
  return (static_cast<std::uint32_t>(c.a) << 24) | (static_cast<std::uint32_t>(c.r) << 16) |
         (static_cast<std::uint32_t>(c.g) << 8) | static_cast<std::uint32_t>(c.b);
}

Color32 Color32Extension::ToColor32(std::uint32_t value) {
  // The casts keep the low eight bits: 0xFF102030 gives r 0x10, g 0x20, b 0x30, a 0xFF.
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 24)};
}

}  // namespace tapfit
