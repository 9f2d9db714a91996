#pragma once
// A button: its caption and what a click calls.

#include <functional>
#include <string>
#include <vector>

#include "devmenu/widgets/Widget.h"
#include "engine/math/Color.h"

namespace tapfit {

class ButtonWidget : public Widget {
 public:
  ButtonWidget(std::string label, std::string text, std::function<void()> onClick)
      : Widget(std::move(label), {}), Text(std::move(text)), OnClick(std::move(onClick)) {}

  std::string Text;
  std::function<void()> OnClick;
};

}  // namespace tapfit
