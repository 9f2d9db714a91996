#pragma once
// A polyline drawn as a flat ribbon facing the camera: its points (world space, or the object's own when
// useWorldSpace is off), a width that runs from startWidth to endWidth, and a colour from a gradient along
// its length (start and end colour set the gradient's two ends).

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

// Colours along 0..1, blended linearly between keys; keys are kept sorted by time.
struct GradientColorKey {
  Color color;
  float time = 0;
  REFLECT(GradientColorKey, FIELD(color), FIELD(time))
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(Color start, Color end) : colorKeys{{start, 0}, {end, 1}} {}
  // The colour at `time` (clamped to 0..1); white with no keys.
  Color Evaluate(float time) const;
  const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
  // Keys out of 0..1 are clamped; the keys are sorted by time.
  void SetKeys(std::vector<GradientColorKey> keys);

 private:
  std::vector<GradientColorKey> colorKeys;
  REFLECT(Gradient, FIELD(colorKeys))
};

class LineRenderer : public Behaviour {
 public:
  std::vector<Vector3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  bool useWorldSpace = true;

  int PositionCount() const { return static_cast<int>(positions.size()); }
  void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }

  // The gradient's first and last colours; setting one keeps the other keys.
  Color StartColor() const;
  void SetStartColor(Color color);
  Color EndColor() const;
  void SetEndColor(Color color);
  const Gradient& ColorGradient() const { return colorGradient; }
  void SetColorGradient(Gradient value) { colorGradient = std::move(value); }

 private:
  Gradient colorGradient{Color::White(), Color::White()};
  REFLECT_DERIVED(LineRenderer, Behaviour, FIELD(positions), FIELD(startWidth), FIELD(endWidth),
                  FIELD(useWorldSpace), FIELD(colorGradient))
};

}  // namespace engine
