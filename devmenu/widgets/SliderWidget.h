/*
 * Holds a slider's starting value, bounds and change callback for the code that builds the view.
 */
#pragma once
// A slider over a range with its starting value.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class SliderWidget : public Widget {
 public:
  SliderWidget(std::string label, float value, float minValue, float maxValue,
               std::function<void(float)> setValue)
      : Widget(std::move(label), {}),
        Value(value),
        MinValue(minValue),
        MaxValue(maxValue),
        OnChange(std::move(setValue)) {}

  // Stored as given: the constructor neither clamps the value nor orders the bounds.
  float Value;
  float MinValue;
  float MaxValue;
  std::function<void(float)> OnChange;
};

}  // namespace tapfit
