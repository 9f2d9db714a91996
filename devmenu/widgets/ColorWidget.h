/*
 * Carries a caption, a starting colour and a change callback to the code that builds the view; the
 * base class receives an empty widget name.
 */
#pragma once
// A colour picker with its starting colour.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class ColorWidget : public Widget {
 public:
  ColorWidget(std::string label, engine::Color currentColor, std::function<void(engine::Color)> onChange)
      : Widget(std::move(label), {}), CurrentColor(currentColor), OnChange(std::move(onChange)) {}

  engine::Color CurrentColor;
  std::function<void(engine::Color)> OnChange;
};

}  // namespace tapfit
