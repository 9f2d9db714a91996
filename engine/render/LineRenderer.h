#pragma once
// A line through world points (or points of its own object's space), with a width that goes from its
// start to its end and a colour gradient along it. The start and end colours are the gradient's first
// and last colour: setting one rewrites that end of the gradient, reading one reads it.

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace engine {

class LineRenderer : public Behaviour {
 public:
  const std::vector<Vector3>& Positions() const { return positions; }
  void SetPositions(std::vector<Vector3> value) { positions = std::move(value); }
  int PositionCount() const { return static_cast<int>(positions.size()); }
  bool UseWorldSpace() const { return useWorldSpace; }
  void SetUseWorldSpace(bool value) { useWorldSpace = value; }

  float StartWidth() const { return startWidth; }
  void SetStartWidth(float value) { startWidth = value; }
  float EndWidth() const { return endWidth; }
  void SetEndWidth(float value) { endWidth = value; }

  const Gradient& ColorGradient() const { return colorGradient; }
  void SetColorGradient(const Gradient& value) { colorGradient = value; }
  // The gradient at 0 and at 1.
  Color StartColor() const { return colorGradient.Evaluate(0.0f); }
  Color EndColor() const { return colorGradient.Evaluate(1.0f); }
  // Replace the gradient's first (last) colour and alpha key, or add one at 0 (1) when there is none.
  void SetStartColor(Color value);
  void SetEndColor(Color value);

 private:
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Gradient colorGradient;

  REFLECT_DERIVED(LineRenderer, Behaviour, FIELD(positions, attr::SerializeField),
                  FIELD(useWorldSpace, attr::SerializeField), FIELD(startWidth, attr::SerializeField),
                  FIELD(endWidth, attr::SerializeField), FIELD(colorGradient, attr::SerializeField))
};

}  // namespace engine
