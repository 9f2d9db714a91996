#pragma once
// One set of colours of a scheme, one per colour slot of its accessor, and a gradient where the accessor
// has one.

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class ColorSchemePreset {
 public:
  ColorSchemePreset() = default;
  // `colorsNumber` white colours and a default gradient.
  explicit ColorSchemePreset(int colorsNumber)
      : Colors(static_cast<std::size_t>(colorsNumber > 0 ? colorsNumber : 0), engine::Color::White()) {}

  std::string PresetAlias;
  std::vector<engine::Color> Colors;
  engine::Gradient Gradient;
  bool IsFolded = false;  // editor display state only

  REFLECT(ColorSchemePreset, "Serializable", FIELD(PresetAlias), FIELD(Colors), FIELD(Gradient),
          FIELD(IsFolded))
};

}  // namespace tapfit
