#pragma once
// A colour that varies over 0..1: colour keys and alpha keys, each a value at a time, blended between
// neighbouring keys (or held until the next key in Fixed mode). Line renderers colour along their length
// with one; the dev menu previews one as a strip. A gradient without keys reads white.

#include <vector>

#include "engine/math/Color.h"
#include "engine/reflect/Reflect.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::White();  // alpha ignored: alpha keys give it
  float time = 0.0f;             // 0..1

  bool operator==(const GradientColorKey&) const = default;

  REFLECT(GradientColorKey, FIELD(color), FIELD(time))
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;  // 0..1

  bool operator==(const GradientAlphaKey&) const = default;

  REFLECT(GradientAlphaKey, FIELD(alpha), FIELD(time))
};

enum class GradientMode { Blend, Fixed };
REFLECT_ENUM(GradientMode, Blend, Fixed)

class Gradient {
 public:
  // White and opaque from 0 to 1.
  Gradient();

  // Keys are kept sorted by time; times are clamped to 0..1.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
  GradientMode Mode() const { return mode; }
  void SetMode(GradientMode value) { mode = value; }

  // The colour at `time` (clamped to 0..1): before the first key the first key's value, after the last
  // the last one's.
  Color Evaluate(float time) const;

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
  GradientMode mode = GradientMode::Blend;

  REFLECT(Gradient, FIELD(colorKeys, attr::SerializeField), FIELD(alphaKeys, attr::SerializeField),
          FIELD(mode, attr::SerializeField))
};

}  // namespace engine
