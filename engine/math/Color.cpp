/*
 * Converts colours between gamma and linear space, leaving alpha as it is, and between RGB and
 * HSV, where hue is a fraction of a full turn.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

Color Color::Linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  float max = rgb.MaxColorComponent();
  float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
  float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // A grey has no hue, and going on would divide by zero.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  if (max == rgb.r) {
    h = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    h = (rgb.b - rgb.r) / delta + 2.0f;
  } else {
    h = (rgb.r - rgb.g) / delta + 4.0f;
  }
  // Sixths of a turn become a fraction; (1, 0, 0.5) gives -0.5, then -0.083, wrapped to 0.917.
  h /= 6.0f;
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  if (!std::isfinite(h)) h = 0.0f;
  // Keeps the fraction: 1.25 and -0.75 both become 0.25.
  h -= Mathf::Floor(h);
  float h6 = h * 6.0f;
  // A tiny negative hue can round up to 1 above, making h6 6; the remainder returns it to sector
  // 0.
  int sector = static_cast<int>(h6) % 6;
  float f = h6 - static_cast<float>(static_cast<int>(h6));
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  Color c;
  switch (sector) {
    case 0:
      c = {v, t, p};
      break;
    case 1:
      c = {q, v, p};
      break;
    case 2:
      c = {p, v, t};
      break;
    case 3:
      c = {p, q, v};
      break;
    case 4:
      c = {t, p, v};
      break;
    default:
      c = {v, p, q};
      break;
  }
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r);
    c.g = Mathf::Clamp01(c.g);
    c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

}  // namespace engine
